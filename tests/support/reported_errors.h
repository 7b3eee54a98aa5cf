// What the top-level error report would show, collected for one scope: the
// previous reporter comes back however the scope is left, a failed
// assertion included.
#pragma once

#include "platform/errorreport.h"

#include <QStringList>

namespace testsupport {

class ReportedErrors {
public:
    ReportedErrors()
        : previous_(platform::setErrorReporter([this](const QString& text) { texts.append(text); }))
    {}
    ~ReportedErrors() { platform::setErrorReporter(previous_); }
    ReportedErrors(const ReportedErrors&) = delete;
    ReportedErrors& operator=(const ReportedErrors&) = delete;

    QStringList texts;

private:
    platform::ErrorReporter previous_;
};

}  // namespace testsupport
