#include "eclipsemap/eclipsemap.h"

#include "calendar/calendar.h"
#include "ephemeris/eclipsecurves.h"
#include "runtime/constants.h"
#include "worldmap/projection.h"
#include "worldmap/world.h"

#include <algorithm>
#include <cmath>

namespace eclipsemap {

namespace {

using ephemeris::SolarCurveKind;
using worldmap::Colour;
using worldmap::Dash;
using worldmap::Label;
using worldmap::Line;
using worldmap::LonLat;
using worldmap::Mark;
using worldmap::MarkShape;
using worldmap::Path;
using worldmap::Pen;
using worldmap::Point;

// A rectangle's corners, as a closed path's points.
std::vector<Point> corners(const worldmap::Rect& r)
{
    return {
        {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
}

// The figure's measures: three units a degree.
constexpr double mapWidth = 1080, mapHeight = 540;
constexpr double titleSize = 22, subtitleSize = 14, legendSize = 15, creditSize = 11;
// Lines far enough apart for the tall scripts' ink (Devanagari, Arabic's
// marks, the CJK faces): a line and two thirds of the text.
constexpr double lineGap = 23, titleGap = 27, titleTop = 30, rowHeight = 24, margin = 20;
constexpr double swatchWidth = 40, swatchHeight = 14, swatchGap = 10;

constexpr Colour ink{33, 33, 33};
constexpr Colour grey{110, 110, 110};
constexpr Colour white{255, 255, 255};
constexpr Colour ocean{212, 228, 240};
constexpr Colour graticule{190, 209, 224};
constexpr Colour land{243, 240, 230};
constexpr Colour border{189, 182, 164};
constexpr Colour coast{143, 138, 122};
constexpr Colour limitBlue{28, 91, 184};
constexpr Colour sunrise{212, 84, 11};
constexpr Colour sunset{122, 61, 184};
constexpr Colour greatestRed{208, 28, 28};
constexpr Colour moonGold{179, 134, 0};
constexpr Colour totalRose{194, 24, 91};
constexpr Colour placeGreen{0, 122, 61};

// How a feature is drawn, on the map and in the legend's swatch.
struct Look {
    std::optional<Colour> fill;
    std::optional<Pen> pen;
    std::optional<MarkShape> mark;
    double markSize = 0;
};

Look lookOf(Feature f)
{
    switch (f) {
    case Feature::TotalPath:
    case Feature::HybridPath:
        return {Colour{40, 40, 40, 0.45}, Pen{ink, 0.8}, {}, 0};
    case Feature::AnnularPath:
        return {Colour{235, 150, 0, 0.55}, Pen{Colour{150, 90, 0}, 0.8}, {}, 0};
    case Feature::PartialLimits:
        return {{}, Pen{limitBlue, 1.8}, {}, 0};
    case Feature::BeginsAtSunrise:
        return {{}, Pen{sunrise, 1.6}, {}, 0};
    case Feature::EndsAtSunrise:
        return {{}, Pen{sunrise, 1.6, Dash::Dashed}, {}, 0};
    case Feature::BeginsAtSunset:
        return {{}, Pen{sunset, 1.6}, {}, 0};
    case Feature::EndsAtSunset:
        return {{}, Pen{sunset, 1.6, Dash::Dashed}, {}, 0};
    case Feature::GreatestEclipse:
        return {greatestRed, Pen{white, 1.2}, MarkShape::Star, 18};
    case Feature::MoonUp:
        return {Colour{255, 210, 63, 0.32}, Pen{moonGold, 1.4}, {}, 0};
    case Feature::PenumbralHorizon:
        return {{}, Pen{grey, 1.2, Dash::Dashed}, {}, 0};
    case Feature::PartialHorizon:
        return {{}, Pen{limitBlue, 1.4}, {}, 0};
    case Feature::TotalHorizon:
        return {{}, Pen{totalRose, 1.4}, {}, 0};
    case Feature::MoonOverhead:
        return {moonGold, Pen{white, 1.2}, MarkShape::Dot, 11};
    case Feature::Place:
        return {white, Pen{placeGreen, 2}, MarkShape::Target, 14};
    case Feature::RisesAndSets:
    case Feature::Credit:
        break;
    }
    return {};
}

SolarCurveKind solarKindOf(Feature f)
{
    switch (f) {
    case Feature::BeginsAtSunrise:
        return SolarCurveKind::BeginsAtSunrise;
    case Feature::EndsAtSunrise:
        return SolarCurveKind::EndsAtSunrise;
    case Feature::BeginsAtSunset:
        return SolarCurveKind::BeginsAtSunset;
    default:
        return SolarCurveKind::EndsAtSunset;
    }
}

LonLat lonLat(long double latitude, long double longitude)
{
    return {static_cast<double>(longitude), static_cast<double>(latitude)};
}

Line lineOf(const std::vector<ephemeris::CurvePoint>& points)
{
    Line line;
    line.reserve(points.size());
    for (const ephemeris::CurvePoint& p : points)
        line.push_back(lonLat(p.latitude, p.longitude));
    return line;
}

// `lon` a whole number of turns away, within half a turn of `near`.
double near(double lon, double near) { return lon - 360 * std::floor((lon - near + 180) / 360); }

// The part of the Earth inside a closed curve on it, as rings for the
// even-odd rule: the curve itself; or, where it goes round a pole, the curve
// closed along the map's top or bottom edge, whichever holds `inside`; or
// the whole world less the curve where `inside` lies outside it.
std::vector<std::vector<Point>> regionOf(const Line& loop, LonLat inside,
                                         const worldmap::Projection& map)
{
    std::vector<std::vector<Point>> rings;
    Line unwrapped;
    double last = near(loop.front().lon, map.centre());
    for (const LonLat& p : loop) {
        last = near(p.lon, last);
        unwrapped.push_back({last, p.lat});
    }
    const double turn = near(loop.front().lon, last) - unwrapped.front().lon;
    if (std::fabs(turn) > 180) {
        // Round a pole: the latitude of the curve under `inside`, for its side.
        const double start = unwrapped.front().lon;
        const double want = near(inside.lon, start + turn / 2);
        double edge = 0;
        for (std::size_t k = 0; k < unwrapped.size(); ++k) {
            const LonLat a = unwrapped[k];
            const LonLat b = k + 1 < unwrapped.size()
                                 ? unwrapped[k + 1]
                                 : LonLat{unwrapped.front().lon + turn, unwrapped.front().lat};
            if ((a.lon - want) * (b.lon - want) <= 0 && a.lon != b.lon)
                edge = a.lat + (b.lat - a.lat) * (want - a.lon) / (b.lon - a.lon);
        }
        const double pole = inside.lat > edge ? 90 : -90;
        Line ring = unwrapped;
        ring.push_back({start + turn, unwrapped.front().lat});
        ring.push_back({start + turn, pole});
        ring.push_back({start, pole});
        for (const int copy : {-1, 0, 1}) {
            std::vector<Point> r;
            for (const LonLat& p : ring)
                r.push_back(map.at({p.lon + 360.0 * copy, p.lat}));
            rings.push_back(std::move(r));
        }
        return rings;
    }
    // Whether `inside` is inside, by the crossings of a ray to the north.
    bool odd = false;
    const auto [low, high] =
        std::minmax_element(unwrapped.begin(), unwrapped.end(),
                            [](const LonLat& a, const LonLat& b) { return a.lon < b.lon; });
    const double x = near(inside.lon, (low->lon + high->lon) / 2);
    for (std::size_t k = 0; k < unwrapped.size(); ++k) {
        const LonLat a = unwrapped[k], b = unwrapped[(k + 1) % unwrapped.size()];
        if ((a.lon > x) != (b.lon > x) &&
            a.lat + (b.lat - a.lat) * (x - a.lon) / (b.lon - a.lon) > inside.lat)
            odd = !odd;
    }
    rings = map.line(loop, true);
    if (!odd) {
        const worldmap::Rect& f = map.frame();
        rings.push_back({{f.x, f.y},
                         {f.x + f.width, f.y},
                         {f.x + f.width, f.y + f.height},
                         {f.x, f.y + f.height}});
    }
    return rings;
}

// A rough width of a text in a font of `size` pixels, for the legend's
// columns: the wide scripts' characters an em, the others half of one.
double roughWidth(const std::string& text, double size)
{
    double em = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const int length = byte < 0x80 ? 1 : byte < 0xe0 ? 2 : byte < 0xf0 ? 3 : 4;
        // U+1100 and beyond in three bytes or more: Hangul, the CJK scripts.
        em += length >= 3 && (byte > 0xe1 || (byte == 0xe1 && i + 1 < text.size() &&
                                              static_cast<unsigned char>(text[i + 1]) >= 0x84))
                  ? 1.0
                  : 0.55;
        i += static_cast<std::size_t>(length);
    }
    return em * size;
}

class Builder {
public:
    Builder(const Words& words, double centre) : words_(words)
    {
        std::size_t lines = 1;
        for (const char c : words.subtitle)
            lines += c == '\n';
        header_ =
            titleTop +
            (words.subtitle.empty() ? 0 : titleGap + lineGap * static_cast<double>(lines - 1)) + 14;
        figure_.width = mapWidth;
        figure_.frame = {0, header_, mapWidth, mapHeight};
        map_.emplace(centre, figure_.frame);
    }

    const worldmap::Projection& map() const { return *map_; }

    std::string text(Feature f) const
    {
        std::string s = words_.feature ? words_.feature(f) : std::string();
        return s.empty() ? std::string(featureText(f)) : s;
    }

    void world()
    {
        const worldmap::Rect& f = figure_.frame;
        figure_.paths.push_back({{corners(f)}, true, ocean, {}});
        Path lines{{}, false, {}, Pen{graticule, 0.6}};
        for (int lon = -180; lon < 180; lon += 30) {
            const double x = map().wrapped({static_cast<double>(lon), 0}).x;
            lines.parts.push_back({{x, f.y}, {x, f.y + f.height}});
        }
        for (int lat = -60; lat <= 60; lat += 30) {
            const double y = map().at({0, static_cast<double>(lat)}).y;
            lines.parts.push_back({{f.x, y}, {f.x + f.width, y}});
        }
        figure_.paths.push_back(std::move(lines));
        const worldmap::World& w = worldmap::world();
        Path ground{{}, true, land, {}};
        for (const Line& ring : w.land)
            for (std::vector<Point>& part : map().line(ring, true))
                ground.parts.push_back(std::move(part));
        figure_.paths.push_back(std::move(ground));
        for (const auto& [lines, pen] :
             {std::pair{&w.borders, Pen{border, 0.5}}, std::pair{&w.coasts, Pen{coast, 0.7}}}) {
            Path p{{}, false, {}, pen};
            for (const Line& l : *lines)
                for (std::vector<Point>& part : map().line(l))
                    p.parts.push_back(std::move(part));
            figure_.paths.push_back(std::move(p));
        }
    }

    void lines(Feature f, const std::vector<Line>& lines, bool closed = false,
               std::optional<Pen> pen = std::nullopt)
    {
        Path p{{}, false, {}, pen ? pen : lookOf(f).pen};
        for (const Line& l : lines)
            for (std::vector<Point>& part : map().line(l, closed))
                p.parts.push_back(std::move(part));
        if (!p.parts.empty()) {
            figure_.paths.push_back(std::move(p));
            shown(f);
        }
    }

    // An area, outlined unless `outlined` is false (where its rings run
    // along the map's edges, which are no edge of the area).
    void area(Feature f, std::vector<std::vector<Point>> rings, bool outlined = true)
    {
        const Look look = lookOf(f);
        figure_.paths.push_back(
            {std::move(rings), true, look.fill, outlined ? look.pen : std::optional<Pen>()});
        shown(f);
    }

    void mark(Feature f, LonLat at)
    {
        const Look look = lookOf(f);
        figure_.marks.push_back(
            {map().wrapped(at), *look.mark, look.markSize, *look.fill, *look.pen});
        shown(f);
    }

    // A small label on the map, over its lines.
    void label(const std::string& text, LonLat at)
    {
        Point p = map().wrapped(at);
        p.y -= 4;
        figure_.labels.push_back({p, text, 13, ink, worldmap::Anchor::Middle, true, true});
    }

    void shown(Feature f)
    {
        if (std::find(legend_.begin(), legend_.end(), f) == legend_.end())
            legend_.push_back(f);
    }

    worldmap::Figure finished()
    {
        const bool rtl = words_.rightToLeft;
        const auto x = [&](double fromStart) { return rtl ? mapWidth - fromStart : fromStart; };
        const auto anchored = [&](Point at, const std::string& text, double size, Colour colour,
                                  bool bold) {
            figure_.labels.push_back(
                {at, text, size, colour, worldmap::Anchor::Start, bold, false, rtl});
        };
        figure_.title = words_.title;
        anchored({x(margin), titleTop}, words_.title, titleSize, ink, true);
        double y = titleTop + titleGap - lineGap;
        std::size_t from = 0;
        while (!words_.subtitle.empty() && from <= words_.subtitle.size()) {
            const std::size_t end =
                std::min(words_.subtitle.find('\n', from), words_.subtitle.size());
            y += lineGap;
            anchored({x(margin), y}, words_.subtitle.substr(from, end - from), subtitleSize, ink,
                     false);
            from = end + 1;
        }
        // The frame, then the legend below it in two columns where its texts fit.
        const worldmap::Rect& f = figure_.frame;
        figure_.paths.push_back({{corners(f)}, true, {}, Pen{grey, 1}, false});
        const double columnWidth = (mapWidth - 3 * margin) / 2;
        const double textRoom = columnWidth - swatchWidth - swatchGap;
        bool twoColumns = true;
        for (const Feature feature : legend_)
            twoColumns = twoColumns && roughWidth(text(feature), legendSize) <= textRoom;
        const std::size_t rows = twoColumns ? (legend_.size() + 1) / 2 : legend_.size();
        const double top = f.y + f.height + 16;
        for (std::size_t k = 0; k < legend_.size(); ++k) {
            const std::size_t column = k / std::max<std::size_t>(rows, 1);
            const std::size_t row = k % std::max<std::size_t>(rows, 1);
            const double start = margin + static_cast<double>(column) * (columnWidth + margin);
            const double middle = top + rowHeight * (static_cast<double>(row) + 0.5);
            swatch(legend_[k], x(start), x(start + swatchWidth), middle);
            anchored({x(start + swatchWidth + swatchGap), middle + legendSize * 0.35},
                     text(legend_[k]), legendSize, ink, false);
        }
        y = top + rowHeight * static_cast<double>(rows) + 4;
        if (!notes_.empty())
            for (const std::string& note : notes_) {
                y += lineGap;
                anchored({x(margin), y}, note, subtitleSize, ink, false);
            }
        y += lineGap;
        anchored({x(margin), y}, text(Feature::Credit), creditSize, grey, false);
        figure_.height = std::ceil(y + 12);
        return std::move(figure_);
    }

    // A line of text under the legend.
    void note(Feature f) { notes_.push_back(text(f)); }

private:
    // The legend's picture of a feature between `a` and `b` across, centred
    // at height `y`.
    void swatch(Feature f, double a, double b, double y)
    {
        const Look look = lookOf(f);
        const double left = std::min(a, b), right = std::max(a, b);
        if (look.mark) {
            figure_.marks.push_back(
                {{(left + right) / 2, y}, *look.mark, look.markSize, *look.fill, *look.pen, false});
        } else if (look.fill) {
            const double h = swatchHeight / 2;
            figure_.paths.push_back(
                {{{{left, y - h}, {right, y - h}, {right, y + h}, {left, y + h}}},
                 true,
                 look.fill,
                 look.pen,
                 false});
        } else {
            figure_.paths.push_back({{{{left, y}, {right, y}}}, false, {}, look.pen, false});
        }
    }

    const Words& words_;
    double header_ = 0;
    worldmap::Figure figure_;
    std::optional<worldmap::Projection> map_;
    std::vector<Feature> legend_;
    std::vector<std::string> notes_;
};

void solar(Builder& b, const ephemeris::Eclipse& e, const ephemeris::SolarEclipseCurves& c)
{
    if (!c.path.empty()) {
        // The band between the limits where both are on the Earth, then the central line.
        std::vector<Line> bands;
        Line centre, north, south;
        const auto close = [&] {
            if (north.size() > 1) {
                Line band = north;
                band.insert(band.end(), south.rbegin(), south.rend());
                bands.push_back(std::move(band));
            }
            north.clear();
            south.clear();
        };
        for (const ephemeris::PathPoint& p : c.path) {
            centre.push_back(lonLat(p.centre.latitude, p.centre.longitude));
            if (p.north && p.south) {
                north.push_back(lonLat(p.north->latitude, p.north->longitude));
                south.push_back(lonLat(p.south->latitude, p.south->longitude));
            } else {
                close();
            }
        }
        close();
        const Feature path = e.kind == ephemeris::EclipseKind::SolarAnnular  ? Feature::AnnularPath
                             : e.kind == ephemeris::EclipseKind::SolarHybrid ? Feature::HybridPath
                                                                             : Feature::TotalPath;
        std::vector<std::vector<Point>> rings;
        for (const Line& band : bands)
            for (std::vector<Point>& r : b.map().line(band, true))
                rings.push_back(std::move(r));
        b.area(path, std::move(rings));
        // The central line drawn wider than the narrowest paths, so that
        // they are seen on the world's scale.
        b.lines(path, {centre}, false, Pen{ink, 1.6});
    }
    std::vector<Line> limits;
    for (const ephemeris::SolarCurve& curve : c.curves)
        if (curve.kind == SolarCurveKind::NorthernLimit ||
            curve.kind == SolarCurveKind::SouthernLimit)
            limits.push_back(lineOf(curve.points));
    b.lines(Feature::PartialLimits, limits);
    for (const Feature f : {Feature::BeginsAtSunrise, Feature::EndsAtSunrise,
                            Feature::BeginsAtSunset, Feature::EndsAtSunset}) {
        std::vector<Line> lines;
        for (const ephemeris::SolarCurve& curve : c.curves)
            if (curve.kind == solarKindOf(f))
                lines.push_back(lineOf(curve.points));
        b.lines(f, lines);
    }
    b.mark(Feature::GreatestEclipse, lonLat(e.latitude, e.longitude));
}

void lunar(Builder& b, const ephemeris::LunarEclipseCurves& c)
{
    const LonLat overhead = lonLat(c.overhead.latitude, c.overhead.longitude);
    const Line edge = lineOf(c.greatest.points);
    b.area(Feature::MoonUp, regionOf(edge, overhead, b.map()), false);
    b.lines(Feature::MoonUp, {edge}, true);
    for (const ephemeris::HorizonCurve& h : c.contacts) {
        using ephemeris::LunarMoment;
        const Feature f =
            h.moment == LunarMoment::P1 || h.moment == LunarMoment::P4   ? Feature::PenumbralHorizon
            : h.moment == LunarMoment::U1 || h.moment == LunarMoment::U4 ? Feature::PartialHorizon
                                                                         : Feature::TotalHorizon;
        const Line line = lineOf(h.points);
        b.lines(f, {line}, true);
        static constexpr const char* names[] = {"P1", "U1", "U2", "", "U3", "U4", "P4"};
        // Named where the curve crosses the equator, on either side.
        for (std::size_t k = 0; k < line.size(); ++k) {
            const LonLat a = line[k], z = line[(k + 1) % line.size()];
            if ((a.lat < 0) != (z.lat < 0)) {
                const double lon = a.lon + (near(z.lon, a.lon) - a.lon) * a.lat / (a.lat - z.lat);
                b.label(names[static_cast<int>(h.moment)], {lon, 0});
            }
        }
    }
    b.note(Feature::RisesAndSets);
    b.mark(Feature::MoonOverhead, overhead);
}

}  // namespace

std::string_view featureText(Feature feature)
{
    switch (feature) {
    case Feature::TotalPath:
        return "Path of totality";
    case Feature::AnnularPath:
        return "Path of annularity";
    case Feature::HybridPath:
        return "Path of totality and annularity";
    case Feature::PartialLimits:
        return "Northern and southern limits of the partial eclipse";
    case Feature::BeginsAtSunrise:
        return "The eclipse begins at sunrise";
    case Feature::EndsAtSunrise:
        return "The eclipse ends at sunrise";
    case Feature::BeginsAtSunset:
        return "The eclipse begins at sunset";
    case Feature::EndsAtSunset:
        return "The eclipse ends at sunset";
    case Feature::GreatestEclipse:
        return "Greatest eclipse";
    case Feature::MoonUp:
        return "The Moon is up at greatest eclipse";
    case Feature::PenumbralHorizon:
        return "The Moon on the horizon as the penumbral eclipse begins (P1) or ends (P4)";
    case Feature::PartialHorizon:
        return "The Moon on the horizon as the partial eclipse begins (U1) or ends (U4)";
    case Feature::TotalHorizon:
        return "The Moon on the horizon as totality begins (U2) or ends (U3)";
    case Feature::RisesAndSets:
        return "Between the curves west of the shaded part the Moon rises during the eclipse; "
               "between those east of it, it sets.";
    case Feature::MoonOverhead:
        return "The Moon overhead at greatest eclipse";
    case Feature::Place:
        return "The place given";
    case Feature::Credit:
        return "Coastlines and borders: Natural Earth (public domain)";
    }
    return "";
}

std::optional<ephemeris::Eclipse> eclipseOn(int year, int month, int day)
{
    const std::int64_t first = calendar::dayNumber(day, month, year) * constants::minutesPerDay;
    const std::vector<ephemeris::Eclipse> found =
        ephemeris::eclipses(first, first + constants::minutesPerDay);
    if (found.empty())
        return std::nullopt;
    return found.front();
}

worldmap::Figure eclipseMap(const ephemeris::Eclipse& e, const Words& words,
                            const std::optional<ephemeris::Place>& place)
{
    if (ephemeris::isLunar(e.kind)) {
        const ephemeris::LunarEclipseCurves c = ephemeris::lunarEclipseCurves(e);
        // The Moon's half of the world in the middle.
        Builder b(words, 30 * std::round(static_cast<double>(c.overhead.longitude) / 30));
        b.world();
        lunar(b, c);
        if (place)
            b.mark(Feature::Place, lonLat(place->latitudeDegrees, place->longitudeDegrees));
        return b.finished();
    }
    const ephemeris::SolarEclipseCurves c = ephemeris::solarEclipseCurves(e);
    std::vector<Line> lines;
    for (const ephemeris::SolarCurve& curve : c.curves)
        lines.push_back(lineOf(curve.points));
    Builder b(words, worldmap::leastCutCentre(lines, 0));
    b.world();
    solar(b, e, c);
    if (place)
        b.mark(Feature::Place, lonLat(place->latitudeDegrees, place->longitudeDegrees));
    return b.finished();
}

}  // namespace eclipsemap
