#include "shell/yearcommand.h"

#include "forms/printyear.h"
#include "forms/yearfacts.h"
#include "shell/translations.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QTimeZone>

#include <cstdio>

namespace shell {

namespace {

// What the command says is its one line: Qt's remarks on the session it runs
// in (no XDG_RUNTIME_DIR under cron) are not for its caller.
void onlyQtsErrors(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

}  // namespace

int printYear(const PrintYear& request)
{
    qInstallMessageHandler(onlyQtsErrors);
#ifndef Q_OS_WIN
    // Nothing is shown: no display is needed, nor asked for.
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    int argc = 1;
    char name[] = "selenarium";
    char* argv[] = {name, nullptr};
    const QGuiApplication app(argc, argv);
    const Translations translations(userLanguage());
    const QLocale locale = QLocale::system();
    const yearpage::Page page =
        forms::yearPage(forms::keptYearChoice(request.year), locale, QTimeZone::systemTimeZone());
    const yearpage::WriteError error =
        yearpage::writePage(page, request.paper.value_or(yearpage::localePaper()), request.file);
    if (!error)
        return 0;
    //: A line on standard error: %1 the file named on the command line, %2 why
    request.complain(
        QCoreApplication::translate("CommandLine", "selenarium: %1 was not written: %2")
            .arg(request.file, forms::writeFailure(error)));
    return 1;
}

}  // namespace shell
