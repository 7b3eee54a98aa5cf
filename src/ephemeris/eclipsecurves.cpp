#include "ephemeris/eclipsecurves.h"

#include "ephemeris/angles.h"
#include "ephemeris/extmath.h"
#include "ephemeris/riseset.h"
#include "ephemeris/shadow.h"
#include "ephemeris/sky.h"
#include "runtime/constants.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace ephemeris {

namespace {

constexpr ext halfPi = pi / 2;
constexpr ext hoursPerDay = 24;
// The almanacs' refraction at the horizon, which the rises and sets take.
constexpr ext refraction = -moonHorizonAltitude;

// ---- The Besselian elements as series in time ----

// The elements over the hours around greatest eclipse as Chebyshev series,
// fitted at the nodes from the Sun and the Moon in full: the curves ask for
// them at some ten thousand instants, each a few multiplications so.
class BesselianSeries {
public:
    static constexpr int degree = 13;
    static constexpr ext halfSpan = 0.2L;  // days either side, as the penumbra stays

    BesselianSeries(const EclipseSky& sky, ext jdUT) : t0_(jdUT)
    {
        std::array<std::array<ext, fields>, degree + 1> at{};
        ext mu0 = 0;
        for (int k = 0; k <= degree; ++k) {
            const ext u = cosExt(pi * (k + 0.5L) / (degree + 1));
            const Besselian b = besselianOf(sky.at(t0_ + halfSpan * u));
            if (k == 0)
                mu0 = b.mu;
            // The hour angle turns by 2.5 radians over the span: from the
            // first node's, within half a turn either way.
            ext mu = b.mu - mu0;
            mu -= 2 * pi * std::floor((mu + pi) / (2 * pi));
            at[k] = {b.x, b.y, b.z, b.sinD, b.cosD, mu, b.l1, b.l2, b.tanF1, b.tanF2};
        }
        mu0_ = mu0;
        for (int f = 0; f < fields; ++f)
            for (int j = 0; j <= degree; ++j) {
                ext sum = 0;
                for (int k = 0; k <= degree; ++k)
                    sum += at[k][f] * cosExt(pi * j * (k + 0.5L) / (degree + 1));
                c_[f][j] = sum * 2 / (degree + 1);
            }
    }

    // Instants in days from greatest eclipse: a Julian day's last bits
    // would be some 20 ns, which the shadow crosses in ten micrometres.
    bool covers(ext days) const { return std::fabs(days) <= halfSpan; }

