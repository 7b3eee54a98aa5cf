#include "eclipsemap/eclipsemap.h"
#include "ephemeris/eclipsecurves.h"
#include "ephemeris/riseset.h"
#include "ephemeris/shadow.h"
#include "worldmap/projection.h"
#include "worldmap/svg.h"
#include "worldmap/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace {

using namespace ephemeris;

Eclipse eclipseOf(int year, int month, int day)
{
    const std::optional<Eclipse> e = eclipsemap::eclipseOn(year, month, day);
    if (!e)
        throw std::runtime_error("no eclipse on that day");
    return *e;
}

Place placeOf(double latitude, double longitude) { return {latitude, longitude, 0}; }

// The Sun's upper limb above the almanacs' horizon (degrees) at an instant,
// seen from the place, as the local circumstances take it.
long double sunUp(const EclipseSky& sky, const Place& place, long double jdUT)
{
    const LocalSky s(sky.at(jdUT), Observer(place));
    return degreesFromRadians(s.sunAltitude() + s.sunSemi() - moonHorizonAltitude);
}

bool begins(SolarCurveKind k)
{
    return k == SolarCurveKind::BeginsAtSunrise || k == SolarCurveKind::BeginsAtSunset;
}
bool atSunrise(SolarCurveKind k)
{
    return k == SolarCurveKind::BeginsAtSunrise || k == SolarCurveKind::EndsAtSunrise;
}

struct SolarCase {
    int year, month, day;
    bool northernLimit, southernLimit;
};

class SolarCurves : public ::testing::TestWithParam<SolarCase> {};

// Each curve's points see what the curve says, by the core's own local
// circumstances: across a limit, a partial eclipse on one side only and a
// magnitude near nothing; on the rise and set curves, the first or last
// contact at the point's instant with the Sun's limb on the horizon, coming
// up or going down. Near a curve's ends, where the rise and set curves meet
// the limits, the contacts there graze and their instants are ill-defined:
// those points are left out.
TEST_P(SolarCurves, EachPointSeesWhatItsCurveSays)
{
    const SolarCase c = GetParam();
    const Eclipse e = eclipseOf(c.year, c.month, c.day);
    const SolarEclipseCurves curves = solarEclipseCurves(e);
    const EclipseSky sky(e.jdUT, true);
    std::set<SolarCurveKind> kinds;
    for (const SolarCurve& curve : curves.curves)
        kinds.insert(curve.kind);
    EXPECT_EQ(kinds.count(SolarCurveKind::NorthernLimit), c.northernLimit ? 1u : 0u);
    EXPECT_EQ(kinds.count(SolarCurveKind::SouthernLimit), c.southernLimit ? 1u : 0u);
    for (const SolarCurveKind k : {SolarCurveKind::BeginsAtSunrise, SolarCurveKind::EndsAtSunrise,
                                   SolarCurveKind::BeginsAtSunset, SolarCurveKind::EndsAtSunset})
        EXPECT_EQ(kinds.count(k), 1u) << static_cast<int>(k);
    EXPECT_EQ(curves.path.size(), eclipsePath(e).size());

    for (const SolarCurve& curve : curves.curves) {
        SCOPED_TRACE(static_cast<int>(curve.kind));
        const std::size_t n = curve.points.size();
        ASSERT_GE(n, 5u);
        const std::size_t skip = n / 8 + 1, step = std::max<std::size_t>(1, n / 12);
        for (std::size_t i = skip; i + skip < n; i += step) {
            const CurvePoint& p = curve.points[i];
            SCOPED_TRACE(std::to_string(p.latitude) + " " + std::to_string(p.longitude));
            if (curve.kind == SolarCurveKind::NorthernLimit ||
                curve.kind == SolarCurveKind::SouthernLimit) {
                // 15 km either side, across the curve.
                const CurvePoint &a = curve.points[i - 1], &b = curve.points[i + 1];
                const double c = std::cos(static_cast<double>(radiansFromDegrees(p.latitude)));
                double east = static_cast<double>(b.longitude - a.longitude) * c;
                double north = static_cast<double>(b.latitude - a.latitude);
                const double length = std::hypot(east, north);
                east /= length;
                north /= length;
                constexpr double across = 15 / 111.2;
                int seen = 0;
                for (const int side : {1, -1}) {
                    const SolarEclipseSeen s = solarEclipseSeen(
                        e, placeOf(static_cast<double>(p.latitude) + side * east * across,
                                   static_cast<double>(p.longitude) - side * north * across / c));
                    if (s.happens && s.magnitude > 0) {
                        ++seen;
                        EXPECT_LT(s.magnitude, 0.006L);
                        EXPECT_NEAR(s.greatest, p.jdUT, 60.0L / 86400);
                    }
                }
                EXPECT_EQ(seen, 1);
                continue;
            }
            const Place place =
                placeOf(static_cast<double>(p.latitude), static_cast<double>(p.longitude));
            const SolarEclipseSeen s = solarEclipseSeen(e, place);
            ASSERT_TRUE(s.happens);
            const long double t = begins(curve.kind) ? s.c1 : s.c4;
            EXPECT_NEAR(t, p.jdUT, 3.0L / 86400);
            EXPECT_NEAR(sunUp(sky, place, t), 0, 0.02L);
            const long double rate =
                sunUp(sky, place, t + 60.0L / 86400) - sunUp(sky, place, t - 60.0L / 86400);
            EXPECT_EQ(rate > 0, atSunrise(curve.kind));
        }
    }
    // The rise and set curves are closed: each piece ends where another
    // begins, or where it begins itself.
    std::vector<CurvePoint> ends;
    for (const SolarCurve& curve : curves.curves)
        if (curve.kind != SolarCurveKind::NorthernLimit &&
            curve.kind != SolarCurveKind::SouthernLimit) {
            ends.push_back(curve.points.front());
            ends.push_back(curve.points.back());
        }
    for (const CurvePoint& end : ends) {
        const auto same = [&end](const CurvePoint& q) {
            return std::fabs(q.latitude - end.latitude) < 1e-9L &&
                   std::fabs(q.longitude - end.longitude) < 1e-9L;
        };
        EXPECT_EQ(std::count_if(ends.begin(), ends.end(), same) % 2, 0)
            << "an open end at " << static_cast<double>(end.latitude) << " "
            << static_cast<double>(end.longitude);
    }
}

