// The days' moonrise and moonset tooltips, in the user's zone and formats.
// The instants were checked against PyEphem 4.1.4 (Observer at 52.5 N,
// 13.3667 E, pressure 0, horizon -0:34): 2026-12-01 11:45:02 set,
// 2026-12-02 11:56:19 set, 2026-12-01 23:26:03 rise, 2026-07-09 22:40:21 rise,
// 2026-07-10 15:42:14 set, all UT.
#include "controls/button.h"
#include "Calunit.h"
#include "calendar/boxes.h"
#include "controls/edit.h"
#include "location.h"
#include "moontips.h"
#include "places/coordinates.h"
#include "platform/settings.h"
#include "support/window_fixture.h"
#include "support/zone_for.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QDeadlineTimer>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

namespace {

using testsupport::at;

TEST(MoonTips, TheZonesPlace)
{
    const auto berlin = zoneSkyPlace("Europe/Berlin");
    ASSERT_TRUE(berlin);
    EXPECT_EQ(berlin->name, QStringLiteral("Berlin"));
    EXPECT_NEAR(static_cast<double>(ephemeris::degreesFromRadians(berlin->place.latitude)), 52.5,
                1e-12);
    const auto sydney = zoneSkyPlace("Australia/Sydney");
    ASSERT_TRUE(sydney);
    EXPECT_EQ(sydney->name, QStringLiteral("Sydney"));
    EXPECT_LT(sydney->place.latitude, 0);
    EXPECT_FALSE(zoneSkyPlace("Etc/UTC"));
}

TEST(MoonTips, TheDaysRisesAndSetsInLocalTime)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows's zones are named otherwise";
#endif
    const auto berlin = zoneSkyPlace("Europe/Berlin");
    ASSERT_TRUE(berlin);
    const QTimeZone zone("Europe/Berlin");
    const struct {
        int year, month, day;
        const char* text;
    } cases[] = {
        // The rise at 23:26 UT on the 1st is 00:26 on the 2nd in Berlin: no
        // moonrise on the 1st there.
        {2026, 12, 1, "Moonset 12:45, no moonrise \u2014 Berlin"},
        {2026, 12, 2, "Moonrise 00:26, moonset 12:56 \u2014 Berlin"},
        // Summer time, two hours ahead of UT.
        {2026, 7, 10, "Moonrise 00:40, moonset 17:42 \u2014 Berlin"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dayMoonText(c.day, c.month, c.year, *berlin, QLocale::c(), zone),
                  QString::fromUtf8(c.text))
            << c.year << '-' << c.month << '-' << c.day;
    // The locale's own time format.
    EXPECT_EQ(dayMoonText(2, 12, 2026, *berlin, QLocale(QStringLiteral("en_US")), zone),
              QString::fromUtf8("Moonrise 12:26 AM, moonset 12:56 PM \u2014 Berlin"));
}

// The Moon now: its place agrees with PyEphem's (at 18:00 UT altitude 48.20,
// azimuth 117.20; at 06:00 UT altitude -10.61, azimuth 329.55; 21 December
// 2026) and the next rise or set is the day's.
TEST(MoonTips, TheMoonNow)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows's zones are named otherwise";
#endif
    const auto berlin = zoneSkyPlace("Europe/Berlin");
    ASSERT_TRUE(berlin);
    const QTimeZone zone("Europe/Berlin");
    const QLocale gb(QStringLiteral("en_GB"));
    const long double day = 2461395.5L;  // 21 December 2026, 0h UT
    EXPECT_EQ(moonNowText(day + 0.75L, *berlin, gb, zone),
              QString::fromUtf8("The Moon from Berlin now: 48\u00b0 up in the east-southeast "
                                "(azimuth 117\u00b0), setting on Tuesday at 06:45"));
    EXPECT_EQ(moonNowText(day + 0.25L, *berlin, gb, zone),
              QString::fromUtf8("The Moon from Berlin now: below the horizon, 11\u00b0 down in "
                                "the north-northwest (azimuth 330\u00b0), rising at 13:08"));
}