    Besselian at(ext days) const
    {
        const ext u = days / halfSpan;
        ext v[fields];
        for (int f = 0; f < fields; ++f) {
            // Clenshaw's recurrence.
            ext b1 = 0, b2 = 0;
            for (int j = degree; j >= 1; --j) {
                const ext b0 = 2 * u * b1 - b2 + c_[f][j];
                b2 = b1;
                b1 = b0;
            }
            v[f] = u * b1 - b2 + c_[f][0] / 2;
        }
        Besselian b;
        b.x = v[0];
        b.y = v[1];
        b.z = v[2];
        b.sinD = v[3];
        b.cosD = v[4];
        b.mu = mu0_ + v[5];
        b.l1 = v[6];
        b.l2 = v[7];
        b.tanF1 = v[8];
        b.tanF2 = v[9];
        return b;
    }

private:
    static constexpr int fields = 10;
    ext t0_ = 0, mu0_ = 0;
    ext c_[fields][degree + 1] = {};
};

// ---- A place and its neighbourhood ----

// A point on the ground in radians, as the curves move over it; a Place, in
// degrees, where the sky is asked about it.
struct Spot {
    ext latitude = 0, longitude = 0;
    Place place() const { return {degreesFromRadians(latitude), degreesFromRadians(longitude), 0}; }
};

// A place moved by `north` radians along its meridian and `east` radians
// along its parallel, over a pole where it crosses one.
Spot moved(const Spot& p, ext north, ext east)
{
    Spot q = p;
    const ext c = std::max(std::fabs(cosExt(p.latitude)), ext(1e-9));
    q.latitude += north;
    q.longitude += east / c;
    if (q.latitude > halfPi) {
        q.latitude = pi - q.latitude;
        q.longitude += pi;
    } else if (q.latitude < -halfPi) {
        q.latitude = -pi - q.latitude;
        q.longitude += pi;
    }
    q.longitude -= 2 * pi * std::floor((q.longitude + pi) / (2 * pi));
    return q;
}

CurvePoint curvePoint(const Spot& p, ext jdUT)
{
    return {degreesFromRadians(p.latitude), degreesFromRadians(p.longitude), jdUT};
}

// ---- The conditions, at an instant and a place ----

// A place with what every condition asks of it, computed once for the
// instants a condition is evaluated at.
struct Site {
    explicit Site(const Spot& p)
        : place(p), radius(placeRadius(p.place())), latitude(sinCosTermExt(p.latitude))
    {}
    Spot place;
    PlaceRadius radius;
    SinCos latitude;
};

PlanePoint planePointOf(const Besselian& b, const Site& s)
{
    return planePoint(b, s.radius, s.place.longitude);
}

// How far outside the penumbra's edge the place is (Earth radii in the
// fundamental plane; negative inside).
ext outsidePenumbra(const Besselian& b, const Site& s)
{
    const PlanePoint q = planePointOf(b, s);
    const ext dx = q.xi - b.x, dy = q.eta - b.y;
    return std::sqrt(dx * dx + dy * dy) - (b.l1 - q.zeta * b.tanF1);
}

// The sine of the Sun's geodetic altitude there, the shadow's axis standing
// for the Sun's direction (within some thousandths of a degree).
ext sunSine(const Besselian& b, const Site& s)
{
    return s.latitude.s * b.sinD + s.latitude.c * b.cosD * cosExt(b.mu + s.place.longitude);
}

// ---- Curves through (time, place) ----

// A point of a curve: the instant in hours from greatest eclipse, the place.
struct State {
    ext hours = 0;
    Spot place;
};

using Jacobian = std::array<std::array<ext, 3>, 2>;

// Two conditions on an instant and a place, whose common zeros make a
// curve; followed by pseudo-arclength continuation in hours, radians north
// and radians east (an hour of the shadow's motion is of the order of a
// radian on the ground).
template <typename G>
class CurveTracer {
public:
    explicit CurveTracer(G g) : g_(std::move(g)) {}

    static ext days(const State& s) { return s.hours / hoursPerDay; }
    std::array<ext, 2> value(ext hours, const Site& site) const
    {
        return g_(hours / hoursPerDay, site);
    }

    // The Jacobian in (hours, north, east).
    Jacobian jacobian(const State& s, const Site& site, const std::array<ext, 2>& at) const
    {
        constexpr ext h = 1e-7L;
        const std::array<ext, 2> dt = value(s.hours + h, site);
        const std::array<ext, 2> dn = value(s.hours, Site(moved(s.place, h, 0)));
        const std::array<ext, 2> de = value(s.hours, Site(moved(s.place, 0, h)));
        Jacobian j{};
        for (int r = 0; r < 2; ++r)
            j[r] = {(dt[r] - at[r]) / h, (dn[r] - at[r]) / h, (de[r] - at[r]) / h};
        return j;
    }

    static State stepped(const State& s, const std::array<ext, 3>& d)
    {
        return {s.hours + d[0], moved(s.place, d[1], d[2])};
    }

