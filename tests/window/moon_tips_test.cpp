// The days' moonrise and moonset tooltips, in the user's zone and formats.
// The instants were checked against PyEphem 4.1.4 (Observer at 52.5 N,
// 13.3667 E, pressure 0, horizon -0:34): 2026-12-01 11:45:02 set,
// 2026-12-02 11:56:19 set, 2026-12-01 23:26:03 rise, 2026-07-09 22:40:21 rise,
// 2026-07-10 15:42:14 set, all UT.
#include "controls/button.h"
#include "forms/Calunit.h"
#include "calendar/boxes.h"
#include "controls/edit.h"
#include "forms/location.h"
#include "calendar/readout.h"
#include "forms/moontips.h"
#include "places/coordinates.h"
#include "platform/settings.h"
#include "images/selenarium_images.h"
#include "support/window_fixture.h"
#include "support/zone_for.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QDeadlineTimer>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

namespace {

using namespace forms;

using testsupport::at;

TEST(MoonTips, TheZonesPlace)
{
    const auto berlin = platform::zoneSkyPlace("Europe/Berlin");
    ASSERT_TRUE(berlin);
    EXPECT_EQ(berlin->name, QStringLiteral("Berlin"));
    EXPECT_NEAR(static_cast<double>(berlin->place.latitudeDegrees), 52.5, 1e-12);
    const auto sydney = platform::zoneSkyPlace("Australia/Sydney");
    ASSERT_TRUE(sydney);
    EXPECT_EQ(sydney->name, QStringLiteral("Sydney"));
    EXPECT_LT(sydney->place.latitudeDegrees, 0);
    EXPECT_FALSE(platform::zoneSkyPlace("Etc/UTC"));
}

TEST(MoonTips, TheDaysRisesAndSetsInLocalTime)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows's zones are named otherwise";
#endif
    const auto berlin = platform::zoneSkyPlace("Europe/Berlin");
    ASSERT_TRUE(berlin);
    const QTimeZone zone("Europe/Berlin");
    const struct {
        int year, month, day;
        const char* text;
    } cases[] = {
        // The rise at 23:26 UT on the 1st is 00:26 on the 2nd in Berlin: no
        // moonrise on the 1st there.
        {2026, 12, 1, "Moonset 12:45, no moonrise \u2014 \u2068Berlin\u2069"},
        {2026, 12, 2, "Moonrise 00:26, moonset 12:56 \u2014 \u2068Berlin\u2069"},
        // Summer time, two hours ahead of UT.
        {2026, 7, 10, "Moonrise 00:40, moonset 17:42 \u2014 \u2068Berlin\u2069"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dayMoonText(c.day, c.month, c.year, *berlin, QLocale::c(), zone),
                  QString::fromUtf8(c.text))
            << c.year << '-' << c.month << '-' << c.day;
    // The locale's own time format.
    EXPECT_EQ(dayMoonText(2, 12, 2026, *berlin, QLocale(QStringLiteral("en_US")), zone),
              QString::fromUtf8("Moonrise 12:26 AM, moonset 12:56 PM \u2014 \u2068Berlin\u2069"));
}

// The Moon now: its place agrees with PyEphem's (at 18:00 UT altitude 48.20,
// azimuth 117.20; at 06:00 UT altitude -10.61, azimuth 329.55; 21 December
// 2026) and the next rise or set is the day's.
TEST(MoonTips, TheMoonNow)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows's zones are named otherwise";
#endif
    const auto berlin = platform::zoneSkyPlace("Europe/Berlin");
    ASSERT_TRUE(berlin);
    const QTimeZone zone("Europe/Berlin");
    const QLocale gb(QStringLiteral("en_GB"));
    const long double day = 2461395.5L;  // 21 December 2026, 0h UT
    EXPECT_EQ(
        moonNowText(day + 0.75L, *berlin, gb, zone),
        QString::fromUtf8("The Moon from \u2068Berlin\u2069 now: 48\u00b0 up in the east-southeast "
                          "(azimuth 117\u00b0), setting on Tuesday at 06:45"));
    EXPECT_EQ(moonNowText(day + 0.25L, *berlin, gb, zone),
              QString::fromUtf8(
                  "The Moon from \u2068Berlin\u2069 now: below the horizon, 11\u00b0 down in "
                  "the north-northwest (azimuth 330\u00b0), rising at 13:08"));
}

