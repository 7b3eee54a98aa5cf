// The panel's pieces offscreen, where no tray is: the choices in the
// picture's menu, the icon's tooltip and menu on a set clock, the reminders
// and their dialog, the autostart entry.
#include "controls/keyboard.h"
#include "shell/autostart.h"
#include "calendar/calendar.h"
#include "shell/panel.h"
#include "platform/clock.h"
#include "platform/settings.h"
#include "support/window_fixture.h"
#include "support/zone_for.h"
#include "shell/translations.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

using namespace forms;
using namespace shell;

namespace keys = platform::keys;

QDateTime utc(int y, int m, int d, int h, int min, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s), QTimeZone::utc());
}

// Trays as the test says they come.
class Trays : public TrayWatch {
public:
    explicit Trays(bool here = false) : TrayWatch(Unwatched{}, nullptr), here_(here) {}
    bool available() const override { return here_; }
    std::chrono::milliseconds loginWait() const override { return std::chrono::milliseconds(20); }
    void come()
    {
        here_ = true;
        emit appeared();
    }

private:
    bool here_;
};

class PanelWindow : public testsupport::WindowFixture {
protected:
    void SetUp() override
    {
        make(testsupport::at(2026, 12, 21));
        now = utc(2026, 12, 21, 12, 0);
    }
    void TearDown() override
    {
        panel.reset();
        platform::settings().setValue(keys::keepInPanel, false);
        storeRule({});
        platform::settings().setValue(keys::remindersShownUpTo, QString());
        QApplication::setQuitOnLastWindowClosed(true);
        EXPECT_TRUE(platform::settings().waitForSaves());
        WindowFixture::TearDown();
    }
    Panel& start(bool tray = false, std::unique_ptr<TrayWatch> trays = {})
    {
        const Panel::Now clock = [this] { return now; };
        panel = trays ? std::make_unique<Panel>(forms(), tray, clock, std::move(trays))
                      : std::make_unique<Panel>(forms(), tray, clock);
        panel->notify = [this](const QString& title, const QString& text) {
            told.push_back(title + u'|' + text);
        };
        return *panel;
    }
    QStringList pictureMenu() const
    {
        QStringList out;
        for (QAction* a : form->windowMenu->actions())
            // The view from a place is there only where the zone has one.
            if (!a->isSeparator() && a != form->seenFromPlaceAction)
                out += a->text() + (a->isEnabled() ? QString() : QStringLiteral(" (off)"));
        return out;
    }

    QDateTime now;
    QStringList told;
    std::unique_ptr<Panel> panel;
};

// Offscreen on Linux there is no tray; on Windows there always is one.
TEST_F(PanelWindow, OffByDefaultAndWithoutATrayTheWindowAlone)
{
    const bool tray = QSystemTrayIcon::isSystemTrayAvailable();
    Panel& p = start();
    EXPECT_TRUE(p.showWindowAtStart());
    EXPECT_FALSE(p.iconShown());
    EXPECT_TRUE(QApplication::quitOnLastWindowClosed()) << "closing the window ends the program";
    if (tray) {
        EXPECT_EQ(pictureMenu(),
                  (QStringList{"Southern hemisphere view", "Location…", "Keep in the panel",
                               "Start with the desktop (off)", "Reminders…"}));
        p.keepInPanelAction->setChecked(true);
        EXPECT_TRUE(p.iconShown());
        EXPECT_FALSE(QApplication::quitOnLastWindowClosed()) << "closing the window hides it";
        EXPECT_TRUE(p.startWithDesktopAction->isEnabled());
        EXPECT_TRUE(platform::settings().value(keys::keepInPanel));
        p.keepInPanelAction->setChecked(false);
        EXPECT_FALSE(p.iconShown());
        EXPECT_TRUE(QApplication::quitOnLastWindowClosed());
        EXPECT_FALSE(platform::settings().value(keys::keepInPanel));
        return;
    }
    EXPECT_EQ(pictureMenu(),
              (QStringList{"Southern hemisphere view", "Location…", "Print the year…",
                           "Keep in the panel (off)", "(this desktop shows no tray icons) (off)",
                           "Start with the desktop (off)", "Reminders…"}));
    panel.reset();
    // --tray without a tray: a while for one to come, then the window, and
    // one line on standard error.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(start(true, std::make_unique<Trays>()).showWindowAtStart());
    EXPECT_TRUE(panel->waitingForTray());
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->isVisible(); }, 5000));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "selenarium: no system tray on this desktop; the window is shown instead\n");
    EXPECT_FALSE(panel->iconShown());
    EXPECT_FALSE(platform::settings().value(keys::keepInPanel)) << "--tray is for this run";
}