    // Onto the curve by the least steps (the Moore-Penrose inverse of the
    // Jacobian, taken at the start and kept while it serves), or with the
    // instant held where `fixedTime`.
    std::optional<State> corrected(State s, std::optional<Jacobian> j = std::nullopt,
                                   bool fixedTime = false) const
    {
        for (int i = 0; i < 16; ++i) {
            const Site site(s.place);
            const std::array<ext, 2> f = value(s.hours, site);
            if (!std::isfinite(f[0]) || !std::isfinite(f[1]))
                return std::nullopt;
            if (std::fabs(f[0]) < 1e-13L && std::fabs(f[1]) < 1e-13L)
                return s;
            if (!j || i % 4 == 3)
                j = jacobian(s, site, f);
            Jacobian m = *j;
            if (fixedTime)
                m[0][0] = m[1][0] = 0;
            // d = -J^T (J J^T)^-1 f
            const ext a = m[0][0] * m[0][0] + m[0][1] * m[0][1] + m[0][2] * m[0][2];
            const ext b = m[0][0] * m[1][0] + m[0][1] * m[1][1] + m[0][2] * m[1][2];
            const ext c = m[1][0] * m[1][0] + m[1][1] * m[1][1] + m[1][2] * m[1][2];
            const ext det = a * c - b * b;
            if (!(std::fabs(det) > 1e-30L))
                return std::nullopt;
            const ext w0 = (c * f[0] - b * f[1]) / det, w1 = (a * f[1] - b * f[0]) / det;
            std::array<ext, 3> d{};
            ext size = 0;
            for (int k = 0; k < 3; ++k) {
                d[k] = -(m[0][k] * w0 + m[1][k] * w1);
                size = std::max(size, std::fabs(d[k]));
            }
            if (size > 0.1L)
                return std::nullopt;  // too far for a correction: not this curve
            s = stepped(s, d);
        }
        return std::nullopt;
    }

    // The unit tangent from the Jacobian, turned to go on the way
    // `previous` went.
    static std::optional<std::array<ext, 3>> tangent(const Jacobian& j,
                                                     const std::array<ext, 3>& previous)
    {
        std::array<ext, 3> t{j[0][1] * j[1][2] - j[0][2] * j[1][1],
                             j[0][2] * j[1][0] - j[0][0] * j[1][2],
                             j[0][0] * j[1][1] - j[0][1] * j[1][0]};
        const ext n = std::sqrt(t[0] * t[0] + t[1] * t[1] + t[2] * t[2]);
        if (!(n > 0))
            return std::nullopt;
        const ext sign = t[0] * previous[0] + t[1] * previous[1] + t[2] * previous[2] < 0 ? -1 : 1;
        for (ext& v : t)
            v *= sign / n;
        return t;
    }

    // Distance between two states, in the tracer's measure.
    static ext apart(const State& a, const State& b)
    {
        const ext dn = b.place.latitude - a.place.latitude;
        const ext de = wrapped(b.place.longitude - a.place.longitude) *
                       cosExt(0.5L * (a.place.latitude + b.place.latitude));
        const ext dh = b.hours - a.hours;
        return std::sqrt(dn * dn + de * de + dh * dh);
    }