// Just after the Moon rises its centre is still below the geometric
// horizon; the altitude shown is the apparent one, lifted by the air as
// the rising is judged, so it never reads "-1 degrees up". Berlin, 21
// December 2026: the rise at 12:08 UT.
TEST(MoonTips, TheAltitudeAsSeen)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows's zones are named otherwise";
#endif
    const auto berlin = platform::zoneSkyPlace("Europe/Berlin");
    ASSERT_TRUE(berlin);
    const QTimeZone zone("Europe/Berlin");
    const QLocale gb(QStringLiteral("en_GB"));
    const long double risen = 2461395.5L + (12 * 3600 + 9 * 60 + 50) / 86400.0L;
    ASSERT_LT(ephemeris::moonInSky(risen, berlin->place).horizontal.altitude, 0);
    EXPECT_TRUE(
        moonNowText(risen, *berlin, gb, zone)
            .contains(QString::fromUtf8(" now: 0\u00b0 up in the northeast (azimuth 49\u00b0)")))
        << moonNowText(risen, *berlin, gb, zone).toStdString();
    // From the rise to an hour later the number only grows, from 0.
    long prior = 0;
    for (int minute = 0; minute <= 60; ++minute) {
        const QString text = moonNowText(risen + minute / 1440.0L, *berlin, gb, zone);
        const qsizetype colon = text.indexOf(QStringLiteral(": "));
        const long degrees = text.mid(colon + 2, text.indexOf(u'\u00b0') - colon - 2).toLong();
        EXPECT_TRUE(text.contains(QStringLiteral(" up in the "))) << text.toStdString();
        EXPECT_GE(degrees, prior) << text.toStdString();
        prior = degrees;
    }
    EXPECT_GE(prior, 5);
}

// The point of the compass and the azimuth beside it are one number: the
// Moon's azimuth passing 11.2, 11.3 and 11.5 degrees from Berlin.
TEST(MoonTips, TheAzimuthInWordsAndDegrees)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows's zones are named otherwise";
#endif
    const auto berlin = platform::zoneSkyPlace("Europe/Berlin");
    ASSERT_TRUE(berlin);
    const QTimeZone zone("Europe/Berlin");
    const auto azimuth = [&](long double jd) {
        return static_cast<double>(ephemeris::degreesFromRadians(
            ephemeris::moonInSky(jd, berlin->place).horizontal.azimuth));
    };
    // The Moon passes north, under the pole, on the morning of 22 December
    // 2026; its azimuth grows through the small angles after.
    const long double from = 2461396.75L, to = from + 0.25L;
    ASSERT_GT(azimuth(from), 300);
    ASSERT_LT(azimuth(to), 90);
    const struct {
        double degrees;
        const char* said;
    } cases[] = {
        {11.2, "in the north (azimuth 11\u00b0)"},
        {11.3, "in the north (azimuth 11\u00b0)"},
        {11.5, "in the north-northeast (azimuth 12\u00b0)"},
    };
    for (const auto& c : cases) {
        long double a = from, b = to;
        // Past north the azimuth reads small; before it, near 360.
        const auto before = [&](long double jd) {
            const double z = azimuth(jd);
            return z > 180 || z < c.degrees;
        };
        for (int k = 0; k < 60; ++k) {
            const long double mid = (a + b) / 2;
            (before(mid) ? a : b) = mid;
        }
        ASSERT_NEAR(azimuth(b), c.degrees, 1e-6);
        const QString text = moonNowText(b, *berlin, QLocale(QStringLiteral("en_GB")), zone);
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.said)))
            << c.degrees << ": " << text.toStdString();
    }
}

