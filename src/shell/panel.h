// The program in the desktop's panel: today's Moon as a tray icon, its
// tooltip and menu, and the reminders before the phases. Opt-in: until
// "Keep in the panel" is chosen (or the program is started with --tray)
// there is no icon and the program is the window alone.
#pragma once

#include "forms/forms.h"
#include "reminders/reminders.h"
#include "shell/reminderrule.h"
#include "shell/traywatch.h"

#include <QAbstractNativeEventFilter>
#include <QAction>
#include <QDateTime>
#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>

class QDialog;

namespace shell {

class Panel : public QObject {
    Q_OBJECT
public:
    using Now = std::function<QDateTime()>;

    // `trayOnly`: started with --tray, the icon for this run and no window.
    // Where no tray is there yet, such a start waits a while for one, then
    // shows the window; a tray that comes later still gets the icon.
    Panel(forms::Forms& windows, bool trayOnly, Now now = &QDateTime::currentDateTime,
          QObject* parent = nullptr);
    // The same, with `trays` saying whether and when a tray is there.
    Panel(forms::Forms& windows, bool trayOnly, Now now, std::unique_ptr<TrayWatch> trays,
          QObject* parent = nullptr);
    ~Panel() override;

    // Whether the window should be shown at start-up: not when started for
    // the panel alone and a panel is there to hold the icon.
    bool showWindowAtStart() const { return !trayOnly_; }
    // Whether a start for the panel alone still waits for a tray to come.
    bool waitingForTray() const { return trayWait_.isActive(); }

    // The icon's tooltip: "Waxing Gibbous, 90% lit · Full Moon Thursday 2:28 AM".
    // Without an icon nothing shows it, nor the picture and the menu's
    // phases: they are made when first asked for.
    QString toolTip()
    {
        current();
        return toolTip_;
    }
    // The picture (1 to 28) the icon shows.
    int picture()
    {
        current();
        return picture_;
    }
    QIcon icon()
    {
        current();
        return icon_;
    }
    bool iconShown() const { return tray_ && tray_->isVisible(); }
    QMenu* menu()
    {
        current();
        return menu_.get();
    }
    // Whether `action` is one of the menu's next phases.
    bool isPhaseEntry(const QAction* action) const
    {
        return std::find(nextActions_.begin(), nextActions_.end(), action) != nextActions_.end();
    }

    // The main window, as Now leaves it, to the front.
    void showMainWindow();
    // The main window at the month of the phase at `utMinute`, its local
    // day selected, reached by the window's own steps from today.
    void showPhase(std::int64_t utMinute);
    // A left click on the icon.
    void toggleMainWindow();

    // The reminders' dialog, open while the user chooses; what it takes is kept.
    void openReminders();

    // Reads the clock: a new day or time zone redraws the icon, and the
    // reminders due are shown. Runs at every minute's turn, and at once
    // when the clock jumps.
    void check();

    QAction* keepInPanelAction = nullptr;
    QAction* noPanelAction = nullptr;  // why "Keep in the panel" is off, where it is
    QAction* startWithDesktopAction = nullptr;
    QAction* remindersAction = nullptr;

    // Where the reminders go: a desktop notification by default.
    std::function<void(const QString& title, const QString& text)> notify;

    // The icon at `size` pixels for picture `n`, a round disc on a clear ground.
    static QPixmap drawIcon(const QPixmap& picture, int size);

signals:
    void reminded(const QString& title, const QString& text);

private slots:
    // logind's PrepareForSleep: false when the machine wakes.
    void sleeping(bool before);

private:
    void setKeepInPanel(bool keep);
    void showIcon(bool shown);
    void refresh(const QDateTime& now);
    void current();  // refreshed, if no icon kept it so
    void schedule(const QDateTime& now);
    void sendNotification(const QString& title, const QString& text);
    // A tray came: the first one makes "Keep in the panel" available and
    // puts the icon where it is kept or asked for; a later one takes it anew.
    void trayCame();
    // A start for the panel alone that found no tray in time: the window.
    void trayWaitOver();

    forms::Forms& windows_;
    bool trayOnly_ = false;  // no window at start: the icon holds the program
    bool trayWish_ = false;  // --tray: the icon for this run, whenever a tray is there
    std::unique_ptr<TrayWatch> trays_;
    bool trayHere_ = false;
    QTimer trayWait_;
    Now now_;
    std::unique_ptr<QSystemTrayIcon> tray_;
    std::unique_ptr<QMenu> menu_;
    QAction* showAction_ = nullptr;
    std::array<QAction*, 4> nextActions_{};
    std::array<std::int64_t, 4> nextMinutes_{};
    QTimer tick_;
    QIcon icon_;
    QString toolTip_;
    int picture_ = 0;
    QDate shownDay_;
    int shownOffset_ = 0;
    qint64 shownMinute_ = 0;
    bool southern_ = false;
    bool stale_ = true;  // the icon, tooltip and phases, with no icon to show them
    std::int64_t shownUpTo_ = 0;
    reminders::Rule rule_;
    QPointer<QDialog> dialog_;
    std::unique_ptr<QAbstractNativeEventFilter> clockEvents_;
};

}  // namespace shell
