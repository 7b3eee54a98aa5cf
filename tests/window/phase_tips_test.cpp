#include "controls/keyboard.h"
#include "forms/Calunit.h"
#include "forms/Unit1.h"
#include "forms/phasetips.h"
#include "calendar/calendar.h"
#include "controls/button.h"
#include "platform/settings.h"
#include "support/window_fixture.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using namespace forms;

using namespace ephemeris;
using calendar::dayNumber;
using constants::minutesPerDay;
using testsupport::at;

// The texts in the zones and formats of their users. The box's day is a UT
// day; the local date may be the day before or after it.
TEST(PhaseTipText, InTheUsersZoneAndFormats)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows's time zones have neither the IANA abbreviations nor the "
                    "history before 1970 that these texts show";
#endif
    const struct {
        const char* locale;
        const char* zone;
        PhaseKind kind;
        int year, month;
        const char* box;
        const char* text;
    } cases[] = {
        {"en_GB", "Europe/Berlin", FullMoon, 2026, 12, "24",
         "Full Moon: Thursday, 24 December 2026, 02:28 CET (01:28 UT)\nA supermoon, 356,738 km "
         "from "
         "the Earth"},
        {"en_GB", "America/New_York", FullMoon, 2026, 12, "24",
         "Full Moon: Wednesday, 23 December 2026, 20:28 EST (01:28 UT)\nA supermoon, 356,738 km "
         "from "
         "the Earth"},
        {"en_GB", "Australia/Sydney", FullMoon, 2026, 12, "24",
         "Full Moon: Thursday, 24 December 2026, 12:28 AEDT (01:28 UT)\nA supermoon, 356,738 km "
         "from "
         "the Earth"},
        {"en_US", "America/New_York", FullMoon, 2026, 12, "24",
         "Full Moon: Wednesday, December 23, 2026, 8:28 PM EST (1:28 AM UT)\nA supermoon, 356,738 "
         "km "
         "from the Earth"},
        {"de_DE", "Europe/Berlin", FullMoon, 2026, 12, "24",
         "Full Moon: Donnerstag, 24. Dezember 2026, 02:28 CET (01:28 UT)\nA supermoon, 356.738 km "
         "from the Earth"},
        // Summer time, and a zone half an hour off the hour.
        {"en_GB", "Europe/London", NewMoon, 2024, 4, "8",
         "New Moon: Monday, 8 April 2024, 19:21 BST (18:21 UT)\nTotal solar eclipse, greatest "
         "19:17 BST"},
        {"en_GB", "Asia/Kolkata", NewMoon, 2024, 4, "8",
         "New Moon: Monday, 8 April 2024, 23:51 IST (18:21 UT)\nTotal solar eclipse, greatest "
         "23:47 IST"},
        // Two Full Moons: both.
        {"en_GB", "UTC", FullMoon, 2012, 8, "31",
         "Full Moon: Thursday, 2 August 2012, 03:27 UTC (03:27 UT)\n"
         "Full Moon: Friday, 31 August 2012, 13:58 UTC (13:58 UT)\nA blue moon, the month's second "
         "Full "
         "Moon"},
        // None: the last one before the month and the first after it.
        {"en_GB", "Europe/London", FullMoon, 1999, 2, "None",
         "Full Moon before this month: Sunday, 31 January 1999, 16:07 GMT (16:07 UT)\nPenumbral "
         "lunar eclipse, greatest 16:18 GMT\nA blue moon, the month's second Full Moon\n"
         "Full Moon after this month: Tuesday, 2 March 1999, 06:59 GMT (06:59 UT)"},
        // Before the reform, as the grid reads its days: the Julian calendar,
        // and in October 1582 the grid's own names for the days it shows.
        {"en_GB", "UTC", FirstQuarter, 1582, 10, "5",
         "First Quarter: Tuesday, 5 October 1582, 01:26 UTC (01:26 UT)"},
        {"en_GB", "UTC", FullMoon, 1582, 10, "11",
         "Full Moon: Monday, 11 October 1582, 20:59 UTC (20:59 UT)\nA supermoon, 356,822 km from "
         "the "
         "Earth"},
        {"en_GB", "UTC", FullMoon, 1582, 9, "2",
         "Full Moon: Sunday, 2 September 1582, 12:23 UTC (12:23 UT)\nA supermoon, 360,626 km from "
         "the "
         "Earth"},
        // Local mean time, where the zone's history begins with it.
        {"en_GB", "America/New_York", NewMoon, 1, 1, "13",
         "New Moon: Thursday, 13 January 0001, 06:04 LMT (11:01 UT)"},
        {"en_GB", "Australia/Sydney", NewMoon, 9999, 12, "29",
         "New Moon: Thursday, 30 December 9999, 04:59 AEDT (17:59 UT)"},
        // The C locale's time format carries seconds; an instant to the minute does not.
        {"C", "UTC", FullMoon, 2026, 12, "24",
         "Full Moon: Thursday, 24 December 2026, 01:28 UTC (01:28 UT)\nA supermoon, 356738 km from "
         "the "
         "Earth"},
        // An empty box, before the first search, has no tip.
        {"en_GB", "UTC", NewMoon, 2026, 12, "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(phaseTipText(c.kind, c.year, c.month, QString::fromLatin1(c.box),
                               QLocale(QString::fromLatin1(c.locale)),
                               QTimeZone(QByteArray(c.zone)))
                      .toStdString(),
                  c.text)
            << c.locale << " " << c.zone << " " << c.year << "-" << c.month;
}