TEST(MoonTips, CompassPoints)
{
    const struct {
        double azimuth;
        const char* point;
    } cases[] = {{0, "north"},
                 // The point of the whole degree a number beside it shows.
                 {11.2, "north"},
                 {11.3, "north"},
                 {11.5, "north-northeast"},
                 {90, "east"},
                 {112.5, "east-southeast"},
                 {180, "south"},
                 {247.5, "west-southwest"},
                 {348.4, "north-northwest"},
                 {348.7, "north"},
                 {359.99, "north"}};
    for (const auto& c : cases)
        EXPECT_EQ(compassPoint(c.azimuth), QString::fromLatin1(c.point)) << c.azimuth;
}

// Angles in degrees apart, 0 to 180.
double apart(double a, double b)
{
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180 ? 360 - d : d;
}

// Where a moon picture is lit, as its pixels show it: the direction from
// the middle of its dark part to the middle of its light, in degrees
// counterclockwise from up (90 lit on the left), as the sky's position
// angles count.
double litSide(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const double cx = image.width() / 2.0, cy = image.height() / 2.0;
    const double r = std::min(cx, cy) - 1.5;
    double lx = 0, ly = 0, light = 0, dx = 0, dy = 0, dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const double px = x + 0.5 - cx, py = y + 0.5 - cy;
            if (px * px + py * py > r * r)
                continue;
            const int grey = qGray(image.pixel(x, y));
            lx += grey * px;
            ly += grey * py;
            light += grey;
            if (grey < 4) {
                dx += px;
                dy += py;
                ++dark;
            }
        }
    const double vx = lx / light - (dark ? dx / dark : 0);
    const double vy = ly / light - (dark ? dy / dark : 0);
    const double degrees = std::atan2(-vx, -vy) * 180 / constants::pi;
    return degrees < 0 ? degrees + 360 : degrees;
}

// From the north the Moon at its transit stands in the south, much as the
// pictures draw it; from the south it stands in the north, upside down.
TEST(MoonTips, TheViewFromThePlaceTurnsThePicture)
{
    const auto berlin = platform::zoneSkyPlace("Europe/Berlin");
    const auto sydney = platform::zoneSkyPlace("Australia/Sydney");
    ASSERT_TRUE(berlin && sydney);
    ephemeris::Lunar lunar;
    for (int day = 1; day <= 28; day += 3) {
        const int picture = calendar::computeReadout(lunar, day, 2, 2027, {}, {}).picture;
        const long double atBerlin = dayViewInstant(day, 2, 2027, *berlin, QTimeZone::utc());
        const long double atSydney = dayViewInstant(day, 2, 2027, *sydney, QTimeZone::utc());
        EXPECT_LT(apart(seenFromPlaceTurn(atBerlin, *berlin, picture), 0), 40) << day;
        EXPECT_LT(apart(seenFromPlaceTurn(atSydney, *sydney, picture), 180), 40) << day;
    }
}