// A panel that comes up after the program (late at login, or started by the
// user later): "Keep in the panel" becomes available, the icon comes where it
// is kept or was asked for with --tray, and a window shown meanwhile stays.
// A panel that takes the place of another gets the icon again.
TEST_F(PanelWindow, ATrayThatComesLaterGetsTheIcon)
{
    const struct {
        const char* what;
        bool kept, trayOnly, afterTheWait;
        bool icon, window;
    } cases[] = {
        {"a start, nothing kept", false, false, false, false, true},
        {"a start, the icon kept", true, false, false, true, true},
        {"--tray, a tray while it waits", false, true, false, true, false},
        {"--tray, a tray after it showed the window", false, true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        panel.reset();
        make(testsupport::at(2026, 12, 21));
        platform::settings().setValue(keys::keepInPanel, c.kept);
        auto owned = std::make_unique<Trays>();
        Trays& trays = *owned;
        testing::internal::CaptureStderr();
        Panel& p = start(c.trayOnly, std::move(owned));
        if (p.showWindowAtStart())
            form->showCentred();
        EXPECT_FALSE(p.keepInPanelAction->isEnabled());
        EXPECT_TRUE(
            pictureMenu().contains(QStringLiteral("(this desktop shows no tray icons) (off)")));
        if (c.afterTheWait) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return form->isVisible(); }, 5000));
        }
        trays.come();
        const std::string said = testing::internal::GetCapturedStderr();
        // (Qt may add its own warnings about a tray icon offscreen.)
        EXPECT_EQ(said.find("selenarium: no system tray") != std::string::npos, c.afterTheWait)
            << said;
        EXPECT_FALSE(p.waitingForTray());
        EXPECT_TRUE(p.keepInPanelAction->isEnabled());
        EXPECT_FALSE(
            pictureMenu().contains(QStringLiteral("(this desktop shows no tray icons) (off)")));
        EXPECT_EQ(p.keepInPanelAction->isChecked(), c.icon);
        EXPECT_EQ(p.startWithDesktopAction->isEnabled(), c.icon);
        EXPECT_EQ(p.iconShown(), c.icon);
        EXPECT_EQ(QApplication::quitOnLastWindowClosed(), !c.icon);
        EXPECT_EQ(form->isVisible(), c.window);
        EXPECT_EQ(platform::settings().value(keys::keepInPanel), c.kept)
            << "--tray is for this run";
        trays.come();
        EXPECT_EQ(p.iconShown(), c.icon) << "in the panel that took the other's place";
        form->hide();
    }
}

