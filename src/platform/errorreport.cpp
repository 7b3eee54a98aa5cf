#include "platform/errorreport.h"

#include "platform/desktop.h"
#include "platform/modal.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QShowEvent>

#include <exception>
#include <utility>

namespace platform {

namespace {

// Over the active window, as Qt places it; with none (at start-up), at the
// centre of the screen, frame and all, where Qt would guess the frame.
class ErrorBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);  // sizes the box to its text
        if (!parentWidget() && !event->spontaneous())
            centreOnScreen(*this);
    }
};

void showMessageBox(const QString& text)
{
    ErrorBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), text,
                 QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    execModal(box);
}

ErrorReporter& currentReporter()
{
    static ErrorReporter reporter = showMessageBox;
    return reporter;
}

}  // namespace

QString errorReportText(const QString& message)
{
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + u'.';
    return message;
}

ErrorReporter setErrorReporter(ErrorReporter reporter)
{
    if (!reporter)
        reporter = showMessageBox;
    return std::exchange(currentReporter(), std::move(reporter));
}

void reportError(const QString& message)
{
    // A copy: a reporter may install another one while it runs.
    const ErrorReporter reporter = currentReporter();
    // The errors a user can meet, in the user's language; any other as raised.
    static const char* const known[] = {
        //: The error box at the end of the calendar, year 9999
        QT_TRANSLATE_NOOP("Errors", "Invalid argument to date encode."),
        QT_TRANSLATE_NOOP("Errors", "Unknown error.")};
    const QString text = errorReportText(message);
    for (const char* source : known)
        if (text == QLatin1String(source))
            return reporter(QCoreApplication::translate("Errors", source));
    reporter(text);
}

bool guarded(const std::function<void()>& action)
{
    QString message;
    try {
        action();
        return true;
    } catch (const std::exception& e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
        message = QStringLiteral("Unknown error");
    }
    // Reported outside the handler so that a nested event loop (the modal box)
    // does not run while the exception is still alive.
    try {
        reportError(message);
    } catch (...) {
        // The report itself failed; nothing sensible is left to do but go on.
    }
    return false;
}

}  // namespace platform