#ifdef Q_OS_WIN
// Windows's zones have long names, not abbreviations: the tip gives the offset.
TEST(PhaseTipText, OnWindowsTheZoneByItsOffset)
{
    const struct {
        const char* zone;
        const char* text;
    } cases[] = {
        {"Europe/Berlin", "Full Moon: Thursday, 24 December 2026, 02:28 UTC+01:00 (01:28 UT)"},
        {"America/New_York", "Full Moon: Wednesday, 23 December 2026, 20:28 UTC-05:00 (01:28 UT)"},
        {"Asia/Calcutta", "Full Moon: Thursday, 24 December 2026, 06:58 UTC+05:30 (01:28 UT)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(phaseTipText(FullMoon, 2026, 12, QStringLiteral("24"),
                               QLocale(QStringLiteral("en_GB")), QTimeZone(QByteArray(c.zone)))
                      .toStdString(),
                  std::string(c.text) + "\nA supermoon, 356,738 km from the Earth")
            << c.zone;
}
#endif

// Where the box's day, counted at noon UT, is not the UT date of its own
// instant, the tip says so; where they agree it says nothing more.
TEST(PhaseTipText, ABoxDayApartFromItsInstantIsExplained)
{
    const QLocale gb(QStringLiteral("en_GB"));
    const QString june =
        phaseTipText(FullMoon, 2026, 6, QStringLiteral("30"), gb, QTimeZone::utc());
    EXPECT_TRUE(june.contains(QStringLiteral("29 June 2026, 23:57")));
    EXPECT_TRUE(june.endsWith(QStringLiteral(
        "The box reads 30 because its days are counted by the Moon at 12:00 UT; in UT this "
        "Full Moon falls on Monday, 29 June 2026.")))
        << june.toStdString();
    // Noon as the locale writes a time.
    EXPECT_TRUE(phaseTipText(FullMoon, 2026, 6, QStringLiteral("30"),
                             QLocale(QStringLiteral("en_US")), QTimeZone::utc())
                    .contains(QStringLiteral("counted by the Moon at 12:00 PM UT;")));
    const QString december =
        phaseTipText(FullMoon, 2026, 12, QStringLiteral("24"), gb, QTimeZone::utc());
    EXPECT_FALSE(december.contains(QStringLiteral("The box reads")));
}

