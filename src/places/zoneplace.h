// The place a time zone stands for: tzdata's zone1970.tab (and zone.tab for
// the zones it folds into others) gives each zone's principal place in
// ISO 6709 coordinates; the place's name is the zone id's last part.
// Europe/Berlin is Berlin, 52 deg 30' N 13 deg 22' E.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace places {

struct ZonePlace {
    std::string zone;      // Europe/Berlin
    std::string name;      // Berlin
    double latitude = 0;   // degrees, north positive
    double longitude = 0;  // degrees, east positive
    friend bool operator==(const ZonePlace&, const ZonePlace&) = default;
};

// An ISO 6709 position as the tables write it: +DDMM+DDDMM or
// +DDMMSS+DDDMMSS. Nothing for anything else.
struct Coordinates {
    double latitude = 0;
    double longitude = 0;
};
std::optional<Coordinates> parseIso6709(std::string_view text);

// "America/Argentina/Buenos_Aires" -> "Buenos Aires".
std::string placeNameOf(std::string_view zone);

// The place of `zone` in the text of a zone table (lines "codes<TAB>position
// <TAB>zone[<TAB>comment]", # comments); nothing where the table lacks it.
std::optional<ZonePlace> findZonePlace(std::string_view table, std::string_view zone);

// The place of `zone` from the first of the table files that has it.
std::optional<ZonePlace> zonePlaceFromFiles(const std::vector<std::string>& files,
                                            std::string_view zone);

// The system's zone id where the C library reads it: TZ (":Europe/Berlin" or
// "Europe/Berlin", or a path into a zoneinfo directory), else /etc/timezone,
// else the zoneinfo path /etc/localtime links to. Empty when none is found.
// (Windows names its zones otherwise: the window asks Qt for the IANA id.)
std::string systemZoneId();

// The default place: the principal place of the system's zone, from
// /usr/share/zoneinfo's tables, or from `shippedTable` (the table that goes
// with the program, for systems without tzdata).
std::optional<ZonePlace> defaultPlace(std::string_view zone, const std::string& shippedTable = {});

}  // namespace places