INSTANTIATE_TEST_SUITE_P(Eclipses, SolarCurves,
                         ::testing::Values(
                             // Total, the shadow's axis far north: no northern limit.
                             SolarCase{2026, 8, 12, false, true},
                             // Total across North America: both limits.
                             SolarCase{2024, 4, 8, true, true},
                             // Annular and hybrid.
                             SolarCase{2024, 10, 2, true, true}, SolarCase{2023, 4, 20, true, true},
                             // Total over Antarctica: no southern limit.
                             SolarCase{2021, 12, 4, true, false},
                             // Partial, the axis missing the Earth to the north.
                             SolarCase{2025, 3, 29, false, true}));

// The Moon on the horizon at a contact: from a place on the curve, it rises
// or sets then, by the core's own visibility (lunarEclipseSeen).
TEST(LunarCurves, TheMoonRisesOrSetsOnEachCurveAtItsInstant)
{
    for (const auto& [year, month, day, contacts] :
         {std::tuple{2025, 9, 7, 6u}, std::tuple{2024, 3, 25, 2u}, std::tuple{2026, 8, 28, 4u}}) {
        SCOPED_TRACE(std::to_string(year) + "-" + std::to_string(month));
        const Eclipse e = eclipseOf(year, month, day);
        const LunarEclipseCurves c = lunarEclipseCurves(e);
        ASSERT_EQ(c.contacts.size(), contacts);
        EXPECT_EQ(lunarEclipseSeen(e, placeOf(static_cast<double>(c.overhead.latitude),
                                              static_cast<double>(c.overhead.longitude)))
                      .visibility,
                  LunarEclipseSeen::Visibility::Fully);
        EXPECT_EQ(lunarEclipseSeen(e, placeOf(-static_cast<double>(c.overhead.latitude),
                                              static_cast<double>(c.overhead.longitude) + 180))
                      .visibility,
                  LunarEclipseSeen::Visibility::None);
        std::vector<const HorizonCurve*> inside{&c.greatest};
        for (const HorizonCurve& h : c.contacts) {
            EXPECT_GT(h.points.size(), 100u);
            // P1 and P4 are the ends of the eclipse, where its visibility stops.
            if (h.moment != LunarMoment::P1 && h.moment != LunarMoment::P4)
                inside.push_back(&h);
        }
        for (const HorizonCurve* h : inside) {
            SCOPED_TRACE(static_cast<int>(h->moment));
            for (std::size_t i = 0; i < h->points.size(); i += 20) {
                const CurvePoint& p = h->points[i];
                const LunarEclipseSeen seen = lunarEclipseSeen(
                    e, placeOf(static_cast<double>(p.latitude), static_cast<double>(p.longitude)));
                const long double rise = std::fabs(seen.moonrise - h->jdUT);
                const long double set = std::fabs(seen.moonset - h->jdUT);
                EXPECT_TRUE(rise < 60.0L / 86400 || set < 60.0L / 86400)
                    << static_cast<double>(p.latitude) << " " << static_cast<double>(p.longitude);
            }
        }
    }
}

