#include "ephemeris/riseset.h"

#include "ephemeris/angles.h"
#include "ephemeris/extmath.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace ephemeris {

namespace {

// The Moon's hour angle turns once in a mean lunar day of 1.035 days.
constexpr ext meanHourAngleRate = twoPi / 1.0350501L;
// Instants are wanted to the minute; the search stops within a tenth of a second.
constexpr ext timeTolerance = 0.1L / 86400.0L;

// The Moon at one instant. f is the sine of the top of the disc's altitude
// less the sine of -34': zero at rising and setting, of the altitude's sign,
// without an arc sine. The hour angle is kept as its (unscaled) sine and
// cosine until a meridian search asks for the angle.
struct Sample {
    ext t = 0;
    ext f = 0;
    ext sinH = 0, cosH = 1;
};

// The topocentric hour angle in [0, 2 pi).
ext hourAngle(const Sample& s)
{
    const ext H = atan2Ext(s.sinH, s.cosH);
    return H < 0 ? H + twoPi : H;
}

// The Moon's geocentric apparent place, as rectangular equatorial coordinates
// of date in Earth radii, and the equation of the equinoxes, over one stretch
// of time: computed in full at N instants (the Chebyshev nodes), Chebyshev
// polynomials between them. Over a stretch of up to 1.25 days with 4 nodes,
// or 3 days with 6, they stay within 0.03" of the full theory (the Moon's
// terms have periods of 5.6 days and more), which moves the events by
// hundredths of a second.
class MoonStretch {
public:
    static constexpr int maxNodes = 6;

    MoonStretch(ext from, ext to)
        : mid_((from + to) / 2), half_((to - from) / 2), nodes_(to - from <= 1.25L ? 4 : maxNodes)
    {
        ext values[maxNodes][4];
        ext cosines[maxNodes][maxNodes];
        for (int k = 0; k < nodes_; ++k)
            for (int j = 0; j < nodes_; ++j)
                cosines[j][k] = cosExt(pi * j * (k + 0.5L) / nodes_);
        // Nutation at the ends, a straight line between: within 0.01" over a day.
        const Nutation n0 = nutation(jdeFromUT(from)), n1 = nutation(jdeFromUT(to));
        for (int k = 0; k < nodes_; ++k) {
            const ext t = mid_ + half_ * cosines[1][k];
            const ext jde = jdeFromUT(t);
            const ext w = (t - from) / (to - from);
            const auto mix = [w](ext a, ext b) { return a + (b - a) * w; };
            Nutation n;
            n.longitude = mix(n0.longitude, n1.longitude);
            n.obliquity = mix(n0.obliquity, n1.obliquity);
            n.meanObliquity = mix(n0.meanObliquity, n1.meanObliquity);
            n.trueObliquity = mix(n0.trueObliquity, n1.trueObliquity);
            const GeocentricPlace p = moonPlace(jde, n);
            const ext r = p.distanceKm / kmPerEarthRadius;
            // From the ecliptic, the longitude less pi keeping the argument within +-pi.
            const ext cl = -cosExt(p.apparent.longitude - pi);
            const ext sl = -sinExt(p.apparent.longitude - pi);
            const ext cb = cosExt(p.apparent.latitude), sb = sinExt(p.apparent.latitude);
            const ext ce = cosExt(n.trueObliquity), se = sinExt(n.trueObliquity);
            values[k][0] = r * cb * cl;
            values[k][1] = r * (cb * sl * ce - sb * se);
            values[k][2] = r * (cb * sl * se + sb * ce);
            values[k][3] = n.longitude * cosExt(n.trueObliquity);
        }
        for (int j = 0; j < nodes_; ++j)
            for (int q = 0; q < 4; ++q) {
                ext sum = 0;
                for (int k = 0; k < nodes_; ++k)
                    sum += values[k][q] * cosines[j][k];
                coefficients_[j][q] = sum * (2.0L / nodes_);
            }
    }

    // x, y, z and the equation of the equinoxes at t (Clenshaw's recurrence).
    void at(ext t, ext out[4]) const
    {
        const ext x = (t - mid_) / half_;
        for (int q = 0; q < 4; ++q) {
            ext b1 = 0, b2 = 0;
            for (int j = nodes_ - 1; j >= 1; --j) {
                const ext b = 2.0L * x * b1 - b2 + coefficients_[j][q];
                b2 = b1;
                b1 = b;
            }
            out[q] = x * b1 - b2 + coefficients_[0][q] / 2.0L;
        }
    }

private:
    ext mid_, half_;
    int nodes_;
    ext coefficients_[maxNodes][4] = {};
};

// The Moon from one place at many nearby instants: the stretches are made as
// the search reaches them, [from, to) cut into equal stretches of at most 3 days.
class Sampler {
public:
    Sampler(const Place& place, ext from, ext to)
        : longitude_(place.longitude()), radius_(placeRadius(place)),
          sinLat_(sinExt(place.latitude())), cosLat_(cosExt(place.latitude())),
          sinHorizon_(sinExt(-moonHorizonAltitude)), cosHorizon_(cosExt(-moonHorizonAltitude)),
          from_(from), count_(static_cast<int>(std::ceil((to - from) / 3.0L))),
          length_((to - from) / count_)
    {
        stretches_.resize(static_cast<std::size_t>(count_));
    }