// The icon's menu names the next four phases; each shows the window at its
// month with the day its entry names selected (the local date: Tokyo's, or
// UT's where Windows takes no zone from the test), reached as the user's own
// steps from today would reach it: the spinners, the boxes, the phases and
// the readout all of that day. The first shows the window for the first
// time, whose activation must not take it back to today.
TEST_F(PanelWindow, APhaseEntryShowsItsMonthWithItsDay)
{
#ifdef Q_OS_WIN
    const bool tokyo = false;
    if (QTimeZone::systemTimeZone().offsetFromUtc(now) != 0)
        GTEST_SKIP() << "Windows takes its zone from the system, not TZ, and it is not UTC";
#else
    const bool tokyo = true;
    const testsupport::ZoneFor zone("Asia/Tokyo");
#endif
    panel.reset();
    make(testsupport::at(2026, 12, 21, tokyo ? 21 : 12, 0));
    Panel& p = start(true, std::make_unique<Trays>(true));
    ASSERT_FALSE(p.showWindowAtStart());
    QList<QAction*> entries;
    for (QAction* a : p.menu()->actions())
        if (a->isVisible() && p.isPhaseEntry(a))
            entries += a;
    ASSERT_EQ(entries.size(), 4);
    struct Local {
        const char* entry;
        int day;
        const char* julianDate;
    };
    const struct {
        int year, month;
        const char* monthName;
        const char* box;   // the day in its phase's box, which counts in UT
        std::size_t kind;  // its box: New, First Quarter, Full, Last Quarter
        Local in[2];       // Tokyo, UT
    } cases[] = {
        {2026,
         12,
         "December",
         "24",
         2,
         {{"Full Moon: Thursday, 24 December 2026", 24, "2461399"},
          {"Full Moon: Thursday, 24 December 2026", 24, "2461399"}}},
        {2026,
         12,
         "December",
         "30",
         3,
         {{"Last Quarter: Thursday, 31 December 2026", 31, "2461406"},
          {"Last Quarter: Wednesday, 30 December 2026", 30, "2461405"}}},
        {2027,
         1,
         "January",
         "7",
         0,
         {{"New Moon: Friday, 8 January 2027", 8, "2461414"},
          {"New Moon: Thursday, 7 January 2027", 7, "2461413"}}},
        {2027,
         1,
         "January",
         "15",
         1,
         {{"First Quarter: Saturday, 16 January 2027", 16, "2461422"},
          {"First Quarter: Friday, 15 January 2027", 15, "2461421"}}},
    };
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const auto& c = cases[k];
        const Local& here = c.in[tokyo ? 0 : 1];
        QAction* entry = entries[int(k)];
        SCOPED_TRACE(here.entry);
        EXPECT_TRUE(entry->isEnabled());
        const QString text = entry->text();
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(here.entry))) << text.toStdString();
        entry->trigger();
        if (k == 0) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(form, 5000));
        }
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(entry->text(), text) << "the entry's text stays";
        const monthview::MainForm& view = form->model();
        EXPECT_EQ(view.Calendar1.date(),
                  (runtime::Date{c.year, std::uint16_t(c.month), std::uint16_t(here.day)}));
        EXPECT_EQ(view.Monthupdown.Position(), c.month);
        EXPECT_EQ(view.Yearupdown.Position(), c.year);
        EXPECT_EQ(view.Monthedit.Text(), c.monthName);
        EXPECT_EQ(view.Yearedit.Text(), std::to_string(c.year));
        const models::EditModel* boxes[] = {&view.Newedit, &view.Firstquarteredit, &view.Fulledit,
                                            &view.Lastquarteredit};
        EXPECT_EQ(boxes[c.kind]->Text(), c.box);
        EXPECT_NE(view.Label7.Text().find(here.julianDate), std::string::npos)
            << view.Label7.Text();
        // The user goes elsewhere before the next entry.
        form->Yearupdown->userStep(-1);
        form->Yearupdown->userStep(-1);
        ASSERT_EQ(view.Yearupdown.Position(), c.year - 2);
    }
}

// The title's clock ticks while the window shows and not while it is hidden
// in the panel (nor before it first shows, as after --tray); shown again, its
// title is the clock's at once.
TEST_F(PanelWindow, TheClockTicksOnlyWhileTheWindowShows)
{
    form->Timer1->setInterval(10);
    form->Timer1->start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->Timer1->isActive(); }, 5000))
        << "a window never shown";
    activate();
    EXPECT_TRUE(form->Timer1->isActive());
    form->hide();
    EXPECT_FALSE(form->Timer1->isActive());
    clock = testsupport::at(2026, 12, 22, 7, 8, 9);
    form->show();
    EXPECT_EQ(form->windowTitle().toStdString(), "The Date now is 22/12/2026 and Time is 07:08:09");
    EXPECT_TRUE(form->Timer1->isActive());
}

