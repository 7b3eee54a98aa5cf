// One program per user: a second start hands its wish to the first (bring
// the window to the front) and ends, so there are never two icons, and
// never two programs writing the settings store. A lock file in the user's
// runtime folder decides which start is the first, which then listens on a
// local socket beside it; on Windows a named mutex decides, and the wish is
// a window message of the program's own (the Qt built for Windows has no
// network module).
#pragma once

#include <QByteArray>
#include <QObject>

#include <memory>

class QLockFile;
class QLocalServer;

class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this start is the first: it now holds the lock and listens.
    // Otherwise `wish` ("show", or "tray" for a start with --tray) has been
    // handed to the first, which has answered; the caller then ends.
    bool claim(const QByteArray& wish);

    // The lock and socket's folder: the runtime folder, else the temporary one.
    static QString folder();

signals:
    // A later start's wish.
    void asked(const QByteArray& wish);

private:
    bool tell(const QByteArray& wish);
    std::unique_ptr<QLockFile> lock_;
    QLocalServer* server_ = nullptr;
    void* mutex_ = nullptr;  // Windows: the session's named mutex
};