    Sample at(ext t)
    {
        const MoonStretch& m = stretchAt(t);
        ext g[4];
        m.at(t, g);
        const ext theta = meanSiderealTime(t) + g[3] + longitude_;
        const ext ct = cosExt(theta - pi),
                  st = sinExt(theta - pi);            // theta in [0, 2 pi)
        const ext x = g[0] + radius_.rhoCosPhi * ct;  // cos(theta - pi) = -cos theta
        const ext y = g[1] + radius_.rhoCosPhi * st;
        const ext z = g[2] - radius_.rhoSinPhi;
        const ext r = std::sqrt(x * x + y * y + z * z);
        // Along the meridian and the east: r cos(dec) cos H and -r cos(dec) sin H.
        const ext meridian = -(x * ct + y * st);
        const ext east = x * st - y * ct;
        const ext sinAltitude = (cosLat_ * meridian + sinLat_ * z) / r;
        // The top of the disc at -34' is the centre at -(34' + s), s the
        // semidiameter, sin s = k / r: sin(34' + s) from s's own sine and cosine.
        const ext q = 0.272481L / r;
        const ext cosS = 1.0L - q * q * (0.5L + 0.125L * q * q);
        return {t, sinAltitude + (sinHorizon_ * cosS + cosHorizon_ * q), -east, meridian};
    }

private:
    const MoonStretch& stretchAt(ext t)
    {
        int i = static_cast<int>(std::floor((t - from_) / length_));
        i = std::clamp(i, 0, count_ - 1);
        auto& slot = stretches_[static_cast<std::size_t>(i)];
        if (!slot)
            slot.emplace(from_ + length_ * i, from_ + length_ * (i + 1));
        return *slot;
    }

    ext longitude_;
    PlaceRadius radius_;
    ext sinLat_, cosLat_;
    ext sinHorizon_, cosHorizon_;  // of 34'
    ext from_;
    int count_;
    ext length_;
    std::vector<std::optional<MoonStretch>> stretches_;
};

// The instant near `guess` where the hour angle is `target` (0 upper transit,
// pi lower), by the secant method from the mean rate.
Sample meridianCrossing(Sampler& sampler, ext guess, ext target)
{
    Sample s = sampler.at(guess);
    ext H = hourAngle(s);
    ext rate = meanHourAngleRate;
    for (int i = 0; i < 20; ++i) {
        const ext step = -wrappedAngle(H - target) / rate;
        if (std::fabs(step) < timeTolerance)
            break;
        const Sample next = sampler.at(s.t + step);
        const ext nextH = hourAngle(next);
        const ext turned = wrappedAngle(nextH - H);
        if (turned > 0)
            rate = turned / (next.t - s.t);
        s = next;
        H = nextH;
    }
    return s;
}

// The altitude's turning point near a meridian crossing: the vertex of the
// parabola through the crossing and two instants half an hour either side.
// Declination's change moves it off the meridian by minutes at high latitudes.
Sample turningPoint(Sampler& sampler, const Sample& crossing)
{
    constexpr ext d = 0.02L;
    const Sample before = sampler.at(crossing.t - d);
    const Sample after = sampler.at(crossing.t + d);
    const ext curvature = before.f - 2.0L * crossing.f + after.f;
    if (curvature == 0)
        return crossing;
    ext v = d * (before.f - after.f) / (2.0L * curvature);
    v = std::clamp(v, -d, d);
    return sampler.at(crossing.t + v);
}

// The one crossing of f = 0 between lo and hi (lo.t < hi.t), whose f differ
// in sign: regula falsi, the Illinois way (the end that stays has its value
// halved), until the estimate moves by less than the tolerance.
ext horizonCrossing(Sampler& sampler, Sample lo, Sample hi)
{
    ext estimate = lo.t;
    int stuck = 0;  // +1 hi moved last, -1 lo moved last
    for (int i = 0; i < 60; ++i) {
        ext t = (lo.t * hi.f - hi.t * lo.f) / (hi.f - lo.f);
        const ext margin = (hi.t - lo.t) * 1e-9L;
        t = std::clamp(t, lo.t + margin, hi.t - margin);
        const bool done = std::fabs(t - estimate) < timeTolerance;
        estimate = t;
        if (done || hi.t - lo.t < timeTolerance)
            break;
        const Sample c = sampler.at(t);
        if ((c.f > 0) == (hi.f > 0)) {
            hi = c;
            if (stuck == 1)
                lo.f *= 0.5L;
            stuck = 1;
        } else {
            lo = c;
            if (stuck == -1)
                hi.f *= 0.5L;
            stuck = -1;
        }
    }
    return estimate;
}

// How fast f's slope can change, per day squared: the daily turn of the
// hour angle (cos(latitude) times its rate squared, with the declination's
// and the parallax's share), the declination's own monthly swing and a
// margin. Between two samples f then stays within reach of their chord.
ext curvatureBound(const Place& place)
{
    return 39.0L * std::fabs(cosExt(place.latitude())) + 1.0L;
}

// The horizon crossings between two samples, each alone in a bracket of its
// own: halved until each part either keeps one sign by the curvature bound,
// or changes sign with a slope that cannot turn within it. Near the poles
// the altitude turns where the declination's change outruns the small
// daily swing, far from the meridian; there several crossings can lie
// between two meridian crossings. Parts of under half a minute are taken as
// they are.
void isolate(Sampler& sampler, const Sample& a, const Sample& b, ext bound,
             std::vector<std::pair<Sample, Sample>>& brackets)
{
    constexpr ext shortest = 30.0L / 86400.0L;
    const ext length = b.t - a.t;
    const bool change = (a.f > 0) != (b.f > 0);
    if (length < shortest) {
        if (change)
            brackets.emplace_back(a, b);
        return;
    }
    if (!change && std::min(std::fabs(a.f), std::fabs(b.f)) > bound * length * length / 8)
        return;
    if (change && std::fabs(b.f - a.f) / length > bound * length) {
        brackets.emplace_back(a, b);
        return;
    }
    const Sample m = sampler.at(a.t + length / 2);
    isolate(sampler, a, m, bound, brackets);
    isolate(sampler, m, b, bound, brackets);
}

}  // namespace

