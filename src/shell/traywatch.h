// Whether the desktop has a tray for the panel's icon, and the moment one
// comes: at login the panel may come up after the program, and a user may
// start or change panels while it runs. Qt answers "is there a tray" once
// and keeps that answer for the whole run, so it is asked only once a tray
// is known to be there.
#pragma once

#include <QObject>

#include <chrono>
#include <memory>

namespace shell {

class TrayWatch : public QObject {
    Q_OBJECT
public:
    explicit TrayWatch(QObject* parent = nullptr);
    ~TrayWatch() override;

    // A tray is there now: a StatusNotifierItem watcher with its host on
    // the session bus, or the X screen's XEmbed tray.
    virtual bool available() const;

    // How long a start for the panel alone waits for a tray before it
    // shows the window instead.
    virtual std::chrono::milliseconds loginWait() const { return std::chrono::seconds(10); }

signals:
    // A tray has come (a watcher's host registered, an XEmbed tray's
    // MANAGER announcement), after the start or in place of another.
    void appeared();

protected:
    // For a watch that the subclass drives alone.
    struct Unwatched {};
    TrayWatch(Unwatched, QObject* parent);

private slots:
    void watcherRegistered();
    void hostRegistered();

private:
    void watch();
    struct Native;
    std::unique_ptr<Native> native_;
};

}  // namespace shell