TEST(MoonTips, CompassPoints)
{
    const struct {
        double azimuth;
        const char* point;
    } cases[] = {{0, "north"},
                 {11.2, "north"},
                 {11.3, "north-northeast"},
                 {90, "east"},
                 {112.5, "east-southeast"},
                 {180, "south"},
                 {247.5, "west-southwest"},
                 {348.7, "north-northwest"},
                 {348.8, "north"},
                 {359.99, "north"}};
    for (const auto& c : cases)
        EXPECT_EQ(compassPoint(c.azimuth), QString::fromLatin1(c.point)) << c.azimuth;
}

// From the north the Moon at its transit stands in the south, much as the
// pictures draw it; from the south it stands in the north, upside down.
TEST(MoonTips, TheViewFromThePlaceTurnsThePicture)
{
    const auto berlin = zoneSkyPlace("Europe/Berlin");
    const auto sydney = zoneSkyPlace("Australia/Sydney");
    ASSERT_TRUE(berlin && sydney);
    const auto apart = [](double a, double b) {
        const double d = std::fmod(std::fabs(a - b), 360.0);
        return d > 180 ? 360 - d : d;
    };
    for (int day = 1; day <= 28; day += 3) {
        const long double atBerlin = dayViewInstant(day, 2, 2027, *berlin, QTimeZone::utc());
        const long double atSydney = dayViewInstant(day, 2, 2027, *sydney, QTimeZone::utc());
        EXPECT_LT(apart(seenFromPlaceTurn(atBerlin, *berlin), 0), 40) << day;
        EXPECT_LT(apart(seenFromPlaceTurn(atSydney, *sydney), 180), 40) << day;
    }
}

// Every day tip in Berlin's time, for the length of a test.
class DayTips : public testsupport::WindowFixture {
protected:
    void SetUp() override { zone_.emplace("Europe/Berlin"); }
    void TearDown() override
    {
        WindowFixture::TearDown();
        zone_.reset();
    }

private:
    std::optional<testsupport::ZoneFor> zone_;
};

// Hovering a day shows its tip; a screen reader gets it as the description
// of the days not selected.
TEST_F(DayTips, TheTipIsShownAndDescribed)
{
    make(at(2026, 12, 2));
    activate();
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows takes its zone from the system, not TZ";
#endif
    const auto& place = form->skyPlace();
    ASSERT_TRUE(place);
    const QRect cell = form->Calendar1->dayRect(3);
    QHelpEvent help(QEvent::ToolTip, cell.center(), form->Calendar1->mapToGlobal(cell.center()));
    QApplication::sendEvent(form->Calendar1, &help);
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QString::fromUtf8("Moonrise 01:45, moonset 13:07 \u2014 Berlin"));
    QToolTip::hideText();
    // Hidden once the event loop has run, within a generous deadline.
    QDeadlineTimer deadline(10000);
    while (QToolTip::isVisible() && !deadline.hasExpired())
        QTest::qWait(10);
    ASSERT_FALSE(QToolTip::isVisible());
    // A screen reader reads it with the day (the 3rd is not selected).
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(form->Calendar1);
    ASSERT_TRUE(grid);
    bool described = false;
    for (int i = 0; i < grid->childCount(); ++i) {
        QAccessibleInterface* cell = grid->child(i);
        if (cell && cell->text(QAccessible::Value) == QStringLiteral("3"))
            described = cell->text(QAccessible::Description) == form->dayTip(3);
    }
    EXPECT_TRUE(described);
    // The header has none.
    const QRect header = form->Calendar1->cellRect(0, 0);
    QHelpEvent onHeader(QEvent::ToolTip, header.center(),
                        form->Calendar1->mapToGlobal(header.center()));
    QApplication::sendEvent(form->Calendar1, &onHeader);
    EXPECT_FALSE(QToolTip::isVisible());
}