// The picture shown is the day's, from its age at 12:00 UT; turned for the
// place, its lit side stands where the sky's does at the view's instant,
// also where the Moon passes New or Full Moon between the two. In Honolulu,
// ten hours behind UT, the waning crescents of 18 January 2026, 16 May 2026,
// 7 January 2027, 4 June 2027 and 27 December 2027 come before a transit
// after New Moon, and a few gibbous days each year before one after Full.
TEST(MoonTips, TheTurnedPictureIsLitAsTheSkyIs)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows's zones are named otherwise";
#endif
    const auto honolulu = platform::zoneSkyPlace("Pacific/Honolulu");
    ASSERT_TRUE(honolulu);
    const QTimeZone zone("Pacific/Honolulu");
    // Each picture's lit side from its pixels: 2 to 14 on the right, 16 to
    // 28 on the left; New and Full have none.
    double drawn[29] = {};
    for (int n = 2; n <= 28; ++n)
        if (n != 15)
            drawn[n] = litSide(
                selenarium::images::picture(selenarium::images::moonPicturePath(n)).toImage());
    EXPECT_LT(apart(drawn[2], 270), 10);
    EXPECT_LT(apart(drawn[28], 90), 10);
    ephemeris::Lunar lunar;
    for (QDate date(2026, 1, 1); date.year() <= 2027; date = date.addDays(1)) {
        const int picture =
            calendar::computeReadout(lunar, static_cast<std::uint16_t>(date.day()),
                                     static_cast<std::uint16_t>(date.month()),
                                     static_cast<std::uint16_t>(date.year()), {}, {})
                .picture;
        if (picture == 1 || picture == 15)
            continue;
        const long double instant =
            dayViewInstant(date.day(), date.month(), date.year(), *honolulu, zone);
        const double sky = static_cast<double>(ephemeris::degreesFromRadians(
            ephemeris::moonInSky(instant, honolulu->place).litSideFromZenith));
        // The screen turns clockwise, position angles count the other way.
        const double lit = drawn[picture] - seenFromPlaceTurn(instant, *honolulu, picture);
        EXPECT_LT(apart(lit, sky), 12) << date.toString(Qt::ISODate).toStdString() << ", picture "
                                       << picture << ", sky " << sky;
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
    EXPECT_EQ(QToolTip::text(),
              QString::fromUtf8("Moonrise 01:45, moonset 13:07 \u2014 \u2068Berlin\u2069"));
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
    EXPECT_TRUE(QToolTip::text().startsWith(QString::fromUtf8(
        "The Moon from \u2068Berlin\u2069 now: 48\u00b0 up in the east-southeast")))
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
    EXPECT_EQ(form->seenFromPlaceAction->text(), QStringLiteral("As seen from \u2068Berlin\u2069"));
    EXPECT_EQ(form->windowMenu->actions().first(), form->southernViewAction);
    form->southernViewAction->setChecked(true);
    form->seenFromPlaceAction->setChecked(true);
    EXPECT_TRUE(form->seenFromPlace());
    EXPECT_FALSE(form->southernView());
    EXPECT_TRUE(platform::settings().value(platform::keys::seenFromPlace));
    EXPECT_FALSE(platform::settings().value(platform::keys::southernHemisphere));
    EXPECT_EQ(form->Image29->accessibleDescription(),
              QStringLiteral("The Moon on the selected day, as seen from \u2068Berlin\u2069"));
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

// The window turns the picture it shows: in Honolulu on 18 January 2026
// the day's picture is a waning crescent (28), while New Moon comes at
// 09:52 there; the Moon at the day's transit and at 13:00 is a waxing one.
// Its lit side is where the sky's is, for today's view and for another
// day's alike.
class HonoluluView : public testsupport::WindowFixture {
protected:
    void SetUp() override { zone_.emplace("Pacific/Honolulu"); }
    void TearDown() override
    {
        platform::settings().setValue(platform::keys::seenFromPlace, false);
        WindowFixture::TearDown();
        zone_.reset();
    }

private:
    std::optional<testsupport::ZoneFor> zone_;
};

TEST_F(HonoluluView, ThePictureShownIsLitAsTheSkyIs)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows takes its zone from the system, not TZ";
#endif
    for (const bool today : {true, false}) {
        SCOPED_TRACE(today ? "today" : "the day before today");
        make(today ? at(2026, 1, 18, 13, 0) : at(2026, 1, 19, 13, 0));
        activate();
        const auto& place = form->skyPlace();
        ASSERT_TRUE(place);
        ASSERT_EQ(place->name, QStringLiteral("Honolulu"));
        if (!today)
            QTest::mouseClick(form->Calendar1, Qt::LeftButton, {},
                              form->Calendar1->dayRect(18).center());
        ASSERT_EQ(form->Calendar1->model().Day(), 18);
        form->seenFromPlaceAction->setChecked(true);
        const int n = form->model().Image29.picture();
        ASSERT_EQ(n, 28);
        const QDateTime thirteen(QDate(2026, 1, 18), QTime(23, 0), QTimeZone::utc());
        const long double instant =
            today ? thirteen.toMSecsSinceEpoch() / 86400000.0L + 2440587.5L
                  : dayViewInstant(18, 1, 2026, *place, QTimeZone::systemTimeZone());
        const double sky = static_cast<double>(ephemeris::degreesFromRadians(
            ephemeris::moonInSky(instant, place->place).litSideFromZenith));
        // The turned hair-line's few smoothed pixels tell its side to some
        // 20 degrees; the other side is half a turn away.
        EXPECT_LT(apart(litSide(form->picture(n).toImage()), sky), 30) << "sky " << sky;
    }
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
    LocationDialog dialog(form->skyPlace(), platform::zoneSkyPlace("Europe/Berlin"), form);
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
    EXPECT_TRUE(form->dayTip(3).endsWith(QStringLiteral(" \u2014 \u2068Hobart\u2069")));
    EXPECT_EQ(form->seenFromPlaceAction->text(), QStringLiteral("As seen from \u2068Hobart\u2069"));
    EXPECT_TRUE(form->seenFromPlaceAction->isVisible());
    form->setSkyPlace(std::nullopt);
    EXPECT_TRUE(form->dayTip(3).isEmpty());
    EXPECT_FALSE(form->seenFromPlaceAction->isVisible());
}