TEST_F(PanelWindow, TooltipMenuAndIconOfToday)
{
    Panel& p = start();
    EXPECT_TRUE(
        p.toolTip().startsWith(QStringLiteral("Waxing Gibbous, 90% lit · Full Moon Thursday ")))
        << p.toolTip().toStdString();
    EXPECT_EQ(p.picture(), 12);
    QStringList menu;
    for (QAction* a : p.menu()->actions())
        if (!a->isSeparator() && a->isVisible())
            menu += a->text().section(u':', 0, 0);
    // The window's entries, the same actions, between the phases and About.
    QStringList expected{"Show Selenarium", "Full Moon",     "Last Quarter",
                         "New Moon",        "First Quarter", "Southern hemisphere view"};
    // The view from the zone's place where it has one (Windows's zone is the system's).
    if (form->seenFromPlaceAction->isVisible())
        expected << form->seenFromPlaceAction->text();
    expected << "Location…"
             << "Print the year…"
             << "Keep in the panel";
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        expected << "(this desktop shows no tray icons)";
    expected << "Start with the desktop"
             << "Reminders…"
             << "About"
             << "Quit";
    EXPECT_EQ(menu, expected);
    EXPECT_TRUE(p.menu()->actions().contains(form->locationAction));
    // Every size a panel asks for, 1x and 2x, drawn rather than scaled by the panel.
    for (int size : {16, 22, 24, 32, 44, 48})
        EXPECT_EQ(p.icon().pixmap(size).width(), size) << size;
    // The southern view turns the icon too.
    const QImage north = p.icon().pixmap(44).toImage();
    form->southernViewAction->setChecked(true);
    const QImage south = p.icon().pixmap(44).toImage();
    EXPECT_NE(north, south);
    // Half a turn, to the antialiasing of the rim.
    const QImage turned = north.mirrored(true, true);
    int worst = 0;
    for (int y = 0; y < 44; ++y)
        for (int x = 0; x < 44; ++x)
            for (int shift : {0, 8, 16, 24})
                worst = std::max(worst, std::abs(int((south.pixel(x, y) >> shift) & 0xff) -
                                                 int((turned.pixel(x, y) >> shift) & 0xff)));
    EXPECT_LE(worst, 24) << "half a turn";
    form->southernViewAction->setChecked(false);
    // A new day: the picture follows, and the next phase.
    now = utc(2026, 12, 24, 2, 0);
    p.check();
    EXPECT_EQ(p.picture(), 16);  // the almanac's picture of 24 December 2026
    EXPECT_TRUE(p.toolTip().contains(QStringLiteral("· Last Quarter ")))
        << p.toolTip().toStdString();
}

// The tooltip's share lit and time, and the evening's time in the dialog,
// as the locale writes them: 12-hour or 24-hour, the percent sign after the
// number, after a space or before it.
TEST_F(PanelWindow, TimesAndPercentagesAsTheLocaleWritesThem)
{
    const QDateTime full = utc(2026, 12, 24, 1, 28).toLocalTime();
    const struct {
        const char* locale;
        const char* lit;
        const char* timeFormat;
        const char* evening;
    } cases[] = {{"en_US", "90% lit", "h:mm AP", "8:00 PM"},
                 {"en_GB", "90% lit", "HH:mm", "20:00"},
                 {"de_DE", "90\u00a0% lit", "HH:mm", "20:00"},
                 {"tr_TR", "%90 lit", "HH:mm", "20:00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        panel.reset();
        make(testsupport::at(2026, 12, 21), c.locale);
        const QLocale locale(QString::fromLatin1(c.locale));
        Panel& p = start();
        EXPECT_EQ(p.toolTip().toStdString(),
                  (QStringLiteral("Waxing Gibbous, ") + QString::fromUtf8(c.lit) +
                   QStringLiteral(" · Full Moon ") + locale.dayName(full.date().dayOfWeek()) +
                   u' ' + locale.toString(full.time(), QString::fromLatin1(c.timeFormat)))
                      .toStdString());
        p.openReminders();
        QTimeEdit* evening = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("reminders") && w->isVisible())
                evening = w->findChild<QTimeEdit*>();
        ASSERT_TRUE(evening);
        EXPECT_EQ(evening->text().toStdString(), c.evening);
        delete evening->window();  // not left for a later test to find
    }
}

