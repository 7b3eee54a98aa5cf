// A desktop's look as a settings tool gives it to every Qt program: Debian's
// qt6ct with its darker colour scheme and Fusion, or a larger desktop font,
// which it sets once the program has started.
#pragma once

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QFontInfo>
#include <QPalette>
#include <QStringList>
#include <QStyleFactory>

namespace testsupport {

// qt6ct's "darker" scheme (/usr/share/qt6ct/colors/darker.conf): one colour
// for each palette role, in the roles' order, active and disabled (inactive
// as active).
inline QPalette darkerPalette()
{
    const QStringList active =
        QStringLiteral(
            "#ffffffff #ff424245 #ff979797 #ff5e5c5b #ff302f2e #ff4a4947 #ffffffff #ffffffff "
            "#ffffffff #ff3d3d3d #ff222020 #ffe7e4e0 #ff12608a #fff9f9f9 #ff0986d3 #ffa70b06 "
            "#ff5c5b5a #ffffffff #ff3f3f36 #ffffffff #80ffffff")
            .split(u' ');
    const QStringList disabled =
        QStringLiteral(
            "#ff808080 #ff424245 #ff979797 #ff5e5c5b #ff302f2e #ff4a4947 #ff808080 #ffffffff "
            "#ff808080 #ff3d3d3d #ff222020 #ffe7e4e0 #ff12608a #ff808080 #ff0986d3 #ffa70b06 "
            "#ff5c5b5a #ffffffff #ff3f3f36 #ffffffff #80ffffff")
            .split(u' ');
    QPalette p;
    for (int role = 0; role < active.size(); ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        p.setColor(QPalette::Active, r, QColor::fromString(active[role]));
        p.setColor(QPalette::Inactive, r, QColor::fromString(active[role]));
        p.setColor(QPalette::Disabled, r, QColor::fromString(disabled[role]));
    }
    return p;
}

// The larger desktop font of the tests: DejaVu Sans at 14 points.
inline QFont largerDesktopFont() { return QFont(QStringLiteral("DejaVu Sans"), 14); }

// The look a run asks for with SELENARIUM_DESKTOP_LOOK: "darker" (the
// scheme above, in Fusion) or "large-font" (the font above), set on the
// application as qt6ct sets it; nothing for any other value.
inline void applyDesktopLook()
{
    const QString look = qEnvironmentVariable("SELENARIUM_DESKTOP_LOOK");
    if (look == QLatin1String("darker")) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(darkerPalette());
    } else if (look == QLatin1String("large-font")) {
        QApplication::setFont(largerDesktopFont());
    }
}

// Whether the application's font is larger than the design's 11 pixels, as
// a desktop's font set after start-up makes it.
inline bool desktopFontIsLarger() { return QFontInfo(QApplication::font()).pixelSize() > 11; }

}  // namespace testsupport
