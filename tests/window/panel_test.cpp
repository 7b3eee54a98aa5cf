// The panel's pieces offscreen, where no tray is: the choices in the
// picture's menu, the icon's tooltip and menu on a set clock, the reminders
// and their dialog, the autostart entry.
#include "controls/keyboard.h"
#include "autostart.h"
#include "calendar/calendar.h"
#include "panel.h"
#include "platform/settings.h"
#include "support/window_fixture.h"
#include "translations.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTimeEdit>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

namespace keys = platform::keys;

QDateTime utc(int y, int m, int d, int h, int min, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s), QTimeZone::utc());
}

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
    Panel& start(bool tray = false)
    {
        panel = std::make_unique<Panel>(forms(), tray, [this] { return now; });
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
              (QStringList{"Southern hemisphere view", "Location…", "Keep in the panel (off)",
                           "(this desktop shows no tray icons) (off)",
                           "Start with the desktop (off)", "Reminders…"}));
    panel.reset();
    // --tray without a tray: the window, and one line on standard error.
    testing::internal::CaptureStderr();
    EXPECT_TRUE(start(true).showWindowAtStart());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "selenarium: no system tray on this desktop; the window is shown instead\n");
    EXPECT_FALSE(panel->iconShown());
    EXPECT_FALSE(platform::settings().value(keys::keepInPanel)) << "--tray is for this run";
}

TEST_F(PanelWindow, TooltipMenuAndIconOfToday)
{
    Panel& p = start();
    EXPECT_TRUE(
        p.toolTip().startsWith(QStringLiteral("Waxing Gibbous, 90 % lit · Full Moon Thursday ")))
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
        form->setSkyPlace(SkyPlace{QString::fromLatin1(c.place),
                                   {ephemeris::radiansFromDegrees(c.latitude),
                                    ephemeris::radiansFromDegrees(c.longitude), 0}});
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
        EXPECT_TRUE(told[0].contains(QStringLiteral("Visible from Los Angeles")))
            << told[0].toStdString();
    }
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
        const i18n::Translations translations{QLocale(QString::fromLatin1(c.language))};
        const QString text = autostart::entryText(QStringLiteral("/x"));
        EXPECT_TRUE(text.contains(english)) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.line))) << text.toStdString();
    }
#endif
}

TEST(ReminderStore, MinuteTextsReadBackAndNothingElseReads)
{
    const std::int64_t minute = utMinuteOf(utc(2026, 12, 24, 1, 28));
    EXPECT_EQ(minuteText(minute), QStringLiteral("2026-12-24T01:28Z"));
    EXPECT_EQ(readMinuteText(minuteText(minute)), minute);
    EXPECT_EQ(minute, calendar::dayNumber(24, 12, 2026) * 1440 + 88);
    for (const char* bad : {"", "2026-12-24T01:28", "yesterday", "2026-13-24T01:28Z"})
        EXPECT_FALSE(readMinuteText(QString::fromLatin1(bad))) << bad;
}

}  // namespace