TEST_F(PanelWindow, RemindersAtTheirMinuteOnceAndKept)
{
    reminders::Rule full;
    full.phases = {false, false, true, false};
    full.when = reminders::When::AtInstant;
    storeRule(full);
    platform::settings().setValue(keys::remindersShownUpTo, QStringLiteral("2026-12-24T00:00Z"));
    now = utc(2026, 12, 24, 1, 27, 30);
    Panel& p = start();
    p.check();
    EXPECT_TRUE(told.isEmpty()) << "half a minute early";
    now = utc(2026, 12, 24, 1, 28, 0);
    p.check();
    p.check();
    ASSERT_EQ(told.size(), 1) << told.join(u'\n').toStdString();
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("Full Moon|Full Moon: Thursday")))
        << told[0].toStdString();
    EXPECT_EQ(platform::settings().value(keys::remindersShownUpTo),
              QStringLiteral("2026-12-24T01:28Z"));
    // A clock set back an hour does not tell it again.
    now = utc(2026, 12, 24, 0, 28, 0);
    p.check();
    now = utc(2026, 12, 24, 1, 29, 0);
    p.check();
    EXPECT_EQ(told.size(), 1);
}

// An eclipse is told where the window's place sees it, with the phase box's
// tip for its Full Moon; where the Moon is down it is not told at all.
TEST_F(PanelWindow, EclipseRemindersForTheWindowsPlace)
{
    reminders::Rule eclipses;
    eclipses.eclipses = true;
    eclipses.when = reminders::When::AtInstant;
    storeRule(eclipses);
    const struct {
        const char* place;
        long double latitude, longitude;
        bool told;
    } cases[] = {{"Los Angeles", 34.05L, -118.24L, true}, {"Berlin", 52.52L, 13.40L, false}};
    for (const auto& c : cases) {
        told.clear();
        form->setSkyPlace(SkyPlace{QString::fromLatin1(c.place), {c.latitude, c.longitude, 0}});
        platform::settings().setValue(keys::remindersShownUpTo,
                                      QStringLiteral("2026-03-03T08:00Z"));
        now = utc(2026, 3, 3, 8, 43);
        Panel& p = start();
        p.check();
        EXPECT_TRUE(told.isEmpty()) << c.place << ": before the eclipse begins";
        now = utc(2026, 3, 3, 8, 44);  // P1 of the total lunar eclipse
        p.check();
        if (!c.told) {
            EXPECT_TRUE(told.isEmpty()) << c.place << ": " << told.join(u'\n').toStdString();
            continue;
        }
        ASSERT_EQ(told.size(), 1) << c.place;
        EXPECT_TRUE(told[0].startsWith(QStringLiteral("Total lunar eclipse|Full Moon: ")))
            << told[0].toStdString();
        EXPECT_TRUE(told[0].contains(QStringLiteral("Visible from \u2068Los Angeles\u2069")))
            << told[0].toStdString();
    }
}

// A "shown up to" kept while the clock was set ahead, or one that does not
// read, silences nothing: the reminders go on from now, with one line on
// standard error. Within a day ahead it holds, so that a clock set back by
// hours shows none twice.
TEST_F(PanelWindow, AShownUpToAheadOfTheClockOrUnreadRemindsFromNow)
{
    reminders::Rule full;
    full.phases = {false, false, true, false};
    full.when = reminders::When::AtInstant;
    storeRule(full);
    const struct {
        const char* kept;
        const char* said;  // on standard error; null: nothing
    } cases[] = {
        {"2030-01-01T00:00Z", "is 2030-01-01T00:00Z, more than a day after the clock's "
                              "2026-12-24T01:27Z; now is used"},
        {"9999-12-31T23:59Z", "is 9999-12-31T23:59Z, more than a day after"},
        {"2026-12-25T01:28Z", "more than a day after"},
        {"yesterday", "is not a time such as 2026-12-24T01:27Z; now is used"},
        {"2026-12-25T01:26Z", nullptr},  // a day ahead: kept, and the Full Moon was shown
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kept);
        panel.reset();
        told.clear();
        platform::settings().setValue(keys::remindersShownUpTo, QString::fromLatin1(c.kept));
        now = utc(2026, 12, 24, 1, 27);
        testing::internal::CaptureStderr();
        Panel& p = start();
        p.check();
        now = utc(2026, 12, 24, 1, 28);  // the Full Moon
        p.check();
        const std::string said = testing::internal::GetCapturedStderr();
        if (!c.said) {
            EXPECT_EQ(said, "");
            EXPECT_TRUE(told.isEmpty());
            continue;
        }
        EXPECT_NE(said.find(std::string("reminders/shownUpTo in ")), std::string::npos) << said;
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line: " << said;
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told[0].startsWith(QStringLiteral("Full Moon|"))) << told[0].toStdString();
        EXPECT_EQ(platform::settings().value(keys::remindersShownUpTo),
                  QStringLiteral("2026-12-24T01:28Z"));
    }
}

