#include "platform/skyplace.h"

#include "places/zoneplace.h"

#include <QCoreApplication>
#include <QTimeZone>

namespace platform {

std::optional<SkyPlace> zoneSkyPlace(const QByteArray& zoneId)
{
    const QString shipped =
        QCoreApplication::instance()
            ? QCoreApplication::applicationDirPath() + QStringLiteral("/zoneinfo/zone1970.tab")
            : QString();
    auto found = places::defaultPlace(zoneId.toStdString(), shipped.toStdString());
    if (!found && QCoreApplication::instance())
        found = places::zonePlaceFromFiles(
            {(QCoreApplication::applicationDirPath() + QStringLiteral("/zoneinfo/zone.tab"))
                 .toStdString()},
            zoneId.toStdString());
    if (!found)
        return std::nullopt;
    return SkyPlace{QString::fromStdString(found->name), {found->latitude, found->longitude, 0}};
}

std::optional<SkyPlace> defaultSkyPlace() { return zoneSkyPlace(QTimeZone::systemTimeZoneId()); }

}  // namespace platform