// An eclipse told for a place: what Berlin sees of the total solar eclipse of
// 12 August 2026 (partial, low in the west-northwest, the Sun setting before
// it ends) and of the lunar eclipses of 2026; Sydney sees the one of 3 March
// whole. The instants agree with PyEphem's (tests/reference). Dallas saw
// totality on 8 April 2024 and Albuquerque annularity on 14 October 2023,
// within seconds of NASA's local circumstances.
TEST(PhaseTipText, EclipsesFromAPlace)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows's time zones have no IANA abbreviations";
#endif
    const platform::SkyPlace berlin{QStringLiteral("Berlin"), {52.52L, 13.405L, 0}};
    const platform::SkyPlace sydney{QStringLiteral("Sydney"), {-33.87L, 151.21L, 0}};
    const platform::SkyPlace dallas{QStringLiteral("Dallas"), {32.7767L, -96.797L, 0}};
    const platform::SkyPlace albuquerque{QStringLiteral("Albuquerque"), {35.0844L, -106.6504L, 0}};
    const struct {
        const platform::SkyPlace* place;
        const char* zone;
        PhaseKind kind;
        int month;
        const char* box;
        const char* text;
        int year = 2026;
        const char* locale = "en_GB";
    } cases[] = {
        {&berlin, "Europe/Berlin", NewMoon, 8, "12",
         "New Moon: Wednesday, 12 August 2026, 19:37 CEST (17:37 UT)\nTotal solar eclipse, "
         "greatest 19:46 CEST\nPartial from \u2068Berlin\u2069, 19:15 CEST to 20:59 CEST, greatest "
         "20:08 CEST\n"
         "85% of the Sun covered, the Sun 3\u00b0 high in the west-northwest\nThe Sun sets "
         "at 20:38 CEST, before the eclipse ends"},
        {&berlin, "Europe/Berlin", FullMoon, 3, "3",
         "Full Moon: Tuesday, 3 March 2026, 12:38 CET (11:38 UT)\nTotal lunar eclipse, greatest "
         "12:34 CET\nNot visible from \u2068Berlin\u2069 (the Moon is below the horizon)"},
        {&berlin, "Europe/Berlin", FullMoon, 8, "28",
         "Full Moon: Friday, 28 August 2026, 06:18 CEST (04:18 UT)\nPartial lunar eclipse, "
         "greatest 06:13 CEST\nPartly visible from \u2068Berlin\u2069 (the Moon sets at 06:17 "
         "CEST)"},
        {&sydney, "Australia/Sydney", FullMoon, 3, "3",
         "Full Moon: Tuesday, 3 March 2026, 22:38 AEDT (11:38 UT)\nTotal lunar eclipse, greatest "
         "22:34 AEDT\nVisible from \u2068Sydney\u2069"},
        // The annular eclipse of 17 February is seen from Antarctica alone.
        {&sydney, "Australia/Sydney", NewMoon, 2, "17",
         "New Moon: Tuesday, 17 February 2026, 23:01 AEDT (12:01 UT)\nAnnular solar eclipse, "
         "greatest 23:12 AEDT\nNot visible from \u2068Sydney\u2069"},
        // Totality and annularity to the second, in the locale's own format.
        {&dallas, "America/Chicago", NewMoon, 4, "8",
         "New Moon: Monday, 8 April 2024, 13:21 CDT (18:21 UT)\nTotal solar eclipse, greatest "
         "13:17 CDT\nTotal from \u2068Dallas\u2069, 12:23 CDT to 15:03 CDT, greatest 13:43 CDT\n"
         "100% of the Sun covered, the Sun 65\u00b0 high in the south\n"
         "Totality 13:40:40\u201313:44:33 (3 min 53 s)",
         2024},
        {&dallas, "America/Chicago", NewMoon, 4, "8",
         "New Moon: Monday, April 8, 2024, 1:21 PM CDT (6:21 PM UT)\nTotal solar eclipse, "
         "greatest 1:17 PM CDT\nTotal from \u2068Dallas\u2069, 12:23 PM CDT to 3:03 PM CDT, "
         "greatest 1:43 PM CDT\n100% of the Sun covered, the Sun 65\u00b0 high in the south\n"
         "Totality 1:40:40 PM\u20131:44:33 PM (3 min 53 s)",
         2024, "en_US"},
        {&albuquerque, "America/Denver", NewMoon, 10, "14",
         "New Moon: Saturday, 14 October 2023, 11:55 MDT (17:55 UT)\nAnnular solar eclipse, "
         "greatest 12:00 MDT\nAnnular from \u2068Albuquerque\u2069, 09:13 MDT to 12:09 MDT, "
         "greatest 10:37 MDT\n90% of the Sun covered, the Sun 36\u00b0 high in the southeast\n"
         "Annularity 10:34:34\u201310:39:24 (4 min 50 s)",
         2023},
    };
    for (const auto& c : cases)
        EXPECT_EQ(phaseTipText(c.kind, c.year, c.month, QString::fromLatin1(c.box),
                               QLocale(QString::fromLatin1(c.locale)),
                               QTimeZone(QByteArray(c.zone)), c.place)
                      .toStdString(),
                  c.text);
}

