// The application's top-level error report. Every call from Qt into a
// control's model goes through guarded(): an exception escaping a program
// handler stops that handler, is shown to the user, and the program goes on.
// Exceptions never unwind through Qt's event delivery.
#pragma once

#include <QString>

#include <functional>

namespace platform {

using ErrorReporter = std::function<void(const QString& text)>;

// The text shown for an error's message: a full stop is appended when the last
// character's code is above that of '.'.
QString errorReportText(const QString& message);

// Shows an already formatted text. The default reporter is a modal critical
// message box titled with the application's display name, with one OK button.
// Passing an empty function restores the default. Returns the previous reporter.
ErrorReporter setErrorReporter(ErrorReporter reporter);

// Formats `message` and hands it to the current reporter.
void reportError(const QString& message);

// Runs `action`; an exception leaving it is reported. True when it ran to its end.
bool guarded(const std::function<void()>& action);

}  // namespace platform
