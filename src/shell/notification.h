// A desktop notification through the session bus's notification server
// (org.freedesktop.Notifications), named by the program's desktop entry.
#pragma once

#include <QObject>
#include <QString>

namespace shell {

// Sends the notification and returns true where a session bus answers;
// false where there is none (Windows), for the caller to show it otherwise.
// `context` owns the pending calls.
bool notifyOnDesktop(QObject* context, const QString& title, const QString& text);

}  // namespace shell
