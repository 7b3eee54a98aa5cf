// Every perigee and apogee of the years FROM to TO against the Moon's
// distance from the complete ELP 2000-82B theory (Debian's libnova, every
// term kept): for each of our apsides the extremum of that distance near
// ours, to a second. Prints the largest
// differences in the instant and the distance, and with --check fails
// beyond the limits below or where the list misses or doubles an apsis.
//   selenarium-apsides-elp FROM TO [--check]
#include "calendar/calendar.h"
#include "ephemeris/apsides.h"

#include <libnova/lunar.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// ELP's geocentric distance in km at a Julian Ephemeris Day (TT).
double elpDistanceKm(double jde)
{
    ln_rect_posn moon{};
    ln_get_lunar_geo_posn(jde, &moon, 0.0);  // precision 0: no term left out
    return std::sqrt(moon.X * moon.X + moon.Y * moon.Y + moon.Z * moon.Z);
}

// Where f is least near t: the vertex of the parabola through f at t - h, t
// and t + h, from there again with h a tenth, down to h = 35 s, where the
// distance is a parabola to far below ELP's own rounding.
template <typename F>
double vertex(F&& f, double t)
{
    for (double h = 0.04; h > 0.0003; h /= 10) {
        const double a = f(t - h), b = f(t), c = f(t + h);
        t += h * (a - c) / (2 * (a - 2 * b + c));
    }
    return t;
}

struct Worst {
    double value = 0;
    std::string where;
    void note(double v, const std::string& at)
    {
        if (std::fabs(v) > std::fabs(value)) {
            value = v;
            where = at;
        }
    }
};

}  // namespace

int main(int argc, char** argv)
{
    using namespace ephemeris;
    const bool check = argc == 4 && std::string(argv[3]) == "--check";
    if (argc != 3 && !check) {
        std::fputs("usage: selenarium-apsides-elp FROM TO [--check] (years)\n", stderr);
        return 2;
    }
    const int from = std::atoi(argv[1]), to = std::atoi(argv[2]);
    const std::int64_t first = calendar::dayNumber(1, 1, from) * constants::minutesPerDay;
    const std::int64_t end = calendar::dayNumber(1, 1, to + 1) * constants::minutesPerDay;
    Worst perigeeInstant, apogeeInstant, distance;
    int count = 0;
    // ELP, too slow to scan for apsides of its own, is asked only near ours,
    // so the list itself must show none missing or doubled: over years 1 to
    // 9999 each apsis follows one of the other kind after 11.7 to 16.1 days.
    constexpr std::int64_t shortest = 10 * constants::minutesPerDay;
    constexpr std::int64_t longest = 18 * constants::minutesPerDay;
    const Apsis* previous = nullptr;
    std::int64_t last = first;
    int gaps = 0;
    const auto gap = [&](const char* what, std::int64_t minutes, const char* where) {
        if (++gaps <= 5)
            std::printf("  %s: %.1f days %s\n", what,
                        static_cast<double>(minutes) / constants::minutesPerDay, where);
    };
    const std::vector<Apsis> list = apsides(first, end);
    for (const Apsis& a : list) {
        char at[64];
        std::snprintf(at, sizeof at, "before the apsis of JD %.3f", static_cast<double>(a.jdUT));
        if (previous && previous->kind == a.kind)
            gap("two of a kind in a row", a.minute - last, at);
        else if (previous ? a.minute - last < shortest || a.minute - last > longest
                          : a.minute - last > longest)
            gap(previous ? "an apsis missing or doubled" : "the first apsis late", a.minute - last,
                at);
        previous = &a;
        last = a.minute;
        const double sign = a.kind == ApsisKind::Perigee ? 1 : -1;
        const auto f = [&](double t) { return sign * elpDistanceKm(t); };
        const double jde = static_cast<double>(a.jde);
        const double t = vertex(f, jde);
        char where[64];
        std::snprintf(where, sizeof where, "%s JDE %.5f", sign > 0 ? "perigee" : "apogee", jde);
        (sign > 0 ? perigeeInstant : apogeeInstant).note((jde - t) * 1440, where);
        distance.note(static_cast<double>(a.distanceKm) - elpDistanceKm(t), where);
        ++count;
    }
    if (end - last > longest)
        gap("the last apsis early", end - last, "before the range's end");
    std::printf("%d to %d: %d apsides against ELP 2000-82B (every term)\n", from, to, count);
    std::printf("  perigee instant  %+7.2f min  (%s)\n", perigeeInstant.value,
                perigeeInstant.where.c_str());
    std::printf("  apogee instant   %+7.2f min  (%s)\n", apogeeInstant.value,
                apogeeInstant.where.c_str());
    std::printf("  distance         %+7.2f km   (%s)\n", distance.value, distance.where.c_str());
    if (!check)
        return 0;
    struct Limit {
        const char* what;
        double worst, limit;
    };
    bool ok = gaps == 0;
    if (!ok)
        std::printf("FAIL: %d places where an apsis is missing or doubled\n", gaps);
    // The aim is 10 minutes and 10 km. Over 1900 to 2100 the worst are 3.5
    // minutes, at the shallowest perigees, whose distance changes slowest, and
    // 3.1 km: what the main problem's smaller terms and the planets' leave.
    for (const Limit& l : {Limit{"perigee instant (min)", perigeeInstant.value, 10},
                           Limit{"apogee instant (min)", apogeeInstant.value, 10},
                           Limit{"distance (km)", distance.value, 10}})
        if (std::fabs(l.worst) > l.limit) {
            std::printf("FAIL: %s beyond %g\n", l.what, l.limit);
            ok = false;
        }
    return ok ? 0 : 1;
}
