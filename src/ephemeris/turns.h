// The turns of a series' arguments: cos x + i sin x, whose products add the
// angles, so that a handful of sines and cosines give every term's.
#pragma once

#include "ephemeris/extmath.h"
#include "runtime/constants.h"

namespace ephemeris {

// Left unset where it is declared: the series fill arrays of them afresh at
// every evaluation, where setting each first would cost as much again.
struct Turn {
    long double c, s;
};
inline Turn operator*(Turn a, Turn b) { return {a.c * b.c - a.s * b.s, a.s * b.c + a.c * b.s}; }
inline Turn conj(Turn a) { return {a.c, -a.s}; }

// A series argument's turn: sinCosTermExt's bound, some units in the last
// place, is far below what the terms carry.
inline Turn termTurn(long double radians)
{
    const SinCos t = sinCosTermExt(radians);
    return {t.c, t.s};
}

// The turn of a small angle, |x| <= 1/32 (a series argument's change over an
// hour or two), by Taylor's series to x^10 and x^11, whose remainders are
// below 1e-26 there: cheaper than sinCosTermExt's reduction and longer series.
inline Turn smallTurn(long double x)
{
    const long double z = x * x;
    return {1.0L + z * (-0.5L + z * (1.0L / 24 + z * (-1.0L / 720 +
                                                      z * (1.0L / 40320 + z * (-1.0L / 3628800))))),
            x + (x * z) * (-1.0L / 6 +
                           z * (1.0L / 120 + z * (-1.0L / 5040 +
                                                  z * (1.0L / 362880 + z * (-1.0L / 39916800)))))};
}

// An argument's turn a little way from where its turn is known, from its
// values there and here in degrees, unreduced: as near as they are, their
// difference is exact, and so the argument the same as the one reduced here.
inline Turn turnedTo(long double hereDegrees, Turn thereTurn, long double thereDegrees)
{
    return thereTurn * smallTurn((hereDegrees - thereDegrees) * (constants::pi / 180.0L));
}

// Whole multiples -N to N of one angle, from its turn.
template <int N>
struct Multiples {
    Turn up[N + 1];
    explicit Multiples(Turn one)
    {
        up[0] = {1, 0};
        up[1] = one;
        for (int k = 2; k <= N; ++k)
            up[k] = up[k - 1] * up[1];
    }
    Turn operator[](int k) const { return k < 0 ? conj(up[-k]) : up[k]; }
};

// Where a series keeps each distinct pair of multiples once: the index of
// (x, y) among the first `count` of `pairs`, added at the end if new.
template <typename Index, typename Multiple>
constexpr Index pairIndex(Multiple (*pairs)[2], int& count, int x, int y)
{
    int i = 0;
    while (i < count && (pairs[i][0] != x || pairs[i][1] != y))
        ++i;
    if (i == count) {
        pairs[i][0] = static_cast<Multiple>(x);
        pairs[i][1] = static_cast<Multiple>(y);
        ++count;
    }
    return static_cast<Index>(i);
}

}  // namespace ephemeris