// A place's name is shown as text in every sentence it is put into: a
// right-to-left name isolated, so that the sentence around it keeps its
// order; markup and shortcut marks as the letters they are.
TEST_F(DayTips, NamesAreShownAsTheyAreWrittenInEverySentence)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows takes its zone from the system, not TZ";
#endif
    make(at(2026, 12, 21, 19, 0));
    activate();
    // What a tooltip shows of `tip`: Qt takes a text that looks like markup for it.
    const auto shown = [](const QString& tip) {
        if (!Qt::mightBeRichText(tip))
            return tip;
        QTextDocument document;
        document.setHtml(tip);
        return document.toPlainText();
    };
    int shot = 0;
    const auto tipOf = [&shot](QWidget* widget, QPoint at) {
        QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &help);
        const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
        if (const QString dir = qEnvironmentVariable("SELENARIUM_KEEP_SHOTS"); !dir.isEmpty())
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->inherits("QTipLabel") && w->isVisible())
                    w->grab().save(dir + QStringLiteral("/name-tip-%1.png").arg(++shot));
        QToolTip::hideText();
        return text;
    };
    const char* const names[] = {
        "\xd7\x99\xd7\xa8\xd7\x95\xd7\xa9\xd7\x9c\xd7\x99\xd7\x9d",  // Jerusalem in Hebrew
        "\xd8\xa7\xd9\x84\xd9\x82\xd8\xaf\xd8\xb3 2",                // in Arabic, a digit after it
        "<b>Fish</b> & Chips",
        "AT&lt;T",
    };
    for (const char* written : names) {
        const QString name = QString::fromUtf8(written);
        SCOPED_TRACE(written);
        form->setSkyPlace(SkyPlace{name, {31.78L, 35.22L, 0}});
        const QString isolated = u'\u2068' + name + u'\u2069';
        EXPECT_TRUE(form->dayTip(3).endsWith(QStringLiteral(" \u2014 ") + isolated))
            << form->dayTip(3).toStdString();
        EXPECT_TRUE(form->pictureTip().startsWith(QStringLiteral("The Moon from ") + isolated +
                                                  QStringLiteral(" now: ")))
            << form->pictureTip().toStdString();
        EXPECT_EQ(shown(tipOf(form->Calendar1, form->Calendar1->dayRect(3).center())),
                  form->dayTip(3));
        EXPECT_EQ(shown(tipOf(form->Image29, QPoint(10, 10))), form->pictureToolTip());
        EXPECT_EQ(form->seenFromPlaceAction->text(),
                  QStringLiteral("As seen from \u2068%1\u2069")
                      .arg(QString(name).replace(u'&', QStringLiteral("&&"))));
    }
}

