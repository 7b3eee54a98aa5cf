// The first activation of the main window outside a desktop, shared by the
// window tests, the memcheck session and the window benchmarks.
#pragma once

#include "forms/Calunit.h"

#include <QApplication>
#include <QTest>

namespace testsupport {

// Shows the main window as start-up does; where the platform activates no
// window by itself (offscreen, a bare X server), activates it as a desktop
// would. True when it is the active window.
inline bool showMainFormActive(forms::TForm1& form)
{
    form.showCentred();
    QApplication::processEvents();
    if (!form.isActiveWindow() && !QTest::qWaitForWindowActive(&form, 1000)) {
        QApplication::setActiveWindow(&form);
        QApplication::processEvents();
    }
    return form.isActiveWindow();
}

}  // namespace testsupport
