// The place the user's Moon is seen from, as the user knows it: its name and
// where it is; and the place the system's time zone stands for.
#pragma once

#include "ephemeris/sky.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

struct SkyPlace {
    QString name;  // "Berlin"
    ephemeris::Place place;
    friend bool operator==(const SkyPlace&, const SkyPlace&) = default;
};

// The principal place of the time zone `zoneId` (an IANA id), from tzdata's
// tables, or from the copy that goes with the program where the system has
// none; nothing for a zone without a place (UTC).
std::optional<SkyPlace> zoneSkyPlace(const QByteArray& zoneId);

// zoneSkyPlace of the system's zone (on Windows Qt maps its own zone names
// to IANA ids).
std::optional<SkyPlace> defaultSkyPlace();

}  // namespace platform