// The window's place in the reminders' dialog, as its name is written.
TEST_F(PanelWindow, TheDialogNamesThePlaceAsWritten)
{
    form->setSkyPlace(SkyPlace{QStringLiteral("Fish & Chips"), {0.5L, 0.2L, 0}});
    start().openReminders();
    QCheckBox* eclipses = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("reminders"))
            eclipses = w->findChild<QCheckBox*>(QStringLiteral("eclipses"));
    ASSERT_TRUE(eclipses);
    // As shown, its mnemonic aside.
    EXPECT_EQ(controls::withoutMnemonic(eclipses->text()),
              QStringLiteral("Eclipses seen from \u2068Fish & Chips\u2069"));
    eclipses->window()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(PanelWindow, TheDialogKeepsTheRuleAndRemindsFromNowOn)
{
    now = utc(2026, 12, 23, 19, 30);  // half an hour after the Full Moon's evening reminder
    Panel& p = start();
    p.openReminders();
    auto* dialog = form->findChild<QDialog*>(QStringLiteral("reminders"));
    if (!dialog)
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("reminders"))
                dialog = static_cast<QDialog*>(w);
    ASSERT_TRUE(dialog);
    // Every choice has a mnemonic of its own, and the hours' button its text,
    // which names the spin box beside it.
    QString letters;
    for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>()) {
        if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) {
            const QChar letter = controls::mnemonicOf(b->text());
            EXPECT_FALSE(letter.isNull()) << b->text().toStdString();
            EXPECT_FALSE(letters.contains(letter)) << b->text().toStdString();
            letters += letter;
        }
    }
    EXPECT_EQ(dialog->findChild<QSpinBox*>()->accessibleName(), QStringLiteral("Earlier, by"));
    const auto shown = [](const QAbstractButton* b) {
        return controls::withoutMnemonic(b->text());
    };
    QStringList radios;
    for (QRadioButton* r : dialog->findChildren<QRadioButton*>())
        radios << shown(r);
    EXPECT_EQ(radios, (QStringList{"At the instant", "Earlier, by", "The evening before, at"}));
    for (QCheckBox* box : dialog->findChildren<QCheckBox*>())
        box->setChecked(shown(box) == QLatin1String("Full Moon") ||
                        shown(box) == QLatin1String("New Moon") ||
                        shown(box) == QLatin1String("Supermoons"));
    for (QRadioButton* r : dialog->findChildren<QRadioButton*>())
        if (shown(r).startsWith(QLatin1String("The evening before")))
            r->setChecked(true);
    dialog->findChild<QTimeEdit*>()->setTime(QTime(19, 0));
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    const reminders::Rule rule = storedRule();
    EXPECT_EQ(rule.phases, (std::array<bool, 4>{true, false, true, false}));
    EXPECT_TRUE(rule.supermoons);
    EXPECT_FALSE(rule.eclipses || rule.blueMoons);
    EXPECT_EQ(rule.when, reminders::When::EveningBefore);
    EXPECT_EQ(rule.eveningMinute, 19 * 60);
    EXPECT_EQ(platform::settings().value(keys::remindEveningTime), QStringLiteral("19:00"));
    EXPECT_TRUE(told.isEmpty()) << "a reminder already past when chosen";
    EXPECT_EQ(platform::settings().value(keys::remindersShownUpTo),
              QStringLiteral("2026-12-23T19:30Z"));
}