// The Location dialog refuses a name that would lay text out rather than
// be shown (controls, line breaks, changes of direction), or one too long
// for any place; the store would not keep it either.
TEST_F(DayTips, TheDialogRefusesNamesThatAreNoPlacesNames)
{
    make(at(2026, 12, 2));
    const QString longest(platform::maxPlaceNameLength, u'a');
    const struct {
        const char16_t* name;
        const char* told;  // null: taken
    } cases[] = {
        {u"Foo\nBar", "control characters"},
        {u"Foo\tBar", "control characters"},
        {u"Foo\x1b[31mBar", "control characters"},
        {u"Foo\x07", "control characters"},
        {u"Foo\x7f", "control characters"},
        {u"Foo\x85"
         "Bar",
         "control characters"},  // next line, a C1 control
        {u"Foo\u2028"
         "Bar",
         "control characters"},  // line separator
        {u"Foo\u202e"
         "Bar",
         "control characters"},  // right-to-left override
        {u"Foo\u202a"
         "Bar",
         "control characters"},  // left-to-right embedding
        {u"Foo\u2067"
         "Bar",
         "control characters"},                // right-to-left isolate
        {u"Foo\u2069", "control characters"},  // pop directional isolate
        {u"   ", "Give the place a name."},
        {u"Tel Aviv-Yafo", nullptr},
        {u"\u05ea\u05dc \u05d0\u05d1\u05d9\u05d1", nullptr},
        {u"St. John's, \"NL\" & <Canada>", nullptr},
        {u"Foo\u200f"
         "Bar",
         nullptr},  // a right-to-left mark is a letter's, not a control
    };
    const auto tried = [this](const QString& name) {
        LocationDialog dialog(std::nullopt, std::nullopt, form);
        dialog.nameEdit->setText(name);
        dialog.latitudeEdit->setText(QStringLiteral("32.08"));
        dialog.longitudeEdit->setText(QStringLiteral("34.78"));
        const bool taken = dialog.check();
        EXPECT_EQ(dialog.message->isHidden(), taken);
        EXPECT_EQ(dialog.place().has_value(), taken);
        return taken ? QString() : dialog.message->text();
    };
    for (const auto& c : cases) {
        const QString name = QString::fromUtf16(c.name);
        SCOPED_TRACE(name.toStdString());
        const QString told = tried(name);
        if (c.told) {
            EXPECT_TRUE(told.contains(QLatin1String(c.told))) << told.toStdString();
        } else {
            EXPECT_EQ(told, QString());
        }
    }
    EXPECT_EQ(tried(longest), QString());
    EXPECT_TRUE(tried(longest + u'a').contains(QStringLiteral("at most 256 characters")));
}

// The Location… dialog is as large as its contents, centred over the window
// it belongs to, and offers no maximising; a message makes it taller, never
// wider, whatever its length.
TEST_F(DayTips, TheLocationDialogHasTheSizeOfItsContents)
{
    make(at(2026, 12, 2));
    activate();
    LocationDialog dialog(std::nullopt, std::nullopt, form);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_EQ(dialog.size(), dialog.minimumSize());
    const QPoint offCentre = dialog.frameGeometry().center() - form->frameGeometry().center();
    EXPECT_LE(offCentre.manhattanLength(), 2) << offCentre.x() << ", " << offCentre.y();
    const QSize alone = dialog.size();
    dialog.nameEdit->setText(QStringLiteral("Hobart"));
    // A long paste: a label's own width for it is more than the fields'.
    dialog.latitudeEdit->setText(QStringLiteral("forty-two degrees south ").repeated(16));
    EXPECT_FALSE(dialog.check());
    QApplication::processEvents();
    EXPECT_EQ(dialog.width(), alone.width());
    EXPECT_GT(dialog.height(), alone.height());
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_GE(dialog.message->height(), dialog.message->heightForWidth(dialog.message->width()));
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
    ASSERT_TRUE(hobartTip.endsWith(QStringLiteral(" \u2014 \u2068Hobart\u2069")));

    // The next window starts at Hobart, with the same tips to the minute.
    make(at(2026, 12, 2));
    activate();
    ASSERT_TRUE(form->skyPlace());
    EXPECT_EQ(form->skyPlace()->name, QStringLiteral("Hobart"));
    EXPECT_EQ(form->dayTip(3), hobartTip);
    EXPECT_EQ(form->seenFromPlaceAction->text(), QStringLiteral("As seen from \u2068Hobart\u2069"));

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