    // From `start`, the way `direction` points, while `keep` holds; a
    // closed curve stops where it comes back to its start. Where `keep`
    // fails, the last step is halved down to the boundary. Each step is as
    // long as the curve's turning allows, up to maxStep.
    template <typename K>
    std::vector<State> follow(const State& start, const std::array<ext, 3>& direction, K&& keep,
                              bool* closed = nullptr) const
    {
        std::vector<State> out{start};
        State s = start;
        const auto jacobianAt = [&](const State& at) {
            const Site site(at.place);
            return jacobian(at, site, value(at.hours, site));
        };
        Jacobian j = jacobianAt(s);
        std::optional<std::array<ext, 3>> t = tangent(j, direction);
        ext h = maxStep / 4;
        ext travelled = 0;
        for (int n = 0; t && n < 4000; ++n) {
            std::optional<State> next;
            Jacobian jn{};
            std::optional<std::array<ext, 3>> tn;
            ext turn = 0;
            for (; h >= minStep; h *= 0.5L) {
                next = corrected(stepped(s, {h * (*t)[0], h * (*t)[1], h * (*t)[2]}), j);
                // A corrector that lands far from the predictor jumped to another sheet.
                if (!next || apart(*next, s) > 2 * h)
                    continue;
                jn = jacobianAt(*next);
                tn = tangent(jn, *t);
                if (!tn)
                    break;
                turn = std::sqrt(std::max(ext(0), 2 - 2 * ((*tn)[0] * (*t)[0] + (*tn)[1] * (*t)[1] +
                                                           (*tn)[2] * (*t)[2])));
                // Shorter where the curve bends.
                if (turn < 0.05L || h < 2 * minStep)
                    break;
            }
            if (!next || !tn || h < minStep)
                break;
            if (!keep(*next)) {
                // Halved down to where it stops holding.
                State in = s, outside = *next;
                for (int k = 0; k < 30; ++k) {
                    const State mid{
                        0.5L * (in.hours + outside.hours),
                        moved(in.place, 0.5L * (outside.place.latitude - in.place.latitude),
                              0.5L * wrapped(outside.place.longitude - in.place.longitude) *
                                  cosExt(in.place.latitude))};
                    const std::optional<State> m = corrected(mid);
                    if (!m)
                        break;
                    (keep(*m) ? in : outside) = *m;
                }
                if (apart(in, s) > 0)
                    out.push_back(in);
                break;
            }
            travelled += apart(*next, s);
            s = *next;
            j = jn;
            t = tn;
            if (closed && travelled > 8 * maxStep && apart(s, start) < 1.5L * h) {
                out.push_back(start);
                *closed = true;
                break;
            }
            out.push_back(s);
            if (turn < 0.02L)
                h = std::min(maxStep, h * 1.5L);
        }
        return out;
    }

    static constexpr ext maxStep = 0.03L, minStep = 1e-5L;

private:
    static ext wrapped(ext a) { return a - 2 * pi * std::floor((a + pi) / (2 * pi)); }
    G g_;
};

// Where a point of the fundamental plane at height zeta lies on a sphere of
// unit radius: the seed for the flattened Earth's solution.
Spot sphericalPlace(const Besselian& b, ext xi, ext eta, ext zeta)
{
    const SinCos m = sinCosTermExt(b.mu);
    const ext x = xi * m.s - eta * b.sinD * m.c + zeta * b.cosD * m.c;
    const ext y = xi * m.c + eta * b.sinD * m.s - zeta * b.cosD * m.s;
    const ext z = eta * b.cosD + zeta * b.sinD;
    return {atan2Ext(z, std::sqrt(x * x + y * y)), atan2Ext(y, x)};
}

// The seeds' instants: every ten minutes while the penumbra may be on the Earth.
std::vector<ext> seedHours()
{
    std::vector<ext> hours;
    for (ext h = -4.5L; h <= 4.5L; h += 1.0L / 6)
        hours.push_back(h);
    return hours;
}

bool within(const std::vector<std::pair<ext, ext>>& spans, ext hours)
{
    for (const auto& [from, to] : spans)
        if (hours >= from - 1e-9L && hours <= to + 1e-9L)
            return true;
    return false;
}

std::pair<ext, ext> spanOf(const std::vector<State>& states)
{
    std::pair<ext, ext> s{states.front().hours, states.front().hours};
    for (const State& st : states) {
        s.first = std::min(s.first, st.hours);
        s.second = std::max(s.second, st.hours);
    }
    return s;
}

}  // namespace

