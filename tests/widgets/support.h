// Shared pieces of the widget tests.
#pragma once

#include "controls/errorreport.h"

#include <QApplication>
#include <QImage>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace testsupport {

// Collects what the top-level error report would show, for one test.
class ReportedErrors {
public:
    ReportedErrors()
        : previous_(controls::setErrorReporter([this](const QString& text) { texts.append(text); }))
    {
    }
    ~ReportedErrors() { controls::setErrorReporter(previous_); }
    ReportedErrors(const ReportedErrors&) = delete;
    ReportedErrors& operator=(const ReportedErrors&) = delete;

    QStringList texts;

private:
    controls::ErrorReporter previous_;
};

// A shown, active top-level window to put controls on, for tests that need
// keyboard focus.
inline void showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

inline QString pixel(QWidget& w, QPoint at) { return w.grab().toImage().pixelColor(at).name(); }

}  // namespace testsupport