class PhaseTips : public testsupport::WindowFixture {
protected:
    void SetUp() override
    {
        make(at(2026, 12, 15));
        activate();
    }
    QString tooltipOf(QWidget* box)
    {
        QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(box, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
};

TEST_F(PhaseTips, TheTipIsTheDescription)
{
    const struct {
        controls::Edit* box;
        PhaseKind kind;
    } boxes[] = {{form->Newedit, NewMoon},
                 {form->Firstquarteredit, FirstQuarter},
                 {form->Fulledit, FullMoon},
                 {form->Lastquarteredit, LastQuarter}};
    for (const auto& b : boxes) {
        const std::optional<platform::SkyPlace> place =
            platform::zoneSkyPlace(QTimeZone::systemTimeZone().id());
        const QString expected =
            phaseTipText(b.kind, 2026, 12, b.box->text(), locale.locale(),
                         QTimeZone::systemTimeZone(), place ? &*place : nullptr);
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(tooltipOf(b.box), expected);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b.box);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(QAccessible::Description), expected);
        // The box stays a read-only text box with its day as its text.
        EXPECT_EQ(a->role(), QAccessible::EditableText);
        EXPECT_TRUE(a->state().readOnly);
        EXPECT_EQ(a->text(QAccessible::Value), b.box->text());
        QAccessibleTextInterface* t = a->textInterface();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->text(0, t->characterCount()), b.box->text());
        EXPECT_FALSE(t->characterRect(0).isEmpty());
    }
    EXPECT_TRUE(tooltipOf(form->Fulledit).startsWith(QStringLiteral("Full Moon: ")));
    // The month moves on, and the tip with it.
    QTest::mouseClick(form->Monthupdown, Qt::LeftButton, {}, form->Monthupdown->upRect().center());
    EXPECT_EQ(form->Monthedit->text(), QStringLiteral("January"));
    EXPECT_EQ(tooltipOf(form->Fulledit),
              phaseTipText(FullMoon, 2027, 1, form->Fulledit->text(), locale.locale(),
                           QTimeZone::systemTimeZone()));
}

// Navigation computes no instant; the first request does, a second is kept.
TEST_F(PhaseTips, OnlyWhenAskedFor)
{
    const int before = form->phaseTips().computed();
    const QPoint up = form->Monthupdown->upRect().center();
    for (int k = 0; k < 30; ++k)
        QTest::mouseClick(form->Monthupdown, Qt::LeftButton, {}, up);
    QTest::keyClick(form->Yearedit, Qt::Key_Up);
    form->Nowbutton->click();
    EXPECT_EQ(form->phaseTips().computed(), before);
    (void)tooltipOf(form->Newedit);
    EXPECT_EQ(form->phaseTips().computed(), before + 1);
    (void)tooltipOf(form->Newedit);
    QAccessible::queryAccessibleInterface(form->Newedit)->text(QAccessible::Description);
    EXPECT_EQ(form->phaseTips().computed(), before + 1);
    // Other regional formats, another text.
    const QString british = tooltipOf(form->Newedit);
    locale.setLocale(QLocale(QStringLiteral("en_US")));
    const QString american = tooltipOf(form->Newedit);
    EXPECT_EQ(form->phaseTips().computed(), before + 2);
    EXPECT_NE(american, british);
    const auto& grid = form->Calendar1->model();
    EXPECT_EQ(american,
              phaseTipText(NewMoon, grid.Year(), grid.Month(), form->Newedit->text(),
                           QLocale(QStringLiteral("en_US")), QTimeZone::systemTimeZone()));
}

// The tooltip Qt shows, as drawn: the commonest colour inside its frame and
// the contrast of the one that stands out from it most.
struct DrawnTip {
    QColor ground;
    double contrast = 0;
};

DrawnTip drawnTip()
{
    QWidget* label = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible())
            label = w;
    if (!label)
        return {};
    const QImage image = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int edge = 2 * static_cast<int>(std::ceil(image.devicePixelRatio()));
    std::map<QRgb, int> counts;
    for (int y = edge; y < image.height() - edge; ++y)
        for (int x = edge; x < image.width() - edge; ++x)
            ++counts[image.pixel(x, y)];
    if (counts.empty())
        return {};
    DrawnTip tip;
    tip.ground = QColor(std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                            return a.second < b.second;
                        })->first);
    for (const auto& [rgb, n] : counts)
        tip.contrast = std::max(tip.contrast, controls::contrastRatio(QColor(rgb), tip.ground));
    return tip;
}

