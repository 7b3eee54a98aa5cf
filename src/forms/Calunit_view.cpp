// The main window's picture and its menu: the Moon turned for the southern
// hemisphere's view or as the user's place sees it, today's by the clock.
#include "forms/Calunit.h"

#include "forms/eclipsemapwindow.h"
#include "forms/printyear.h"

#include "controls/keyboard.h"
#include "eclipsemap/eclipsemap.h"
#include "platform/modal.h"
#include "platform/clock.h"
#include "platform/settings.h"
#include "platform/usertext.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace forms {

void TForm1::buildWindowMenu()
{
    // The window's menu: the picture, like the window's other controls
    // without a menu of their own, leaves a right-click to the window.
    windowMenu = new QMenu(this);
    windowMenu->setObjectName(QStringLiteral("windowMenu"));
    windowMenu->setLayoutDirection(QGuiApplication::layoutDirection());
    controls::reachDisabledEntries(windowMenu);
    controls::giveMenuMnemonics(windowMenu);
    //: Check item of the moon picture's context menu: the picture turned as seen from the south
    southernViewAction = new QAction(tr("Southern hemisphere view"), this);
    southernViewAction->setCheckable(true);
    windowMenu->addAction(southernViewAction);
    Image29->installEventFilter(this);
    Image29->setFocusPolicy(Qt::TabFocus);
    // Told what the tooltip shows; without a place, which view it is.
    Image29->setDetail([this] {
        return pictureTip().isEmpty() ? Image29->accessibleDescription() + u'\n' + pictureToolTip()
                                      : pictureToolTip();
    });
    setSouthernView(platform::settings().value(platform::keys::southernHemisphere));
    connect(southernViewAction, &QAction::toggled, this, [this](bool southern) {
        setSouthernView(southern);
        platform::settings().setValue(platform::keys::southernHemisphere, southern);
    });
    // The view from the place, offered where there is one.
    seenFromPlaceAction = new QAction(this);
    seenFromPlaceAction->setCheckable(true);
    windowMenu->addAction(seenFromPlaceAction);
    nameViewFromPlace();
    if (skyPlace())
        setSeenFromPlace(platform::settings().value(platform::keys::seenFromPlace));
    connect(seenFromPlaceAction, &QAction::toggled, this, [this](bool seen) {
        setSeenFromPlace(seen);
        platform::settings().setValue(platform::keys::seenFromPlace, seen);
        if (seen && southern_) {
            setSouthernView(false);
            platform::settings().setValue(platform::keys::southernHemisphere, false);
        }
    });
    connect(southernViewAction, &QAction::toggled, this, [this](bool southern) {
        if (southern && seenFromPlace_) {
            setSeenFromPlace(false);
            platform::settings().setValue(platform::keys::seenFromPlace, false);
        }
    });
    //: Item of the moon picture's context menu that opens the dialog of the user's place
    locationAction = new QAction(tr("Location\u2026"), this);
    windowMenu->addAction(locationAction);
    connect(locationAction, &QAction::triggered, this, [this] { openLocation(); });
    //: Item of the window's menu that opens the dialog saving the year's page of the Moon
    printYearAction = new QAction(tr("Print the year\u2026"), this);
    windowMenu->addAction(printYearAction);
    connect(printYearAction, &QAction::triggered, this, [this] { openPrintYear(*this); });
    //: Item of a day's context menu, on a day with an eclipse: opens the map of the eclipse
    eclipseMapAction = new QAction(tr("Eclipse map\u2026"), this);
    connect(eclipseMapAction, &QAction::triggered, this, [this] {
        if (const std::optional<ephemeris::Eclipse> e = eclipsemap::eclipseOn(
                Calendar1->model().Year(), Calendar1->model().Month(), eclipseMapDay_)) {
            EclipseMapDialog dialog(*e, locale_.locale(), skyPlace(), this);
            platform::execModal(dialog);
        }
    });
}

QPixmap TForm1::picture(int n) const
{
    if (n < 1 || n > 28)
        return {};
    const QPixmap& stored = Image[n - 1]->pixmap();
    if (seenFromPlace_ && !southern_) {
        const double turn = viewTurn();
        if (turn != turnedAt_) {
            turned_ = {};
            turnedAt_ = turn;
        }
        QPixmap& out = turned_[static_cast<std::size_t>(n - 1)];
        if (out.isNull()) {
            // Only the disc and the sky just around it turn; the picture's
            // corners and frame stay where they are.
            out = stored.copy();
            QPainter painter(&out);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            const QSizeF size = stored.deviceIndependentSize();
            const qreal radius = std::min(size.width(), size.height()) / 2 - 2;
            QPainterPath disc;
            disc.addEllipse(QPointF(size.width() / 2, size.height() / 2), radius, radius);
            painter.setClipPath(disc);
            painter.translate(size.width() / 2, size.height() / 2);
            painter.rotate(turn);
            painter.translate(-size.width() / 2, -size.height() / 2);
            painter.drawPixmap(0, 0, stored);
        }
        return out;
    }
    return southern_ ? stored.transformed(QTransform().rotate(180)) : stored;
}

double TForm1::viewTurn() const
{
    const auto& place = skyPlace();
    if (!place)
        return 0;
    const runtime::DateTime now = clock_();
    const runtime::Date selected = Calendar1->model().date();
    const bool today = now.date == selected;
    const int shown = model_.Image29.picture();
    const TurnKey key{selected, today ? now.hour * 60 + now.minute : -1, shown};
    if (turnKey_ == key)
        return turn_;
    long double jdUT;
    if (today) {
        const QDateTime local(QDate(now.date.year, now.date.month, now.date.day),
                              QTime(now.hour, now.minute), QTimeZone::systemTimeZone());
        jdUT = platform::julianDateOf(local);
    } else {
        jdUT = dayViewInstant(selected.day, selected.month, selected.year, *place,
                              QTimeZone::systemTimeZone());
    }
    turnKey_ = key;
    // To the whole degree: a turn that changes by less leaves the picture as it is.
    turn_ = std::round(seenFromPlaceTurn(jdUT, *place, shown));
    return turn_;
}

void TForm1::refreshTurn()
{
    if (seenFromPlace_ && !southern_ && viewTurn() != turnedAt_)
        Image29->sourceChanged();
}

void TForm1::setSeenFromPlace(bool seen)
{
    seenFromPlace_ = seen;
    if (seenFromPlaceAction)
        seenFromPlaceAction->setChecked(seen);
    describePicture();
    Image29->sourceChanged();
}

void TForm1::setSouthernView(bool southern)
{
    southern_ = southern;
    southernViewAction->setChecked(southern);
    describePicture();
    Image29->sourceChanged();
}

void TForm1::describePicture()
{
    if (seenFromPlace_ && !southern_ && skyPlace()) {
        //: %1 is the place's name
        Image29->setAccessibleDescription(tr("The Moon on the selected day, as seen from %1")
                                              .arg(platform::isolated(skyPlace()->name)));
        return;
    }
    Image29->setAccessibleDescription(
        southern_ ? tr("The Moon on the selected day, as seen from the southern hemisphere")
                  : tr("The Moon on the selected day, as seen from the northern hemisphere"));
}

void TForm1::nameViewFromPlace()
{
    const auto& place = skyPlace();
    //: Check item of the moon picture's context menu: the picture turned as the Moon stands
    //: in the sky of the place %1 (Berlin)
    seenFromPlaceAction->setText(
        place ? tr("As seen from %1").arg(platform::isolated(place->name, platform::Within::Label))
              : QString());
    seenFromPlaceAction->setVisible(place.has_value());
}

}  // namespace forms