TEST(Autostart, TheEntryStartsTheProgramForThePanelAndGoesWhenAsked)
{
    ASSERT_EQ(autostart::setEnabled(true), QString());
    EXPECT_TRUE(autostart::enabled());
#ifdef Q_OS_WIN
    const QSettings run(
        QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run"),
        QSettings::NativeFormat);
    EXPECT_EQ(run.value(QStringLiteral("Selenarium")).toString(),
              QStringLiteral("\"%1\" --tray")
                  .arg(QDir::toNativeSeparators(QCoreApplication::applicationFilePath())));
#else
    EXPECT_TRUE(autostart::location().endsWith(
        QStringLiteral("/autostart/org.selenarium.Selenarium.desktop")));
    QFile entry(autostart::location());
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(entry.readAll());
    EXPECT_TRUE(text.contains(
        QStringLiteral("\nExec=\"%1\" --tray\n").arg(QCoreApplication::applicationFilePath())))
        << text.toStdString();
#endif
    ASSERT_EQ(autostart::setEnabled(false), QString());
#ifndef Q_OS_WIN
    EXPECT_FALSE(QFile::exists(autostart::location()));
#endif
    EXPECT_FALSE(autostart::enabled());
    EXPECT_EQ(autostart::setEnabled(false), QString()) << "already gone";

    // Exec= quoting: inside double quotes, ", `, $ and \ escaped, then each
    // backslash doubled for the string value; % doubled.
    const struct {
        const char* program;
        const char* exec;
    } cases[] = {
        {"/usr/bin/selenarium", R"("/usr/bin/selenarium")"},
        {"/opt/my moon/selenarium", R"("/opt/my moon/selenarium")"},
        {R"(/x/"q"$HOME`a`\b)", R"("/x/\\"q\\"\\$HOME\\`a\\`\\\\b")"},
        {"/x/100%", R"("/x/100%%")"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(
            autostart::entryText(QString::fromUtf8(c.program))
                .contains(QStringLiteral("\nExec=%1 --tray\n").arg(QString::fromUtf8(c.exec))))
            << c.program << "\n"
            << autostart::entryText(QString::fromUtf8(c.program)).toStdString();
}

#ifndef Q_OS_WIN
// The login entry names the program as the installed desktop entry does, by
// its name, where the PATH finds this very program; by its path where the
// PATH finds none of that name, or another.
TEST(Autostart, TheEntryNamesTheProgramByNameWhereThePathFindsIt)
{
    const QFileInfo self(QCoreApplication::applicationFilePath());
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    QFile other(elsewhere.filePath(self.fileName()));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("#!/bin/sh\n");
    other.close();
    other.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    const QString byPath = QStringLiteral("\"%1\"").arg(self.filePath());
    const struct {
        const char* what;
        QString path;
        QString exec;
    } cases[] = {
        {"in the PATH", self.absolutePath() + QStringLiteral(":/usr/bin"), self.fileName()},
        {"not in the PATH", QStringLiteral("/usr/bin:/bin"), byPath},
        {"another of its name first", elsewhere.path() + u':' + self.absolutePath(), byPath},
    };
    for (const auto& c : cases) {
        qputenv("PATH", c.path.toLocal8Bit());
        ASSERT_EQ(autostart::setEnabled(true), QString()) << c.what;
        QFile entry(autostart::location());
        ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(entry.readAll());
        EXPECT_TRUE(text.contains(QStringLiteral("\nExec=%1 --tray\n").arg(c.exec)))
            << c.what << "\n"
            << text.toStdString();
        EXPECT_TRUE(autostart::enabled()) << c.what;
    }
    qputenv("PATH", path);
    EXPECT_EQ(autostart::setEnabled(false), QString());
}
#endif

// A login entry (or Run value) that names a program no longer there, as
// after an uninstall or a move, starts nothing: it shows as off, and the
// next choice writes it anew for this program.
TEST_F(PanelWindow, AStaleLoginEntryShowsOffAndTheNextChoiceRewritesIt)
{
#ifdef Q_OS_WIN
    QSettings run(
        QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run"),
        QSettings::NativeFormat);
    const QString self = QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
    const struct {
        QString text;
        bool on;
    } cases[] = {
        {QStringLiteral("\"%1\" --tray").arg(self), true},
        {QStringLiteral("%1 --tray").arg(self), !self.contains(u' ')},
        {QStringLiteral("\"C:\\gone\\selenarium.exe\" --tray"), false},
    };
    const auto write = [&](const QString& text) {
        run.setValue(QStringLiteral("Selenarium"), text);
        run.sync();
    };
#else
    // A program of an awkward name, quoted and escaped by the entry's writer.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString odd = dir.filePath(QStringLiteral("moon 100% \"q\" $x `a` \\b"));
    QFile program(odd);
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.close();
    program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString self = QCoreApplication::applicationFilePath();
    const struct {
        QString text;
        bool on;
    } cases[] = {
        {autostart::entryText(self), true},
        {autostart::entryText(odd), true},
        {autostart::entryText(QStringLiteral("sh")), true},  // a name the PATH finds
        {autostart::entryText(QStringLiteral("/gone/selenarium")), false},
        {autostart::entryText(QStringLiteral("selenarium-gone-from-the-path")), false},
        {autostart::entryText(dir.path()), false},  // a folder
        {autostart::entryText(self) + QStringLiteral("Hidden=true\n"), false},
        {QStringLiteral("[Desktop Entry]\nType=Application\nName=Selenarium\n"), false},
    };
    const auto write = [](const QString& text) {
        QDir().mkpath(QFileInfo(autostart::location()).absolutePath());
        QFile entry(autostart::location());
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly | QIODevice::Truncate));
        entry.write(text.toUtf8());
    };
#endif
    for (const auto& c : cases) {
        write(c.text);
        EXPECT_EQ(autostart::enabled(), c.on) << c.text.toStdString();
    }
    // The last is off: the menu says so, and choosing it writes it anew.
    platform::settings().setValue(keys::keepInPanel, true);
    Panel& p = start(false, std::make_unique<Trays>(true));
    ASSERT_TRUE(p.startWithDesktopAction->isEnabled());
    EXPECT_FALSE(p.startWithDesktopAction->isChecked());
    p.startWithDesktopAction->setChecked(true);
    EXPECT_TRUE(autostart::enabled());
    EXPECT_EQ(autostart::setEnabled(false), QString());
}