// A tip's text stands out from its ground as the WCAG asks of text (4.5:1),
// in the pixels a shown tip draws, and the ground is the palette's
// ToolTipBase: under every style this platform has (Windows's themed one,
// whose theme gives grey text under wine, among them), and where a desktop
// theme's tooltip colours do not read on each other, light or dark.
TEST_F(PhaseTips, TheTipReadsUnderEveryStyle)
{
    const QString styleName = QApplication::style()->name();
    const QPalette tipPalette = QToolTip::palette();
    const auto withTipColours = [&](QColor text, QColor base) {
        QPalette p = tipPalette;
        p.setColor(QPalette::ToolTipText, text);
        p.setColor(QPalette::ToolTipBase, base);
        return p;
    };
    const struct {
        QString style;
        QPalette palette;
    } cases[] = {
        {styleName, withTipColours(QColor(166, 166, 166), Qt::white)},
        {styleName, withTipColours(QColor(60, 60, 60), QColor(40, 40, 40))},
    };
#ifdef Q_OS_WIN
    ASSERT_TRUE(QStyleFactory::keys().contains(QStringLiteral("windowsvista"), Qt::CaseInsensitive))
        << "the themed style the program runs with on Windows";
#endif
    std::vector<std::pair<QString, QPalette>> runs;
    for (const QString& key : QStyleFactory::keys())
        runs.emplace_back(key, tipPalette);
    for (const auto& c : cases)
        runs.emplace_back(c.style, c.palette);
    for (const auto& [style, palette] : runs) {
        SCOPED_TRACE(style.toStdString() + ", tooltip text " +
                     palette.color(QPalette::ToolTipText).name().toStdString() + " on " +
                     palette.color(QPalette::ToolTipBase).name().toStdString());
        QApplication::setStyle(style);
        QToolTip::setPalette(palette);
        ASSERT_FALSE(tooltipOf(form->Fulledit).isEmpty());
        const DrawnTip tip = drawnTip();
        // Gone, not hidden later: a tip still up would be reused as it is.
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
        EXPECT_EQ(tip.ground.name().toStdString(),
                  palette.color(QPalette::Inactive, QPalette::ToolTipBase).name().toStdString());
        EXPECT_GE(tip.contrast, 4.5);
    }
    QApplication::setStyle(styleName);
    QToolTip::setPalette(tipPalette);
}

// The choice as the next run reads it: the file on disk once saved.
QVariant storedView()
{
    EXPECT_TRUE(platform::settings().waitForSaves());
#ifdef Q_OS_WIN
    const QSettings store(platform::settings().location(), QSettings::NativeFormat);
#else
    const QSettings store(platform::settings().location(), QSettings::IniFormat);
#endif
    return store.value(QStringLiteral("view/southernHemisphere"));
}

class Hemisphere : public testsupport::WindowFixture {
protected:
    void SetUp() override
    {
        platform::settings().setValue(platform::keys::southernHemisphere, false);
        make(at(2026, 12, 15));
        activate();
    }
    void TearDown() override
    {
        platform::settings().setValue(platform::keys::southernHemisphere, false);
        WindowFixture::TearDown();
    }
    static QImage turned(const QPixmap& p) { return p.toImage().mirrored(true, true); }
};