std::vector<MoonEvent> moonEvents(const Place& place, long double fromJdUT, long double toJdUT)
{
    std::vector<MoonEvent> events;
    if (!(toJdUT > fromJdUT))
        return events;
    // Room for the searches that start near the ends to look a little beyond.
    constexpr ext slack = 0.1L;
    Sampler sampler(place, fromJdUT - slack, toJdUT + slack);

    // The range cut at the altitude's turning points, each next to a
    // meridian crossing: between two cuts the altitude only rises or only
    // falls, so it crosses the horizon at most once.
    std::vector<Sample> cuts{sampler.at(fromJdUT)};
    const ext start = fromJdUT - 0.05L;
    const ext H0 = hourAngle(sampler.at(start));
    bool upper = H0 >= pi;  // the next meridian: the lower one while H < pi
    ext guess = start + (upper ? twoPi - H0 : pi - H0) / meanHourAngleRate;
    for (;;) {
        const Sample m = meridianCrossing(sampler, guess, upper ? 0.0L : pi);
        if (m.t > toJdUT + 0.05L)
            break;
        if (upper && m.t >= fromJdUT && m.t < toJdUT)
            events.push_back({MoonEventKind::Transit, m.t});
        const Sample turn = turningPoint(sampler, m);
        if (turn.t > cuts.back().t && turn.t < toJdUT)
            cuts.push_back(turn);
        upper = !upper;
        guess = m.t + pi / meanHourAngleRate;
    }
    cuts.push_back(sampler.at(toJdUT));

    const ext bound = curvatureBound(place);
    std::vector<std::pair<Sample, Sample>> brackets;
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const Sample& a = cuts[i];
        const Sample& b = cuts[i + 1];
        brackets.clear();
        isolate(sampler, a, b, bound, brackets);
        // One crossing where the cut's ends change sign: searched from the
        // ends, as where the altitude has no other turning point.
        if (brackets.size() == 1 && (a.f > 0) != (b.f > 0))
            brackets[0] = {a, b};
        for (const auto& [lo, hi] : brackets) {
            const ext t = horizonCrossing(sampler, lo, hi);
            if (t >= fromJdUT && t < toJdUT)
                events.push_back({lo.f > 0 ? MoonEventKind::Set : MoonEventKind::Rise, t});
        }
    }
    std::sort(events.begin(), events.end(),
              [](const MoonEvent& x, const MoonEvent& y) { return x.jdUT < y.jdUT; });
    return events;
}

}  // namespace ephemeris
