// "Start with the desktop": the program started for the panel at login. On
// Linux an XDG autostart entry, on Windows a value under the user's Run key;
// the desktop itself reads them, so they are kept where it looks rather than
// in the program's settings store.
#pragma once

#include <QString>

namespace shell::autostart {

// ~/.config/autostart/org.selenarium.Selenarium.desktop, or under
// XDG_CONFIG_HOME; on Windows the Run key's value.
QString location();

// Whether the desktop starts the program at login: an entry or value that
// names a program which is no longer there does not count.
bool enabled();

// Writes or removes the entry; empty, or why it could not be done. The entry
// names the program as `selenarium` where the PATH finds it, else by its path.
QString setEnabled(bool on);

// The autostart entry that starts `program` (a name or a path) with --tray.
QString entryText(const QString& program);

}  // namespace shell::autostart