TEST_F(Hemisphere, TheSouthernViewTurnsTheMoonAndIsKept)
{
    EXPECT_FALSE(form->southernView()) << "northern by default";
    EXPECT_EQ(form->Image29->accessibleDescription(),
              QStringLiteral("The Moon on the selected day, as seen from the northern hemisphere"));
    const int glyph = form->Image29->model().picture();
    const QImage northern = form->Image[glyph - 1]->pixmap().toImage();
    EXPECT_EQ(form->Image29->pixmap().toImage(), northern);
    // Then the view from the zone's place (shown where the zone has one), Location… and
    // Print the year….
    ASSERT_EQ(form->windowMenu->actions().size(), 4);
    QAction* action = form->windowMenu->actions()[0];
    EXPECT_EQ(action->text(), QStringLiteral("Southern hemisphere view"));
    EXPECT_TRUE(action->isCheckable());
    EXPECT_FALSE(action->isChecked());

    action->trigger();
    EXPECT_TRUE(form->southernView());
    EXPECT_EQ(form->Image29->pixmap().toImage(), northern.mirrored(true, true));
    EXPECT_NE(form->Image29->pixmap().toImage(), northern);
    EXPECT_TRUE(form->Image29->accessibleDescription().contains(QStringLiteral("southern")));
    // Nothing else changes: the store, the picture's number, the readout.
    EXPECT_EQ(form->Image[glyph - 1]->pixmap().toImage(), northern);
    EXPECT_EQ(form->Image29->model().picture(), glyph);
    // The About box's moon turns too.
    about->open();
    about->Timer1->stop();
    for (int k = 0; k < 28; ++k) {
        about->Timer1Timer();
        const int n = about->ProgramIcon->model().picture();
        ASSERT_EQ(about->ProgramIcon->pixmap().toImage(), turned(form->Image[n - 1]->pixmap()));
    }
    about->close();

    // Kept for the next run.
    EXPECT_EQ(storedView(), QStringLiteral("true"));
    make(at(2026, 12, 15));
    EXPECT_TRUE(form->southernView());
    EXPECT_TRUE(form->Image29->accessibleDescription().contains(QStringLiteral("southern")));
    EXPECT_TRUE(form->windowMenu->actions()[0]->isChecked());
    activate();
    EXPECT_EQ(form->Image29->pixmap().toImage(), turned(form->Image[glyph - 1]->pixmap()));
    form->windowMenu->actions()[0]->trigger();
    EXPECT_FALSE(form->southernView());
    EXPECT_EQ(form->Image29->pixmap().toImage(), northern);
    EXPECT_EQ(storedView(), QStringLiteral("false"));
}

TEST_F(Hemisphere, TheMenuOpensOnThePicture)
{
    // The menu lives only while it is open: read it then.
    QStringList shown;
    bool opened = false;
    QTimer::singleShot(0, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            opened = true;
            for (const QAction* a : menu->actions())
                if (a->isVisible())
                    shown << controls::withoutMnemonic(a->text());
            menu->close();
        }
    });
    const QPoint inside(10, 10);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, inside, form->Image29->mapToGlobal(inside));
    QApplication::sendEvent(form->Image29, &menu);
    EXPECT_TRUE(opened);
    QStringList expected{QStringLiteral("Southern hemisphere view")};
    if (form->skyPlace())
        expected << QStringLiteral("As seen from \u2068%1\u2069").arg(form->skyPlace()->name);
    expected << QString::fromUtf8("Location\u2026") << QString::fromUtf8("Print the year\u2026");
    EXPECT_EQ(shown, expected);
}

// The grid of August 2026 rings the days of its two eclipses, 12 and 28, and
// their tips tell them as a box's tip does.
class GridEclipses : public testsupport::WindowFixture {
protected:
    void SetUp() override
    {
        make(at(2026, 8, 15));
        activate();
    }
};

TEST_F(GridEclipses, TheDaysOfTheMonthsEclipses)
{
    controls::MonthGrid* grid = form->Calendar1;
    std::vector<int> marked;
    for (int day = 1; day <= 31; ++day)
        if (grid->isMarked(day))
            marked.push_back(day);
    EXPECT_EQ(marked, (std::vector<int>{12, 28}));
    const QTimeZone zone = QTimeZone::systemTimeZone();
    const std::optional<platform::SkyPlace> place = platform::zoneSkyPlace(zone.id());
    const std::int64_t from = dayNumber(12, 8, 2026) * minutesPerDay;
    const std::vector<Eclipse> solar = eclipses(from, from + minutesPerDay);
    ASSERT_EQ(solar.size(), 1u);
    EXPECT_EQ(grid->markText(12),
              eclipseText(solar[0], locale.locale(), zone, place ? &*place : nullptr));
    EXPECT_TRUE(grid->markText(12).startsWith(QStringLiteral("Total solar eclipse, greatest ")));
    EXPECT_TRUE(grid->markText(28).startsWith(QStringLiteral("Partial lunar eclipse, greatest ")));
    // The next month has none.
    QTest::mouseClick(form->Monthupdown, Qt::LeftButton, {}, form->Monthupdown->upRect().center());
    for (int day = 1; day <= 30; ++day)
        EXPECT_FALSE(grid->isMarked(day)) << day;
}

}  // namespace