// The picture's tooltip is the Moon at the window's clock, in local time.
TEST_F(DayTips, ThePictureTellsTheMoonNow)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows takes its zone from the system, not TZ";
#endif
    make(at(2026, 12, 21, 19, 0));  // 18:00 UT
    activate();
    QHelpEvent help(QEvent::ToolTip, QPoint(10, 10), form->Image29->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(form->Image29, &help);
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_TRUE(QToolTip::text().startsWith(
        QString::fromUtf8("The Moon from Berlin now: 48\u00b0 up in the east-southeast")))
        << QToolTip::text().toStdString();
    // It ends by saying where the window's menu is, and a screen reader is told the same.
    EXPECT_TRUE(QToolTip::text().endsWith(QStringLiteral(
        "\nRight-click or Shift+F10: the place, the views, the panel and reminders")))
        << QToolTip::text().toStdString();
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(form->Image29);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->text(QAccessible::Description), QToolTip::text());
}

// The menu offers the view from the zone's place, exclusive with the
// southern one; the choice is kept and turns the picture.
TEST_F(DayTips, TheViewFromThePlaceIsOfferedAndKept)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows takes its zone from the system, not TZ";
#endif
    make(at(2027, 2, 10, 12, 0));
    activate();
    ASSERT_TRUE(form->seenFromPlaceAction);
    EXPECT_EQ(form->seenFromPlaceAction->text(), QStringLiteral("As seen from Berlin"));
    EXPECT_EQ(form->windowMenu->actions().first(), form->southernViewAction);
    form->southernViewAction->setChecked(true);
    form->seenFromPlaceAction->setChecked(true);
    EXPECT_TRUE(form->seenFromPlace());
    EXPECT_FALSE(form->southernView());
    EXPECT_TRUE(platform::settings().value(platform::keys::seenFromPlace));
    EXPECT_FALSE(platform::settings().value(platform::keys::southernHemisphere));
    EXPECT_EQ(form->Image29->accessibleDescription(),
              QStringLiteral("The Moon on the selected day, as seen from Berlin"));
    const int n = form->model().Image29.picture();
    ASSERT_GE(n, 1);
    const QImage plain = form->Image[n - 1]->pixmap().toImage();
    const QImage turned = form->picture(n).toImage();
    EXPECT_EQ(turned.size(), plain.size());
    if (form->viewTurn() != 0) {
        EXPECT_NE(turned, plain);
    }
    form->southernViewAction->setChecked(true);
    EXPECT_FALSE(form->seenFromPlace());
    EXPECT_FALSE(platform::settings().value(platform::keys::seenFromPlace));
}

