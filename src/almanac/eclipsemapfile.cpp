// The almanac's --eclipse-map DATE [--at LAT LON]: the map of the eclipse
// greatest on that UT day as SVG, its words in English.
#include "almanac/almanac.h"
#include "almanac/arguments.h"
#include "almanac/names.h"
#include "almanac/rows.h"

#include "calendar/calendar.h"
#include "eclipsemap/eclipsemap.h"
#include "ephemeris/eclipses.h"
#include "worldmap/svg.h"

#include <optional>
#include <string>

namespace almanac {

std::optional<std::string> writeEclipseMap(Output& w, const Request& request)
{
    const std::optional<ephemeris::Eclipse> e =
        eclipsemap::eclipseOn(request.year, request.month, request.day);
    const std::int64_t day = calendar::dayNumber(request.day, request.month, request.year);
    const calendar::CivilDate date = calendar::civilDate(day);
    if (!e)
        return "no eclipse is greatest on " + padded(date.year, 4) + "-" + padded(date.month, 2) +
               "-" + padded(date.day, 2) + " (UT)";
    eclipsemap::Words words;
    words.title = std::string(eclipseTitle(e->kind)) + " of " + longDate(date);
    // The description less the title's words ("Greatest at ..."), its
    // contacts on a line of their own.
    const std::string kind(eclipseTitle(e->kind));
    std::string description = eclipseDescription(*e).substr(kind.size() + 2);
    description[0] = 'G';
    const std::size_t contacts = description.find(" Contacts");
    if (contacts != std::string::npos)
        description[contacts] = '\n';
    words.subtitle = description;
    std::optional<ephemeris::Place> place;
    if (request.at) {
        place = request.place;
        const std::string where = degreesText(request.place.latitudeDegrees, "N", "S") + ", " +
                                  degreesText(request.place.longitudeDegrees, "E", "W");
        words.feature = [where](eclipsemap::Feature f) {
            return f == eclipsemap::Feature::Place ? "The place given, " + where : std::string();
        };
    }
    w << worldmap::svgOf(eclipsemap::eclipseMap(*e, words, place));
    return std::nullopt;
}

}  // namespace almanac