// The entry's comment in the user's language beside the English, keyed as
// desktop entries key languages; in English the English alone.
TEST(Autostart, TheEntrysCommentInTheUsersLanguage)
{
    const QString english = QStringLiteral("\nComment=Tonight's Moon in the panel\n");
    EXPECT_FALSE(autostart::entryText(QStringLiteral("/x")).contains(QStringLiteral("Comment[")));
#ifdef SELENARIUM_TRANSLATIONS
    const struct {
        const char* language;
        const char* line;
    } cases[] = {{"de_DE", "\nComment[de]=Der Mond von heute Nacht in der Leiste\n"},
                 {"pt_BR", "\nComment[pt_BR]=A Lua desta noite no painel\n"}};
    for (const auto& c : cases) {
        const shell::Translations translations{QLocale(QString::fromLatin1(c.language))};
        const QString text = autostart::entryText(QStringLiteral("/x"));
        EXPECT_TRUE(text.contains(english)) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.line))) << text.toStdString();
    }
#endif
}

TEST(ReminderStore, MinuteTextsReadBackAndNothingElseReads)
{
    const std::int64_t minute = platform::minuteOf(utc(2026, 12, 24, 1, 28));
    EXPECT_EQ(platform::minuteText(minute), QStringLiteral("2026-12-24T01:28Z"));
    EXPECT_EQ(platform::readMinuteText(platform::minuteText(minute)), minute);
    EXPECT_EQ(minute, calendar::dayNumber(24, 12, 2026) * 1440 + 88);
    for (const char* bad : {"", "2026-12-24T01:28", "yesterday", "2026-13-24T01:28Z"})
        EXPECT_FALSE(platform::readMinuteText(QString::fromLatin1(bad))) << bad;
}

}  // namespace