SolarEclipseCurves solarEclipseCurves(const Eclipse& e)
{
    SolarEclipseCurves out;
    if (isLunar(e.kind))
        return out;
    out.path = eclipsePath(e);
    const EclipseSky sky(e.jdUT, true);
    const BesselianSeries elements(sky, e.jdUT);
    const ext t0 = e.jdUT;
    // The Sun's upper limb on the almanacs' horizon: its centre this far down.
    const EclipseSky::Bodies bodies = sky.at(e.jdUT);
    const ext sunDistance = std::sqrt(bodies.sun.x * bodies.sun.x + bodies.sun.y * bodies.sun.y +
                                      bodies.sun.z * bodies.sun.z);
    const ext horizon = sinExt(-(refraction + sunSemidiameter(sunDistance * kmPerEarthRadius)));
    const auto sunUp = [&](ext days, const Spot& p) {
        return sunSine(elements.at(days), Site(p)) - horizon;
    };
    const auto inTime = [&](const State& s) { return elements.covers(s.hours / hoursPerDay); };
    constexpr ext moment = 1e-4L;  // days, for rates

    // The limits: on the penumbra's edge at the place's greatest eclipse,
    // which is where the edge's motion across the place is along the edge.
    const auto limit = [&](ext days, const Site& p) -> std::array<ext, 2> {
        const Besselian b = elements.at(days);
        const Besselian b0 = elements.at(days - moment), b1 = elements.at(days + moment);
        const PlanePoint q0 = planePointOf(b0, p), q1 = planePointOf(b1, p);
        const ext vx = (q1.xi - b1.x) - (q0.xi - b0.x), vy = (q1.eta - b1.y) - (q0.eta - b0.y);
        // The rate of the distance outside the edge, over the place's speed
        // across the shadow: zero at the place's greatest eclipse.
        const ext rate = outsidePenumbra(b1, p) - outsidePenumbra(b0, p);
        return {outsidePenumbra(b, p), rate / std::sqrt(vx * vx + vy * vy)};
    };
    const CurveTracer limits(limit);
    for (const int side : {1, -1}) {
        std::vector<std::pair<ext, ext>> traced;
        for (const ext hours : seedHours()) {
            if (within(traced, hours))
                continue;
            const ext days = hours / hoursPerDay;
            const Besselian b = elements.at(days), b1 = elements.at(days + moment);
            // Across the axis's motion, the penumbra's radius away.
            const ext ux = b1.x - b.x, uy = b1.y - b.y;
            const ext u = std::sqrt(ux * ux + uy * uy);
            const ext xi = b.x - uy / u * b.l1 * side, eta = b.y + ux / u * b.l1 * side;
            const ext rim = xi * xi + eta * eta;
            if (rim >= 1)
                continue;
            const std::optional<State> start = limits.corrected(
                {hours, sphericalPlace(b, xi, eta, std::sqrt(1 - rim))}, std::nullopt, true);
            if (!start || !(sunUp(limits.days(*start), start->place) > 0))
                continue;
            // The side it settled on: north of the axis's motion or south.
            const PlanePoint q = planePointOf(elements.at(limits.days(*start)), Site(start->place));
            if (((q.xi - b.x) * -uy + (q.eta - b.y) * ux) * side <= 0)
                continue;
            const auto keep = [&](const State& s) {
                return inTime(s) && sunUp(limits.days(s), s.place) > 0;
            };
            std::vector<State> later = limits.follow(*start, {1, 0, 0}, keep);
            const std::vector<State> earlier = limits.follow(*start, {-1, 0, 0}, keep);
            std::vector<State> states(earlier.rbegin(), earlier.rend());
            states.insert(states.end(), later.begin() + 1, later.end());
            if (states.size() < 2)
                continue;
            traced.push_back(spanOf(states));
            SolarCurve curve;
            curve.kind = side > 0 ? SolarCurveKind::NorthernLimit : SolarCurveKind::SouthernLimit;
            for (const State& s : states)
                curve.points.push_back(curvePoint(s.place, t0 + limits.days(s)));
            out.curves.push_back(std::move(curve));
        }
    }

    // Where the penumbra's edge crosses the horizon: closed curves, one for
    // each stretch of time the edge crosses it, split by what happens there.
    const auto riseSet = [&](ext days, const Site& p) -> std::array<ext, 2> {
        const Besselian b = elements.at(days);
        return {outsidePenumbra(b, p), sunSine(b, p) - horizon};
    };
    const CurveTracer edges(riseSet);
    // The seeds: instants at which the edge crosses the horizon, the widest
    // apart crossings first, well inside the stretch of time they belong to
    // (near its ends the two crossings meet).
    struct Seed {
        ext hours, half;
    };
    std::vector<Seed> seeds;
    for (const ext hours : seedHours()) {
        const Besselian b = elements.at(hours / hoursPerDay);
        // The horizon as a circle of the plane on a round Earth, against the
        // penumbra's edge there.
        const ext zeta = horizon, r0 = std::sqrt(1 - zeta * zeta);
        const ext radius = b.l1 - zeta * b.tanF1;
        const ext m = std::sqrt(b.x * b.x + b.y * b.y);
        if (m > std::fabs(r0 - radius) && m < r0 + radius)
            seeds.push_back({hours, acosExt((r0 * r0 + m * m - radius * radius) / (2 * r0 * m))});
    }
    std::sort(seeds.begin(), seeds.end(),
              [](const Seed& a, const Seed& b) { return a.half > b.half; });
    std::vector<std::pair<ext, ext>> traced;
    for (const auto& [hours, half] : seeds) {
        if (within(traced, hours))
            continue;
        const Besselian b = elements.at(hours / hoursPerDay);
        const ext zeta = horizon, r0 = std::sqrt(1 - zeta * zeta);
        const ext base = atan2Ext(b.y, b.x);
        const ext angle = base + half;
        const std::optional<State> start = edges.corrected(
            {hours, sphericalPlace(b, r0 * cosExt(angle), r0 * sinExt(angle), zeta)}, std::nullopt,
            true);
        if (!start)
            continue;
        bool closed = false;
        const std::vector<State> loop = edges.follow(*start, {1, 0, 0}, inTime, &closed);
        if (loop.size() < 3)
            continue;
        traced.push_back(spanOf(loop));
        // What happens there: the place entering the penumbra or leaving it,
        // the Sun coming up or going down.
        const auto kindAt = [&](const State& s) {
            const ext days = edges.days(s);
            const Besselian b0 = elements.at(days - moment), b1 = elements.at(days + moment);
            const Site site(s.place);
            const bool begins = outsidePenumbra(b1, site) < outsidePenumbra(b0, site);
            const bool rising = sunSine(b1, site) > sunSine(b0, site);
            return rising
                       ? (begins ? SolarCurveKind::BeginsAtSunrise : SolarCurveKind::EndsAtSunrise)
                       : (begins ? SolarCurveKind::BeginsAtSunset : SolarCurveKind::EndsAtSunset);
        };
        std::vector<SolarCurve> pieces;
        for (std::size_t k = 0; k < loop.size(); ++k) {
            const SolarCurveKind kind = kindAt(loop[k]);
            const CurvePoint point = curvePoint(loop[k].place, t0 + edges.days(loop[k]));
            if (pieces.empty() || pieces.back().kind != kind) {
                // Each piece starts where the last ended.
                SolarCurve piece;
                piece.kind = kind;
                if (!pieces.empty())
                    piece.points.push_back(pieces.back().points.back());
                pieces.push_back(std::move(piece));
            }
            pieces.back().points.push_back(point);
        }
        // A closed loop's last piece goes on into its first where they agree.
        if (closed && pieces.size() > 1 && pieces.front().kind == pieces.back().kind) {
            SolarCurve& last = pieces.back();
            last.points.insert(last.points.end(), pieces.front().points.begin() + 1,
                               pieces.front().points.end());
            pieces.erase(pieces.begin());
        }
        for (SolarCurve& piece : pieces)
            if (piece.points.size() > 1)
                out.curves.push_back(std::move(piece));
    }
    return out;
}