// The map of an eclipse names what it shows, in the caller's words.
TEST(EclipseMap, TheLegendNamesWhatTheMapShows)
{
    using eclipsemap::Feature;
    const auto texts = [](const worldmap::Figure& f) {
        std::set<std::string> out;
        for (const worldmap::Label& l : f.labels)
            out.insert(l.text);
        return out;
    };
    eclipsemap::Words words;
    words.title = "Title";
    words.subtitle = "One\nTwo";
    const worldmap::Figure solar =
        eclipsemap::eclipseMap(eclipseOf(2026, 8, 12), words, placeOf(40.42, -3.70));
    const std::set<std::string> shown = texts(solar);
    for (const std::string s : {"Title", "One", "Two"})
        EXPECT_EQ(shown.count(s), 1u) << s;
    for (const Feature f : {Feature::TotalPath, Feature::PartialLimits, Feature::BeginsAtSunrise,
                            Feature::EndsAtSunrise, Feature::BeginsAtSunset, Feature::EndsAtSunset,
                            Feature::GreatestEclipse, Feature::Place, Feature::Credit})
        EXPECT_EQ(shown.count(std::string(eclipsemap::featureText(f))), 1u)
            << eclipsemap::featureText(f);
    for (const Feature f : {Feature::AnnularPath, Feature::MoonUp, Feature::RisesAndSets})
        EXPECT_EQ(shown.count(std::string(eclipsemap::featureText(f))), 0u);
    // The legend lies below the map, within the figure.
    for (const worldmap::Label& l : solar.labels)
        EXPECT_LT(l.at.y, solar.height);
    EXPECT_GT(solar.height, solar.frame.y + solar.frame.height + 100);

    // A partial eclipse has no path; a lunar one its own features; words of
    // the caller's replace the English, read from the right where asked.
    EXPECT_EQ(texts(eclipsemap::eclipseMap(eclipseOf(2025, 3, 29), words))
                  .count(std::string(eclipsemap::featureText(Feature::TotalPath))),
              0u);
    words.feature = [](Feature f) {
        return f == Feature::MoonUp ? std::string("Lune levée") : std::string();
    };
    words.rightToLeft = true;
    const worldmap::Figure lunar = eclipsemap::eclipseMap(eclipseOf(2025, 9, 7), words);
    const std::set<std::string> lunarShown = texts(lunar);
    EXPECT_EQ(lunarShown.count("Lune levée"), 1u);
    for (const Feature f : {Feature::PenumbralHorizon, Feature::PartialHorizon,
                            Feature::TotalHorizon, Feature::RisesAndSets, Feature::MoonOverhead})
        EXPECT_EQ(lunarShown.count(std::string(eclipsemap::featureText(f))), 1u)
            << eclipsemap::featureText(f);
    for (const char* contact : {"P1", "U1", "U2", "U3", "U4", "P4"})
        EXPECT_EQ(std::count_if(lunar.labels.begin(), lunar.labels.end(),
                                [contact](const worldmap::Label& l) { return l.text == contact; }),
                  2)
            << contact;
    for (const worldmap::Label& l : lunar.labels) {
        if (l.text == "Title") {
            EXPECT_TRUE(l.rightToLeft && l.at.x > lunar.width / 2);
        }
    }
    EXPECT_FALSE(eclipsemap::eclipseOn(2026, 8, 13));
}