// The Location… dialog checks what is typed and tells what is wrong; the
// place it gives is the one the tips and the view use.
TEST_F(DayTips, ALocationOfOnesOwn)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows takes its zone from the system, not TZ";
#endif
    make(at(2026, 12, 2));
    activate();
    ASSERT_TRUE(form->locationAction);
    EXPECT_EQ(form->locationAction->text(), QString::fromUtf8("Location\u2026"));
    LocationDialog dialog(form->skyPlace(), zoneSkyPlace("Europe/Berlin"), form);
    EXPECT_EQ(dialog.nameEdit->text(), QStringLiteral("Berlin"));
    EXPECT_EQ(dialog.latitudeEdit->text(), QString::fromUtf8("52\u00b030\u2032N"));
    dialog.latitudeEdit->setText(QStringLiteral("95 N"));
    EXPECT_FALSE(dialog.check());
    EXPECT_FALSE(dialog.message->isHidden());
    EXPECT_TRUE(dialog.message->text().contains(QStringLiteral("between 90")));
    EXPECT_FALSE(dialog.place());
    // The field in error is described by the message, which reads as text
    // (4.5:1) on the dialog in a light palette and in a dark one.
    EXPECT_EQ(dialog.latitudeEdit->accessibleDescription(), dialog.message->text());
    for (const QColor ground : {QColor(0xef, 0xef, 0xef), QColor(0x22, 0x20, 0x20)}) {
        QPalette pal = dialog.palette();
        pal.setColor(QPalette::Window, ground);
        dialog.setPalette(pal);
        const QColor ink = dialog.message->palette().color(QPalette::WindowText);
        EXPECT_GE(controls::contrastRatio(ink, ground), 4.5) << ground.name().toStdString();
    }
    EXPECT_EQ(LocationDialog::messageColour(QColor(0xef, 0xef, 0xef)), QColor(0xb0, 0, 0))
        << "the designed red where it reads";
    dialog.nameEdit->setText(QStringLiteral("Hobart"));
    dialog.latitudeEdit->setText(QStringLiteral("42 53 S"));
    dialog.longitudeEdit->setText(QStringLiteral("147.33"));
    ASSERT_TRUE(dialog.check());
    EXPECT_TRUE(dialog.message->isHidden());
    EXPECT_TRUE(dialog.latitudeEdit->accessibleDescription().isEmpty());
    form->setSkyPlace(dialog.place());
    EXPECT_TRUE(form->dayTip(3).endsWith(QStringLiteral(" \u2014 Hobart")));
    EXPECT_EQ(form->seenFromPlaceAction->text(), QStringLiteral("As seen from Hobart"));
    EXPECT_TRUE(form->seenFromPlaceAction->isVisible());
    form->setSkyPlace(std::nullopt);
    EXPECT_TRUE(form->dayTip(3).isEmpty());
    EXPECT_FALSE(form->seenFromPlaceAction->isVisible());
}

// A place of one's own is kept in the store and is the next window's; the
// time zone's place, chosen again, is kept as no place of one's own.
TEST_F(DayTips, ALocationIsKeptAcrossRuns)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows takes its zone from the system, not TZ";
#endif
    platform::Settings& store = platform::settings();
    // The store is the whole run's: whatever happens here, the later tests
    // start at the time zone's place.
    struct Forget {
        platform::Settings& store;
        ~Forget() { store.setValue(platform::keys::placeName, QString()); }
    } forget{store};
    const auto throughTheDialog = [this](const std::function<void(LocationDialog&)>& fillIn) {
        bool seen = false;
        QTimer::singleShot(0, form, [&] {
            auto* dialog = qobject_cast<LocationDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            seen = true;
            fillIn(*dialog);
            dialog->accept();
            if (dialog->isVisible())
                dialog->reject();
        });
        form->locationAction->trigger();
        EXPECT_TRUE(seen);
    };
    make(at(2026, 12, 2));
    activate();
    throughTheDialog([](LocationDialog& d) {
        d.nameEdit->setText(QStringLiteral("Hobart"));
        d.latitudeEdit->setText(QStringLiteral("42 53 S"));
        d.longitudeEdit->setText(QStringLiteral("147.33"));
    });
    ASSERT_TRUE(store.waitForSaves());
    const platform::Settings onDisk(store.location());
    EXPECT_EQ(onDisk.value(platform::keys::placeName), QStringLiteral("Hobart"));
    EXPECT_EQ(onDisk.value(platform::keys::placeLatitude),
              places::parseLatitude("42 53 S").degrees.value_or(0));
    EXPECT_EQ(onDisk.value(platform::keys::placeLongitude), 147.33);
    const QString hobartTip = form->dayTip(3);
    ASSERT_TRUE(hobartTip.endsWith(QStringLiteral(" \u2014 Hobart")));

    // The next window starts at Hobart, with the same tips to the minute.
    make(at(2026, 12, 2));
    activate();
    ASSERT_TRUE(form->skyPlace());
    EXPECT_EQ(form->skyPlace()->name, QStringLiteral("Hobart"));
    EXPECT_EQ(form->dayTip(3), hobartTip);
    EXPECT_EQ(form->seenFromPlaceAction->text(), QStringLiteral("As seen from Hobart"));

    throughTheDialog([](LocationDialog& d) {
        const QList<QPushButton*> buttons = d.findChildren<QPushButton*>();
        const auto zone = std::find_if(buttons.begin(), buttons.end(), [](QPushButton* b) {
            return b->text() == QStringLiteral("&Use my time zone's place");
        });
        ASSERT_NE(zone, buttons.end());
        (*zone)->click();
    });
    ASSERT_TRUE(store.waitForSaves());
    EXPECT_EQ(platform::Settings(store.location()).value(platform::keys::placeName), QString());
    make(at(2026, 12, 2));
    activate();
    ASSERT_TRUE(form->skyPlace());
    EXPECT_EQ(form->skyPlace()->name, QStringLiteral("Berlin"));
}

