#include "shell/panel.h"

#include "calendar/calendar.h"
#include "controls/keyboard.h"
#include "ephemeris/timescale.h"
#include "forms/phasetips.h"
#include "forms/remindersdialog.h"
#include "forms/words.h"
#include "platform/clock.h"
#include "platform/errorreport.h"
#include "platform/regional.h"
#include "platform/settings.h"
#include "shell/autostart.h"
#include "shell/notification.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QTimeZone>

#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_WIN
#include <QAbstractNativeEventFilter>
#include <windows.h>
#endif

#ifdef SELENARIUM_SESSION_BUS
#include <QtDBus/QDBusConnection>
#endif

namespace shell {

namespace {

namespace keys = platform::keys;
using platform::localOffsetMinutes;
using platform::minuteText;
using platform::readMinuteText;
using reminders::When;

// The sizes panels ask for, at 1x and at 2x.
constexpr int iconSizes[] = {16, 22, 24, 32, 44, 48, 64};

QString civilText(std::int64_t utMinute, const QLocale& locale)
{
    const calendar::CivilDate d = calendar::civilDate(ephemeris::dayOfMinute(utMinute));
    return forms::instantText(utMinute, d.year, d.month, locale, QTimeZone::systemTimeZone());
}

#ifdef Q_OS_WIN
// Windows tells every top-level window of a resume and a changed clock or
// zone; the panel then reads the clock at once.
class ClockEvents : public QAbstractNativeEventFilter {
public:
    explicit ClockEvents(std::function<void()> changed) : changed_(std::move(changed)) {}
    bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override
    {
        const auto* msg = static_cast<const MSG*>(message);
        if ((msg->message == WM_POWERBROADCAST && msg->wParam == PBT_APMRESUMEAUTOMATIC) ||
            msg->message == WM_TIMECHANGE)
            changed_();
        return false;
    }

private:
    std::function<void()> changed_;
};
#endif

}  // namespace

QPixmap Panel::drawIcon(const QPixmap& picture, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath disc;
    disc.addEllipse(QRectF(0.5, 0.5, size - 1.0, size - 1.0));
    p.setClipPath(disc);
    p.drawPixmap(QRect(0, 0, size, size), picture);
    p.setClipping(false);
    // A faint rim, so that the dark of a new Moon still shows on a dark panel.
    p.setPen(QPen(QColor(160, 160, 160, 150), size >= 32 ? 1.5 : 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(disc);
    return QPixmap::fromImage(image);
}

Panel::Panel(forms::Forms& windows, bool trayOnly, Now now, QObject* parent)
    : Panel(windows, trayOnly, std::move(now), std::make_unique<TrayWatch>(), parent)
{}

Panel::Panel(forms::Forms& windows, bool trayOnly, Now now, std::unique_ptr<TrayWatch> trays,
             QObject* parent)
    : QObject(parent), windows_(windows), trayOnly_(trayOnly), trayWish_(trayOnly),
      trays_(std::move(trays)), now_(std::move(now))
{
    trayHere_ = trays_->available();
    connect(trays_.get(), &TrayWatch::appeared, this,
            [this] { platform::guarded([this] { trayCame(); }); });
    if (trayOnly_ && !trayHere_) {
        // At login the panel may come up after the program.
        trayWait_.setSingleShot(true);
        connect(&trayWait_, &QTimer::timeout, this,
                [this] { platform::guarded([this] { trayWaitOver(); }); });
        trayWait_.start(trays_->loginWait());
    }

    menu_ = std::make_unique<QMenu>();
    showAction_ =
        //: The tray icon's menu: the main window to the front
        menu_->addAction(tr("Show Selenarium"), this, [this] { showMainWindow(); });
    menu_->addSeparator();
    for (std::size_t k = 0; k < nextActions_.size(); ++k)
        nextActions_[k] = menu_->addAction(QString(), this, [this, k] {
            platform::guarded([this, k] { showPhase(nextMinutes_[k]); });
        });

    // The choices, in the window's menu beside the hemisphere's.
    QMenu* picture = windows_.Form1.windowMenu;
    picture->addSeparator();
    //: A choice in the moon picture's menu: today's Moon as an icon in the desktop's panel
    keepInPanelAction = new QAction(tr("Keep in the panel"), picture);
    keepInPanelAction->setCheckable(true);
    picture->addAction(keepInPanelAction);
    if (!trayHere_) {
        keepInPanelAction->setEnabled(false);
        //: Greyed, under "Keep in the panel": why it cannot be chosen
        noPanelAction = new QAction(tr("(this desktop shows no tray icons)"), picture);
        noPanelAction->setEnabled(false);
        keepInPanelAction->setStatusTip(noPanelAction->text());
        picture->addAction(noPanelAction);
    }
    //: A choice in the moon picture's menu: start the program (as an icon) at login
    startWithDesktopAction = new QAction(tr("Start with the desktop"), picture);
    startWithDesktopAction->setCheckable(true);
    startWithDesktopAction->setChecked(autostart::enabled());
    picture->addAction(startWithDesktopAction);
    //: A menu entry that opens the dialog of the reminders before the phases
    remindersAction = new QAction(tr("Reminders…"), picture);
    picture->addAction(remindersAction);
    connect(remindersAction, &QAction::triggered, this, [this] { openReminders(); });

    // The panel's menu holds the window's entries too, the same actions.
    menu_->addSeparator();
    menu_->addActions(picture->actions());
    menu_->addSeparator();
    //: The tray icon's menu: the program's About box
    menu_->addAction(tr("About"), this, [this] { windows_.Form1.AboutClick(); });
    //: The tray icon's menu: ends the program
    menu_->addAction(tr("Quit"), qApp, &QApplication::quit);
    controls::reachDisabledEntries(menu_.get());
    controls::giveMenuMnemonics(menu_.get());

    const bool keep = trayHere_ && (platform::settings().value(keys::keepInPanel) || trayOnly_);
    keepInPanelAction->setChecked(keep);
    startWithDesktopAction->setEnabled(keep);
    connect(keepInPanelAction, &QAction::toggled, this, [this](bool on) {
        setKeepInPanel(on);
        platform::settings().setValue(keys::keepInPanel, on);
    });
    connect(startWithDesktopAction, &QAction::toggled, this, [this](bool on) {
        if (const QString why = autostart::setEnabled(on); !why.isEmpty()) {
            //: On standard error: %1 why the login start could not be written or removed
            std::fprintf(stderr, "%s\n",
                         tr("selenarium: autostart: %1").arg(why).toLocal8Bit().constData());
            const QSignalBlocker quiet(startWithDesktopAction);
            startWithDesktopAction->setChecked(autostart::enabled());
        }
    });
    connect(windows_.Form1.southernViewAction, &QAction::toggled, this, [this] {
        if (tray_)
            refresh(now_());
        else
            stale_ = true;
    });

    notify = [this](const QString& title, const QString& text) { sendNotification(title, text); };

    rule_ = storedRule();
    const QDateTime start = now_();
    shownUpTo_ = platform::minuteOf(start);
    if (const QString kept = platform::settings().value(keys::remindersShownUpTo);
        !kept.isEmpty()) {
        if (const std::optional<std::int64_t> minute = readMinuteText(kept))
            shownUpTo_ = *minute;
        else
            platform::settings().tellUnused(keys::remindersShownUpTo,
                                            QStringLiteral("is not a time such as %1")
                                                .arg(minuteText(platform::minuteOf(start))),
                                            QStringLiteral("now"));
    }
    showIcon(keep);
    QApplication::setQuitOnLastWindowClosed(!keep);

    tick_.setSingleShot(true);
    tick_.setTimerType(Qt::PreciseTimer);
    connect(&tick_, &QTimer::timeout, this, [this] { platform::guarded([this] { check(); }); });
    // Back from suspend, or the clock changed: read it at once rather than
    // at the next minute.
#ifdef SELENARIUM_SESSION_BUS
    // Once the program runs: connecting to the system bus, a blocking call,
    // need not hold up the window.
    QTimer::singleShot(0, this, [this] {
        QDBusConnection::systemBus().connect(
            QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"),
            this, SLOT(sleeping(bool)));
    });
#endif
#ifdef Q_OS_WIN
    clockEvents_ = std::make_unique<ClockEvents>([this] {
        QTimer::singleShot(0, this, [this] { platform::guarded([this] { check(); }); });
    });
    qApp->installNativeEventFilter(clockEvents_.get());
#endif
    // Missed reminders are shown once the program has started.
    QTimer::singleShot(0, this, [this] { platform::guarded([this] { check(); }); });
}

Panel::~Panel()
{
#ifdef Q_OS_WIN
    qApp->removeNativeEventFilter(clockEvents_.get());
#endif
}

void Panel::trayCame()
{
    // The icon anew, in the tray that came: an icon made before it was docked
    // in the panel it replaces, or nowhere (a notification's, with no tray).
    if (tray_) {
        tray_.reset();
        showIcon(true);
    }
    if (trayHere_)
        return;
    trayHere_ = true;
    keepInPanelAction->setEnabled(true);
    delete noPanelAction;
    noPanelAction = nullptr;
    trayWait_.stop();
    if (!platform::settings().value(keys::keepInPanel) && !trayWish_)
        return;
    // As kept, or for this run alone (--tray): nothing is stored.
    {
        const QSignalBlocker quiet(keepInPanelAction);
        keepInPanelAction->setChecked(true);
    }
    // A window shown meanwhile stays; one not yet shown stays hidden.
    setKeepInPanel(true);
}

void Panel::trayWaitOver()
{
    trayOnly_ = false;
    if (windows_.Form1.isVisible())
        return;
    //: On standard error when started with --tray where no panel shows tray icons
    std::fprintf(stderr, "%s\n",
                 tr("selenarium: no system tray on this desktop; the window is shown instead")
                     .toLocal8Bit()
                     .constData());
    showMainWindow();
}

void Panel::sleeping(bool before)
{
    if (!before)
        platform::guarded([this] { check(); });
}

void Panel::setKeepInPanel(bool keep)
{
    startWithDesktopAction->setEnabled(keep);
    if (!keep && startWithDesktopAction->isChecked())
        startWithDesktopAction->setChecked(false);  // no login start for an icon not kept
    showIcon(keep);
    // With the icon, closing the window hides it; Quit in the icon's menu ends the program.
    QApplication::setQuitOnLastWindowClosed(!keep);
    if (!keep && !windows_.Form1.isVisible())
        showMainWindow();
}

void Panel::showIcon(bool shown)
{
    if (!shown) {
        tray_.reset();
        return;
    }
    if (tray_)
        return;
    current();
    tray_ = std::make_unique<QSystemTrayIcon>();
    tray_->setIcon(icon_);
    tray_->setToolTip(toolTip_);
    tray_->setContextMenu(menu_.get());
    connect(tray_.get(), &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger)
                    toggleMainWindow();
            });
    tray_->show();
}

void Panel::showMainWindow()
{
    forms::TForm1& form = windows_.Form1;
    if (form.isVisible() || form.testAttribute(Qt::WA_WState_ExplicitShowHide))
        platform::guarded([&] { form.model().view.NowbuttonClick(); });
    if (!form.testAttribute(Qt::WA_WState_ExplicitShowHide)) {
        form.showCentred();  // the first showing: the window's own start
        return;
    }
    form.showNormal();
    form.raise();
    form.activateWindow();
}

void Panel::showPhase(std::int64_t utMinute)
{
    const calendar::CivilDate day =
        calendar::civilDate(ephemeris::dayOfMinute(utMinute + localOffsetMinutes(utMinute)));
    showMainWindow();
    forms::TForm1& form = windows_.Form1;
    // A first showing's activation would bring the view back to today after
    // the steps below: it has its turn first.
    form.activateFirst();
    // The user's own way there from today: the month spinner's steps, then a
    // click on the day, each with the window's whole cascade.
    models::CalendarModel& grid = form.Calendar1->model();
    const int months = (day.year - grid.Year()) * 12 + (day.month - grid.Month());
    for (int k = 0; k < std::abs(months); ++k)
        if (!form.Monthupdown->userStep(months > 0 ? 1 : -1))
            return;
    platform::guarded([&] { grid.setDay(day.day); });
}

void Panel::toggleMainWindow()
{
    forms::TForm1& form = windows_.Form1;
    if (form.isVisible() && form.isActiveWindow())
        form.hide();
    else
        showMainWindow();
}

void Panel::refresh(const QDateTime& now)
{
    const std::int64_t minute = platform::minuteOf(now);
    const QDate day = now.date();
    const reminders::TodaysMoon moon =
        reminders::todaysMoon(day.year(), day.month(), day.day(), minute);
    const QLocale locale = windows_.locale.locale();
    if (moon.picture != picture_ || windows_.Form1.southernView() != southern_ || icon_.isNull()) {
        picture_ = moon.picture;
        southern_ = windows_.Form1.southernView();
        const QPixmap source = windows_.Form1.picture(picture_);
        QIcon icon;
        for (int size : iconSizes)
            icon.addPixmap(drawIcon(source, size));
        icon_ = icon;
        if (tray_)
            tray_->setIcon(icon_);
    }
    //: The tray icon's tooltip: %1 the phase as the window's readout names it (Waxing
    //: Gibbous), %2 the share of the disc lit now, a percentage with its sign as the
    //: user's locale writes it (90%, 90 %, %90)
    QString tip =
        tr("%1, %2 lit")
            .arg(forms::readoutPhase(moon.naming), platform::percentText(moon.litNow, locale));
    if (!moon.next.empty()) {
        const ephemeris::PhaseInstant& next = moon.next.front();
        const QDateTime local = platform::dateTimeOfMinute(next.minute).toLocalTime();
        //: Goes on the tooltip after the share lit: %1 the next phase (Full Moon), %2 the
        //: weekday of its local date, %3 its local time
        tip += tr(" · %1 %2 %3")
                   .arg(forms::phaseName(next.kind), locale.dayName(local.date().dayOfWeek()),
                        locale.toString(local.time(), platform::minuteFormat(locale)));
    }
    toolTip_ = tip;
    for (std::size_t k = 0; k < nextActions_.size(); ++k) {
        nextMinutes_[k] = k < moon.next.size() ? moon.next[k].minute : 0;
        if (k < moon.next.size())
            nextActions_[k]->setText(QCoreApplication::translate("PhaseTips", "%1: %2")
                                         .arg(forms::phaseName(moon.next[k].kind),
                                              civilText(moon.next[k].minute, locale)));
        nextActions_[k]->setVisible(k < moon.next.size());
    }
    if (tray_)
        tray_->setToolTip(toolTip_);
    shownDay_ = day;
    shownOffset_ = now.offsetFromUtc();
    shownMinute_ = minute;
    stale_ = false;
}

void Panel::current()
{
    if (stale_)
        refresh(now_());
}

void Panel::check()
{
    const QDateTime now = now_();
    const std::int64_t minute = platform::minuteOf(now);
    if (!tray_)
        stale_ = true;
    else if (minute != shownMinute_ || now.date() != shownDay_ ||
             now.offsetFromUtc() != shownOffset_)
        refresh(now);
    // Eclipses are told for the window's place, which Location… may have changed.
    const std::optional<platform::SkyPlace>& place = windows_.Form1.skyPlace();
    rule_.place = place ? std::optional(place->place) : std::nullopt;
    // Kept while the clock was set ahead, it would silence every reminder
    // until the clock came back to it: a day's margin keeps the clocks of a
    // shared home and a clock set back by hours from showing one twice.
    if (shownUpTo_ > minute + constants::minutesPerDay) {
        platform::settings().tellUnused(
            keys::remindersShownUpTo,
            QStringLiteral("is %1, more than a day after the clock's %2")
                .arg(minuteText(shownUpTo_), minuteText(minute)),
            QStringLiteral("now"));
        shownUpTo_ = minute;
        platform::settings().setValue(keys::remindersShownUpTo, minuteText(minute));
    }
    const reminders::Due due =
        reminders::dueReminders(rule_, minute, shownUpTo_, &localOffsetMinutes);
    shownUpTo_ = due.handledUpTo;
    if (!due.show.empty()) {
        // Kept before they are shown: a crash while showing never shows one twice.
        platform::settings().setValue(keys::remindersShownUpTo, minuteText(due.show.back().minute));
        const QLocale locale = windows_.locale.locale();
        for (const reminders::Reminder& r : due.show) {
            const QString title =
                r.eclipse ? forms::eclipseName(*r.eclipse) : forms::phaseName(r.phase.kind);
            // The phase box's tip for this instant, its eclipse, supermoon and blue moon with it.
            const QString body = forms::phaseInstantTip(
                r.phase, locale, QTimeZone::systemTimeZone(), place ? &*place : nullptr);
            if (notify)
                notify(title, body);
            emit reminded(title, body);
        }
    }
    schedule(now);
}

void Panel::schedule(const QDateTime& now)
{
    // At the next turn of the minute, read from the wall clock each time: a
    // suspended machine or a changed clock is caught within a minute.
    const qint64 ms = now.toMSecsSinceEpoch();
    const qint64 toNextMinute = 60000 - ((ms % 60000) + 60000) % 60000;
    tick_.start(int(toNextMinute + 20));
}

void Panel::sendNotification(const QString& title, const QString& text)
{
    if (notifyOnDesktop(this, title, text))
        return;
    // Windows shows a notification through the icon, which must be there for it.
    const bool hadIcon = bool(tray_);
    showIcon(true);
    tray_->showMessage(title, text, icon_);
    if (!hadIcon)
        QTimer::singleShot(30000, this, [this] {
            if (!keepInPanelAction->isChecked())
                showIcon(false);
        });
}

void Panel::openReminders()
{
    if (dialog_) {
        dialog_->raise();
        dialog_->activateWindow();
        return;
    }
    auto* dialog =
        new forms::RemindersDialog(rule_, windows_.Form1.skyPlace(), windows_.locale.locale(),
                                   windows_.Form1.isVisible() ? &windows_.Form1 : nullptr);
    dialog_ = dialog;
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        rule_ = dialog->rule();
        storeRule(rule_);
        // A new rule reminds from now on, never of what is already past.
        shownUpTo_ = platform::minuteOf(now_());
        platform::settings().setValue(keys::remindersShownUpTo, minuteText(shownUpTo_));
        check();
    });
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

}  // namespace shell