// Natural Earth's countries as the build packed them.
TEST(WorldMap, TheLandIsWhereTheContinentsAre)
{
    const worldmap::World& w = worldmap::world();
    EXPECT_GT(w.land.size(), 200u);
    EXPECT_GT(w.coasts.size(), 100u);
    EXPECT_GT(w.borders.size(), 100u);
    const auto onLand = [&w](double lon, double lat) {
        bool odd = false;
        for (const worldmap::Line& ring : w.land)
            for (std::size_t k = 0; k < ring.size(); ++k) {
                const worldmap::LonLat a = ring[k], b = ring[(k + 1) % ring.size()];
                if ((a.lon > lon) != (b.lon > lon) &&
                    a.lat + (b.lat - a.lat) * (lon - a.lon) / (b.lon - a.lon) > lat)
                    odd = !odd;
            }
        return odd;
    };
    for (const auto& [lon, lat] :
         {std::pair{13.4, 52.5}, std::pair{151.0, -33.7}, std::pair{-58.6, -34.6},
          std::pair{36.8, -1.3}, std::pair{-40.0, 72.0}, std::pair{0.0, -85.0},
          std::pair{100.0, 60.0}})
        EXPECT_TRUE(onLand(lon, lat)) << lon << " " << lat;
    for (const auto& [lon, lat] : {std::pair{0.0, 0.0}, std::pair{-150.0, 0.0},
                                   std::pair{70.0, -30.0}, std::pair{-40.0, 30.0}})
        EXPECT_FALSE(onLand(lon, lat)) << lon << " " << lat;
    for (const std::vector<worldmap::Line>* lines : {&w.land, &w.coasts, &w.borders})
        for (const worldmap::Line& l : *lines)
            for (const worldmap::LonLat& p : l)
                ASSERT_TRUE(std::fabs(p.lon) <= 180 && std::fabs(p.lat) <= 90);
}

double area(const std::vector<worldmap::Point>& ring)
{
    double twice = 0;
    for (std::size_t k = 0; k < ring.size(); ++k) {
        const worldmap::Point a = ring[k], b = ring[(k + 1) % ring.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) / 2;
}

// Lines over the map's edge are drawn on both sides of it; a ring along a
// pole keeps its area.
TEST(WorldMap, LinesAcrossTheEdgeAndAlongAPole)
{
    const worldmap::Rect frame{0, 0, 360, 180};
    const worldmap::Line across{{170, 10}, {-170, 10}};
    EXPECT_EQ(worldmap::Projection(0, frame).line(across).size(), 2u);
    const auto centred = worldmap::Projection(180, frame).line(across);
    ASSERT_EQ(centred.size(), 1u);
    EXPECT_DOUBLE_EQ(centred[0][1].x - centred[0][0].x, 20);
    // Natural Earth's way round Antarctica: along the coast, down the
    // antimeridian, back along the pole.
    const worldmap::Line cap{{-180, -80}, {0, -80}, {180, -80}, {180, -90}, {-180, -90}};
    for (const double centre : {0.0, 30.0, -150.0}) {
        const auto parts = worldmap::Projection(centre, frame).line(cap, true);
        ASSERT_FALSE(parts.empty());
        for (const auto& part : parts)
            EXPECT_NEAR(area(part), 360 * 10, 1e-9) << centre;
    }
    EXPECT_NE(worldmap::leastCutCentre({across}, 0), 0);
    EXPECT_EQ(worldmap::leastCutCentre({{{-10, 0}, {10, 0}}}, 0), 0);
}

TEST(WorldMap, TextInTheSvgIsCharacterData)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"a&b <c> \"d\"", "a&amp;b &lt;c&gt; &quot;d&quot;"},
        {"tab\tkept, bell\x07 and escape\x1b dropped", "tab\tkept, bell and escape dropped"},
        {"\xc3\xa4 \xe6\x97\xa5 \xf0\x9f\x8c\x95", "\xc3\xa4 \xe6\x97\xa5 \xf0\x9f\x8c\x95"},
        // Broken UTF-8, a surrogate, an overlong form and U+FFFE: left out.
        {"x\xff\xc3y\xed\xa0\x80z\xc0\xafw\xef\xbf\xbe", "xyzw"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(worldmap::xmlText(c.in), c.out);
    worldmap::Figure f;
    f.width = 10;
    f.height = 10;
    f.title = "</title><script>";
    f.labels.push_back({{1, 2}, "R&D", 12, {}, worldmap::Anchor::Start, false, false, true});
    const std::string svg = worldmap::svgOf(f);
    EXPECT_NE(svg.find("<title>&lt;/title&gt;&lt;script&gt;</title>"), std::string::npos);
    // A right-to-left text starts at its right, as its direction says.
    EXPECT_NE(svg.find("text-anchor=\"start\" fill=\"#000000\" direction=\"rtl\">R&amp;D</text>"),
              std::string::npos);
}

}  // namespace