namespace {

// The place `distance` radians from `from` along the great circle leaving
// it at `bearing` (from the north through the east).
Spot along(const Spot& from, ext distance, ext bearing)
{
    const SinCos lat = sinCosTermExt(from.latitude), d = sinCosTermExt(distance),
                 az = sinCosTermExt(bearing);
    const ext sinLat = lat.s * d.c + lat.c * d.s * az.c;
    const ext latitude = asinExt(std::clamp(sinLat, ext(-1), ext(1)));
    ext longitude = from.longitude + atan2Ext(az.s * d.s * lat.c, d.c - lat.s * sinLat);
    longitude -= 2 * pi * std::floor((longitude + pi) / (2 * pi));
    return {latitude, longitude};
}

}  // namespace

LunarEclipseCurves lunarEclipseCurves(const Eclipse& e)
{
    LunarEclipseCurves out;
    if (!isLunar(e.kind))
        return out;
    const EclipseSky sky(e.jdUT, false);
    // The Moon's upper limb above the almanacs' horizon, as lunarEclipseSeen takes it.
    const auto horizonCurve = [&](LunarMoment moment, ext jdUT) {
        HorizonCurve curve;
        curve.moment = moment;
        curve.jdUT = jdUT;
        const EclipseSky::Bodies bodies = sky.at(jdUT);
        const Vector3 m = bodies.moon;
        const Spot overhead{atan2Ext(m.z, std::sqrt(m.x * m.x + m.y * m.y)),
                            atan2Ext(m.y, m.x) - bodies.sidereal};
        const auto upperLimb = [&](const Spot& p) {
            const LocalSky s(bodies, Observer(p.place()));
            return s.moonAltitude() + moonSemidiameter(s.moonDistanceKm()) + refraction;
        };
        constexpr int points = 240;
        for (int k = 0; k < points; ++k) {
            const ext bearing = 2 * pi * k / points;
            const auto f = [&](ext d) { return upperLimb(along(overhead, d, bearing)); };
            // The horizon lies within a degree or two of 90 degrees away.
            ext a = radiansFromDegrees(85), b = radiansFromDegrees(95);
            ext fa = f(a), fb = f(b);
            int kept = 0;
            ext d = a;
            for (int i = 0; i < 60 && std::fabs(b - a) > 1e-12L; ++i) {
                d = (a * fb - b * fa) / (fb - fa);
                const ext fd = f(d);
                if (fd == 0)
                    break;
                if ((fd > 0) == (fa > 0)) {
                    a = d;
                    fa = fd;
                    if (kept == 1)
                        fb *= 0.5L;
                    kept = 1;
                } else {
                    b = d;
                    fb = fd;
                    if (kept == -1)
                        fa *= 0.5L;
                    kept = -1;
                }
            }
            curve.points.push_back(curvePoint(along(overhead, d, bearing), jdUT));
        }
        return std::pair{curve, overhead};
    };
    auto [greatest, overhead] = horizonCurve(LunarMoment::Greatest, e.jdUT);
    out.greatest = std::move(greatest);
    out.overhead = curvePoint(overhead, e.jdUT);
    out.overhead.longitude -= 360 * std::floor((out.overhead.longitude + 180) / 360);
    const LunarContacts c = lunarContacts(e);
    const std::pair<LunarMoment, ext> contacts[] = {
        {LunarMoment::P1, c.p1}, {LunarMoment::U1, c.u1}, {LunarMoment::U2, c.u2},
        {LunarMoment::U3, c.u3}, {LunarMoment::U4, c.u4}, {LunarMoment::P4, c.p4}};
    for (const auto& [moment, jd] : contacts)
        if (!std::isnan(jd))
            out.contacts.push_back(horizonCurve(moment, jd).first);
    return out;
}

}  // namespace ephemeris
