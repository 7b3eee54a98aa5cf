#include "panel.h"

#include "autostart.h"
#include "controls/keyboard.h"
#include "platform/errorreport.h"
#include "platform/regional.h"
#include "calendar/calendar.h"
#include "phasetips.h"
#include "platform/settings.h"
#include "platform/usertext.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QTimeZone>
#include <QVBoxLayout>

#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_WIN
#include <QAbstractNativeEventFilter>
#include <windows.h>
#endif

#if __has_include(<QtDBus/QDBusConnection>) && !defined(Q_OS_WIN)
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusConnectionInterface>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusPendingCallWatcher>
#include <QtDBus/QDBusPendingReply>
#define SELENARIUM_DBUS_NOTIFICATIONS 1
#endif

namespace {

namespace keys = platform::keys;
using reminders::When;

const platform::Key<bool>* const phaseKeys[] = {&keys::remindNewMoon, &keys::remindFirstQuarter,
                                                &keys::remindFullMoon, &keys::remindLastQuarter};

std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b < 0 ? 1 : 0); }

// The sizes panels ask for, at 1x and at 2x.
constexpr int iconSizes[] = {16, 22, 24, 32, 44, 48, 64};

QString civilText(std::int64_t utMinute, const QLocale& locale)
{
    const calendar::CivilDate d = calendar::civilDate(floorDiv(utMinute, constants::minutesPerDay));
    return instantText(utMinute, d.year, d.month, locale, QTimeZone::systemTimeZone());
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

reminders::Rule storedRule()
{
    platform::Settings& store = platform::settings();
    reminders::Rule rule;
    for (std::size_t k = 0; k < 4; ++k)
        rule.phases[k] = store.value(*phaseKeys[k]);
    rule.eclipses = store.value(keys::remindEclipses);
    rule.supermoons = store.value(keys::remindSupermoons);
    rule.blueMoons = store.value(keys::remindBlueMoons);
    const QString when = store.value(keys::remindWhen);
    rule.when = when == QLatin1String("instant") ? When::AtInstant
                : when == QLatin1String("hours") ? When::HoursBefore
                                                 : When::EveningBefore;
    rule.hoursBefore = std::clamp(store.value(keys::remindHoursBefore), 1, 72);
    QTime evening =
        QTime::fromString(store.value(keys::remindEveningTime), QStringLiteral("HH:mm"));
    if (!evening.isValid())
        evening = QTime(20, 0);
    rule.eveningMinute = evening.hour() * 60 + evening.minute();
    return rule;
}

void storeRule(const reminders::Rule& rule)
{
    platform::Settings& store = platform::settings();
    for (std::size_t k = 0; k < 4; ++k)
        store.setValue(*phaseKeys[k], rule.phases[k]);
    store.setValue(keys::remindEclipses, rule.eclipses);
    store.setValue(keys::remindSupermoons, rule.supermoons);
    store.setValue(keys::remindBlueMoons, rule.blueMoons);
    store.setValue(keys::remindWhen, rule.when == When::AtInstant     ? QStringLiteral("instant")
                                     : rule.when == When::HoursBefore ? QStringLiteral("hours")
                                                                      : QStringLiteral("evening"));
    store.setValue(keys::remindHoursBefore, rule.hoursBefore);
    store.setValue(
        keys::remindEveningTime,
        QTime(rule.eveningMinute / 60, rule.eveningMinute % 60).toString(QStringLiteral("HH:mm")));
}

std::int64_t localOffsetMinutes(std::int64_t utMinute)
{
    const QDateTime at = QDateTime::fromSecsSinceEpoch((utMinute - reminders::unixEpochMinute) * 60,
                                                       QTimeZone::utc());
    return floorDiv(at.toLocalTime().offsetFromUtc(), 60);
}

std::int64_t utMinuteOf(const QDateTime& instant)
{
    return floorDiv(instant.toSecsSinceEpoch(), 60) + reminders::unixEpochMinute;
}

QString minuteText(std::int64_t utMinute)
{
    return QDateTime::fromSecsSinceEpoch((utMinute - reminders::unixEpochMinute) * 60,
                                         QTimeZone::utc())
               .toString(QStringLiteral("yyyy-MM-ddTHH:mm")) +
           u'Z';
}

std::optional<std::int64_t> readMinuteText(const QString& text)
{
    const QDateTime at = QDateTime::fromString(text, Qt::ISODate);
    if (!at.isValid() || !text.endsWith(u'Z'))
        return std::nullopt;
    return utMinuteOf(at);
}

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

Panel::Panel(Forms& windows, bool trayOnly, Now now, QObject* parent)
    : Panel(windows, trayOnly, std::move(now), std::make_unique<TrayWatch>(), parent)
{}

Panel::Panel(Forms& windows, bool trayOnly, Now now, std::unique_ptr<TrayWatch> trays,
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
    shownUpTo_ = utMinuteOf(start);
    if (const QString kept = platform::settings().value(keys::remindersShownUpTo);
        !kept.isEmpty()) {
        if (const std::optional<std::int64_t> minute = readMinuteText(kept))
            shownUpTo_ = *minute;
        else
            platform::settings().tellUnused(
                keys::remindersShownUpTo,
                QStringLiteral("is not a time such as %1").arg(minuteText(utMinuteOf(start))),
                QStringLiteral("now"));
    }
    showIcon(keep);
    QApplication::setQuitOnLastWindowClosed(!keep);

    tick_.setSingleShot(true);
    tick_.setTimerType(Qt::PreciseTimer);
    connect(&tick_, &QTimer::timeout, this, [this] { platform::guarded([this] { check(); }); });
    // Back from suspend, or the clock changed: read it at once rather than
    // at the next minute.
#ifdef SELENARIUM_DBUS_NOTIFICATIONS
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
    TForm1& form = windows_.Form1;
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
    const calendar::CivilDate day = calendar::civilDate(
        floorDiv(utMinute + localOffsetMinutes(utMinute), constants::minutesPerDay));
    showMainWindow();
    TForm1& form = windows_.Form1;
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
    TForm1& form = windows_.Form1;
    if (form.isVisible() && form.isActiveWindow())
        form.hide();
    else
        showMainWindow();
}

void Panel::refresh(const QDateTime& now)
{
    const std::int64_t minute = utMinuteOf(now);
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
    QString tip = tr("%1, %2 lit")
                      .arg(QCoreApplication::translate("Readout", moon.phase.c_str()),
                           platform::percentText(moon.litNow, locale));
    if (!moon.next.empty()) {
        const ephemeris::PhaseInstant& next = moon.next.front();
        const QDateTime at = QDateTime::fromSecsSinceEpoch(
            (next.minute - reminders::unixEpochMinute) * 60, QTimeZone::utc());
        const QDateTime local = at.toLocalTime();
        //: Goes on the tooltip after the share lit: %1 the next phase (Full Moon), %2 the
        //: weekday of its local date, %3 its local time
        tip += tr(" · %1 %2 %3")
                   .arg(QCoreApplication::translate("PhaseTips",
                                                    ephemeris::phaseNames(next.kind).name),
                        locale.dayName(local.date().dayOfWeek()),
                        locale.toString(local.time(), platform::minuteFormat(locale)));
    }
    toolTip_ = tip;
    for (std::size_t k = 0; k < nextActions_.size(); ++k) {
        nextMinutes_[k] = k < moon.next.size() ? moon.next[k].minute : 0;
        if (k < moon.next.size())
            nextActions_[k]->setText(
                QCoreApplication::translate("PhaseTips", "%1: %2")
                    .arg(QCoreApplication::translate("PhaseTips",
                                                     ephemeris::phaseNames(moon.next[k].kind).name),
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
    const std::int64_t minute = utMinuteOf(now);
    if (!tray_)
        stale_ = true;
    else if (minute != shownMinute_ || now.date() != shownDay_ ||
             now.offsetFromUtc() != shownOffset_)
        refresh(now);
    // Eclipses are told for the window's place, which Location… may have changed.
    const std::optional<TipPlace> place = windows_.Form1.tipPlace();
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
                r.eclipse ? QCoreApplication::translate("PhaseTips",
                                                        ephemeris::eclipseTitle(*r.eclipse).data())
                          : QCoreApplication::translate("PhaseTips",
                                                        ephemeris::phaseNames(r.phase.kind).name);
            // The phase box's tip for this instant, its eclipse, supermoon and blue moon with it.
            const QString body = phaseInstantTip(r.phase, locale, QTimeZone::systemTimeZone(),
                                                 place ? &*place : nullptr);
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
#ifdef SELENARIUM_DBUS_NOTIFICATIONS
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        const auto message = [](const char* method) {
            return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.Notifications"),
                                                  QStringLiteral("/org/freedesktop/Notifications"),
                                                  QStringLiteral("org.freedesktop.Notifications"),
                                                  QLatin1String(method));
        };
        // A server that reads the body as markup would take a place's "&"
        // or "<" for markup: asked first, without waiting on it.
        auto* asked = new QDBusPendingCallWatcher(bus.asyncCall(message("GetCapabilities")), this);
        connect(asked, &QDBusPendingCallWatcher::finished, this, [asked, message, title, text] {
            asked->deleteLater();
            const QDBusPendingReply<QStringList> capabilities = *asked;
            const bool markup = capabilities.isValid() &&
                                capabilities.value().contains(QStringLiteral("body-markup"));
            QDBusMessage call = message("Notify");
            QVariantMap hints;
            hints.insert(QStringLiteral("desktop-entry"), QStringLiteral(SELENARIUM_APP_ID));
            hints.insert(QStringLiteral("category"), QStringLiteral("x-selenarium.reminder"));
            call << QStringLiteral("Selenarium") << 0u << QStringLiteral(SELENARIUM_APP_ID) << title
                 << (markup ? text.toHtmlEscaped() : text) << QStringList() << hints << -1;
            QDBusConnection::sessionBus().send(call);
        });
        return;
    }
#endif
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
    auto* dialog = new QDialog(windows_.Form1.isVisible() ? &windows_.Form1 : nullptr);
    dialog_ = dialog;
    dialog->setObjectName(QStringLiteral("reminders"));
    //: The title of the dialog that chooses the reminders before the phases
    dialog->setWindowTitle(tr("Reminders"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(dialog);

    //: The reminders dialog: a box of choices, the phases and events to be told of
    auto* which = new QGroupBox(tr("Remind me of"), dialog);
    // The phases in one column, the rarer events beside them: the dialog
    // stays low enough for a small screen in every language.
    auto* whichLayout = new QGridLayout(which);
    std::array<QCheckBox*, 4> phase{};
    for (std::size_t k = 0; k < 4; ++k) {
        phase[k] = new QCheckBox(
            QCoreApplication::translate("PhaseTips", ephemeris::phaseNameTable[k].name), which);
        phase[k]->setChecked(rule_.phases[k]);
        whichLayout->addWidget(phase[k], int(k), 0);
    }
    // Told whether or not their phase is chosen beside them.
    const std::optional<TipPlace> place = windows_.Form1.tipPlace();
    //: The reminders dialog, under "Remind me of", where the window has no place
    QString eclipsesText = tr("Eclipses");
    if (place)
        //: The reminders dialog, under "Remind me of": %1 the window's place (Berlin)
        eclipsesText = tr("Eclipses seen from %1")
                           .arg(platform::isolated(place->name, platform::Within::Label));
    auto* eclipses = new QCheckBox(eclipsesText, which);
    eclipses->setObjectName(QStringLiteral("eclipses"));
    eclipses->setChecked(rule_.eclipses);
    //: The reminders dialog, under "Remind me of": Full Moons near the perigee
    auto* supermoons = new QCheckBox(tr("Supermoons"), which);
    supermoons->setChecked(rule_.supermoons);
    //: The reminders dialog, under "Remind me of": the second Full Moon of a calendar month
    auto* blueMoons = new QCheckBox(tr("Blue moons"), which);
    blueMoons->setChecked(rule_.blueMoons);
    int row = 0;
    for (QCheckBox* box : {eclipses, supermoons, blueMoons})
        whichLayout->addWidget(box, row++, 1);
    whichLayout->setRowStretch(4, 1);
    layout->addWidget(which);

    //: The reminders dialog: a box of choices, when a reminder comes
    auto* when = new QGroupBox(tr("When"), dialog);
    auto* whenLayout = new QVBoxLayout(when);
    //: The reminders dialog, under "When": at the phase's exact instant
    auto* atInstant = new QRadioButton(tr("At the instant"), when);
    auto* hoursRow = new QHBoxLayout;
    //: The reminders dialog, under "When": a number of hours follows in a box of its own
    auto* hoursBefore = new QRadioButton(tr("Earlier, by"), when);
    auto* hours = new QSpinBox(when);
    hours->setRange(1, 72);
    hours->setValue(rule_.hoursBefore);
    //: After a number of hours, 1 to 72, in a spin box beside "Earlier, by": one form for
    //: every number (an abbreviation will do); begins with a space where the language puts one
    hours->setSuffix(tr(" hours"));
    // Named by its button, as the time box beside the next one is.
    hours->setAccessibleName(hoursBefore->text());
    hoursRow->addWidget(hoursBefore);
    hoursRow->addWidget(hours, 1);
    auto* eveningRow = new QHBoxLayout;
    //: The reminders dialog, under "When": a time of day follows in a box of its own
    auto* eveningBefore = new QRadioButton(tr("The evening before, at"), when);
    auto* evening = new QTimeEdit(QTime(rule_.eveningMinute / 60, rule_.eveningMinute % 60), when);
    // A clock's time reads left to right in every script: a time box takes
    // its format right to left where it is set in a right-to-left
    // language, and shows 20:00 as 00:20.
    evening->setLayoutDirection(Qt::LeftToRight);
    evening->setLocale(windows_.locale.locale());
    evening->setDisplayFormat(platform::minuteFormat(windows_.locale.locale()));
    //: The name a screen reader gives the time box of "The evening before, at"
    evening->setAccessibleName(tr("Evening time"));
    eveningRow->addWidget(eveningBefore);
    eveningRow->addWidget(evening, 1);
    whenLayout->addWidget(atInstant);
    whenLayout->addLayout(hoursRow);
    whenLayout->addLayout(eveningRow);
    auto* group = new QButtonGroup(when);
    group->addButton(atInstant);
    group->addButton(hoursBefore);
    group->addButton(eveningBefore);
    (rule_.when == When::AtInstant     ? atInstant
     : rule_.when == When::HoursBefore ? hoursBefore
                                       : eveningBefore)
        ->setChecked(true);
    layout->addWidget(when);
    // Alt and a letter for each choice, none alike in any language.
    const QList<QAbstractButton*> choices{phase[0],    phase[1],     phase[2],  phase[3],
                                          eclipses,    supermoons,   blueMoons, atInstant,
                                          hoursBefore, eveningBefore};
    QStringList texts;
    for (QAbstractButton* b : choices)
        texts += controls::withoutMnemonic(b->text());
    const QStringList marked = controls::withMnemonics(texts);
    for (qsizetype k = 0; k < choices.size(); ++k)
        choices[k]->setText(marked[k]);
    auto* note = new QLabel(
        //: The reminders dialog's last line
        tr("Reminders come while Selenarium runs: keep it in the panel to have them."), dialog);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::accepted, dialog, [=, this] {
        reminders::Rule rule;
        for (std::size_t k = 0; k < 4; ++k)
            rule.phases[k] = phase[k]->isChecked();
        rule.eclipses = eclipses->isChecked();
        rule.supermoons = supermoons->isChecked();
        rule.blueMoons = blueMoons->isChecked();
        rule.when = atInstant->isChecked()     ? When::AtInstant
                    : hoursBefore->isChecked() ? When::HoursBefore
                                               : When::EveningBefore;
        rule.hoursBefore = hours->value();
        rule.eveningMinute = evening->time().hour() * 60 + evening->time().minute();
        rule_ = rule;
        storeRule(rule);
        // A new rule reminds from now on, never of what is already past.
        shownUpTo_ = utMinuteOf(now_());
        platform::settings().setValue(keys::remindersShownUpTo, minuteText(shownUpTo_));
        dialog->accept();
        check();
    });
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}
