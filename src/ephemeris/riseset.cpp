#include "ephemeris/riseset.h"

#include <algorithm>
#include <cmath>

namespace ephemeris {

namespace {

using ext = long double;

constexpr ext pi = skyPi;
constexpr ext twoPi = 2.0L * pi;
// The Moon's hour angle turns once in a mean lunar day of 1.035 days.
constexpr ext meanHourAngleRate = twoPi / 1.0350501L;
// Instants are wanted to the minute; the search stops within a tenth of a second.
constexpr ext timeTolerance = 0.1L / 86400.0L;

// An angle difference in (-pi, pi].
ext wrapped(ext d)
{
    while (d > pi)
        d -= twoPi;
    while (d <= -pi)
        d += twoPi;
    return d;
}

struct Sample {
    ext t = 0;
    ext f = 0;  // the top of the disc above the rise-and-set altitude
    ext H = 0;  // topocentric hour angle
};

// The Moon from one place at many nearby instants. Nutation is computed once
// a day and interpolated: within a day it stays within 0.01" of a straight line.
class Sampler {
public:
    explicit Sampler(const Place& place) : place_(place), radius_(placeRadius(place)) {}

    Sample at(ext t)
    {
        const MoonFromPlace m = moonFromPlace(t, place_, radius_, nutationAt(t));
        return {t, m.altitude + m.semidiameter - moonHorizonAltitude, m.hourAngle};
    }

private:
    Nutation nutationAt(ext t)
    {
        const ext day = std::floor(t);
        if (!haveDay_ || day != day_) {
            day_ = day;
            haveDay_ = true;
            first_ = nutation(jdeFromUT(day));
            last_ = nutation(jdeFromUT(day + 1.0L));
        }
        const ext w = t - day;
        const auto mix = [w](ext a, ext b) { return a + (b - a) * w; };
        Nutation n;
        n.longitude = mix(first_.longitude, last_.longitude);
        n.obliquity = mix(first_.obliquity, last_.obliquity);
        n.meanObliquity = mix(first_.meanObliquity, last_.meanObliquity);
        n.trueObliquity = mix(first_.trueObliquity, last_.trueObliquity);
        return n;
    }

    Place place_;
    PlaceRadius radius_;
    bool haveDay_ = false;
    ext day_ = 0;
    Nutation first_, last_;
};

// The instant near `guess` where the hour angle is `target` (0 upper transit,
// pi lower), by the secant method from the mean rate.
Sample meridianCrossing(Sampler& sampler, ext guess, ext target)
{
    Sample s = sampler.at(guess);
    ext rate = meanHourAngleRate;
    for (int i = 0; i < 20; ++i) {
        const ext step = -wrapped(s.H - target) / rate;
        if (std::fabs(step) < timeTolerance)
            break;
        const Sample next = sampler.at(s.t + step);
        const ext turned = wrapped(next.H - s.H);
        if (turned > 0)
            rate = turned / (next.t - s.t);
        s = next;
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

}  // namespace

std::vector<MoonEvent> moonEvents(const Place& place, long double fromJdUT, long double toJdUT)
{
    std::vector<MoonEvent> events;
    if (!(toJdUT > fromJdUT))
        return events;
    Sampler sampler(place);

    // Meridian crossings from a lunar day before the range to one after it,
    // each with the altitude's turning point next to it.
    struct Crossing {
        Sample meridian;
        Sample turn;
        bool upper = false;
    };
    std::vector<Crossing> crossings;
    const ext start = fromJdUT - 1.1L;
    const ext end = toJdUT + 1.1L;
    Sample s = sampler.at(start);
    // The next meridian: the lower one while the hour angle is below pi.
    bool upper = s.H >= pi;
    ext guess = start + (upper ? twoPi - s.H : pi - s.H) / meanHourAngleRate;
    for (;;) {
        const Sample m = meridianCrossing(sampler, guess, upper ? 0.0L : pi);
        crossings.push_back({m, turningPoint(sampler, m), upper});
        if (m.t > end)
            break;
        upper = !upper;
        guess = m.t + pi / meanHourAngleRate;
    }

    for (std::size_t i = 0; i < crossings.size(); ++i) {
        const Crossing& c = crossings[i];
        if (c.upper && c.meridian.t >= fromJdUT && c.meridian.t < toJdUT)
            events.push_back({MoonEventKind::Transit, c.meridian.t});
        if (i + 1 == crossings.size())
            break;
        const Sample& a = c.turn;
        const Sample& b = crossings[i + 1].turn;
        if ((a.f > 0) == (b.f > 0) || b.t <= a.t)
            continue;
        const ext t = horizonCrossing(sampler, a, b);
        if (t >= fromJdUT && t < toJdUT)
            events.push_back({a.f < 0 ? MoonEventKind::Rise : MoonEventKind::Set, t});
    }
    std::sort(events.begin(), events.end(),
              [](const MoonEvent& x, const MoonEvent& y) { return x.jdUT < y.jdUT; });
    return events;
}

}  // namespace ephemeris