// The phase boxes' days in UT (the default, the texts as they were) or in
// local time, chosen from the boxes' menu and kept: in New York the Full
// Moon of 24 December 2026, 01:28 UT, is on the 23rd.
TEST_F(DayTips, PhaseDaysInLocalTime)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows takes its zone from the system, not TZ";
#endif
    qputenv("TZ", "America/New_York");
    platform::Settings& store = platform::settings();
    struct Forget {
        platform::Settings& store;
        ~Forget() { store.setValue(platform::keys::phaseDaysLocal, false); }
    } forget{store};
    make(at(2026, 12, 2));
    activate();
    ASSERT_TRUE(form->daysInUTAction && form->daysInLocalTimeAction);
    EXPECT_EQ(form->Fulledit->actions(),
              (QList<QAction*>{form->daysInUTAction, form->daysInLocalTimeAction}));
    EXPECT_TRUE(form->daysInUTAction->isChecked());
    EXPECT_EQ(form->Fulledit->text(), QStringLiteral("24"));
    const QString utLabel = form->Label7->text();

    form->daysInLocalTimeAction->trigger();
    EXPECT_TRUE(form->localDays());
    EXPECT_FALSE(form->daysInUTAction->isChecked());
    EXPECT_EQ(form->Fulledit->text(), QStringLiteral("23"));
    EXPECT_TRUE(store.value(platform::keys::phaseDaysLocal));
    const QString tip = static_cast<controls::DetailedEdit*>(form->Fulledit)->detail();
    EXPECT_TRUE(tip.contains(QStringLiteral("23 December 2026, 20:28"))) << tip.toStdString();
    EXPECT_FALSE(tip.contains(QStringLiteral("The box reads")));

    // The next month's boxes follow, and the next window starts so.
    QTest::mouseClick(form->Monthupdown, Qt::LeftButton, {}, form->Monthupdown->upRect().center());
    const int year = form->Calendar1->model().Year(), month = form->Calendar1->model().Month();
    ASSERT_NE(month, 12);
    const auto newYork = [](std::int64_t) { return -5 * 60; };
    const std::pair<ephemeris::PhaseKind, models::EditModel*> boxes[] = {
        {ephemeris::NewMoon, &form->model().Newedit},
        {ephemeris::FirstQuarter, &form->model().Firstquarteredit},
        {ephemeris::FullMoon, &form->model().Fulledit},
        {ephemeris::LastQuarter, &form->model().Lastquarteredit}};
    for (const auto& [kind, box] : boxes) {
        const int day = calendar::localBoxDay(kind, year, month, newYork);
        EXPECT_EQ(box->Text(), day == 0 ? std::string("None") : std::to_string(day));
    }
    make(at(2026, 12, 2));
    activate();
    EXPECT_TRUE(form->daysInLocalTimeAction->isChecked());
    EXPECT_EQ(form->Fulledit->text(), QStringLiteral("23"));

    form->daysInUTAction->trigger();
    EXPECT_EQ(form->Fulledit->text(), QStringLiteral("24"));
    EXPECT_EQ(form->Label7->text(), utLabel);
    EXPECT_FALSE(store.value(platform::keys::phaseDaysLocal));
}

}  // namespace
