// Points of the eclipse maps' curves, for comparison with an independent
// ephemeris: for each date (YYYY-MM-DD, UT) some dozen points of each
// curve, its first and last eighths left out (where the rise and set
// curves meet the limits the contacts graze):
//   limit LAT LON JD_UT                  (of the partial eclipse; JD_UT its greatest)
//   rise|set begins|ends LAT LON JD_UT   (the first or last contact at JD_UT)
//   horizon LAT LON JD_UT                (the Moon's upper limb on the horizon)
#include "eclipsemap/eclipsemap.h"
#include "ephemeris/eclipsecurves.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    using namespace ephemeris;
    if (argc < 2) {
        std::fputs("usage: selenarium-eclipsemap-dump DATE...\n", stderr);
        return 2;
    }
    const auto sampled = [](const std::vector<CurvePoint>& points, auto&& print) {
        const std::size_t n = points.size(), skip = n / 8 + 1;
        const std::size_t step = std::max<std::size_t>(1, n / 12);
        for (std::size_t i = skip; i + skip < n; i += step)
            print(points[i]);
    };
    for (int k = 1; k < argc; ++k) {
        int year = 0, month = 0, day = 0;
        if (std::sscanf(argv[k], "%d-%d-%d", &year, &month, &day) != 3)
            return 2;
        const std::optional<Eclipse> e = eclipsemap::eclipseOn(year, month, day);
        if (!e) {
            std::fprintf(stderr, "no eclipse on %s\n", argv[k]);
            return 1;
        }
        std::printf("eclipse %s %s\n", argv[k], std::string(eclipseKindName(e->kind)).c_str());
        if (isLunar(e->kind)) {
            const LunarEclipseCurves c = lunarEclipseCurves(*e);
            std::vector<const HorizonCurve*> curves{&c.greatest};
            for (const HorizonCurve& h : c.contacts)
                curves.push_back(&h);
            for (const HorizonCurve* h : curves)
                for (std::size_t i = 0; i < h->points.size(); i += 24)
                    std::printf("horizon %.6Lf %.6Lf %.8Lf\n", h->points[i].latitude,
                                h->points[i].longitude, h->points[i].jdUT);
            continue;
        }
        for (const SolarCurve& curve : solarEclipseCurves(*e).curves) {
            const char* what = nullptr;
            switch (curve.kind) {
            case SolarCurveKind::NorthernLimit:
            case SolarCurveKind::SouthernLimit:
                what = "limit";
                break;
            case SolarCurveKind::BeginsAtSunrise:
                what = "rise begins";
                break;
            case SolarCurveKind::EndsAtSunrise:
                what = "rise ends";
                break;
            case SolarCurveKind::BeginsAtSunset:
                what = "set begins";
                break;
            case SolarCurveKind::EndsAtSunset:
                what = "set ends";
                break;
            }
            sampled(curve.points, [&](const CurvePoint& p) {
                std::printf("%s %.6Lf %.6Lf %.8Lf\n", what, p.latitude, p.longitude, p.jdUT);
            });
        }
    }
    return 0;
}
