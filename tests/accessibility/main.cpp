// The scale factor, when a run sets one, comes from QT_SCALE_FACTOR; a
// desktop's look, from SELENARIUM_DESKTOP_LOOK.
#include "support/desktop_look.h"
#include "support/forms_main.h"

#include <QAccessible>
#include <QApplication>
#include <gtest/gtest.h>

#include <cstdio>

#ifdef SELENARIUM_QT_PRIVATE
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#endif

namespace {

// As a running screen reader does: without it Qt sends no accessibility
// events at all. Only Qt's platform layer can switch it on.
bool activateAccessibility()
{
#ifdef SELENARIUM_QT_PRIVATE
    if (QPlatformAccessibility* a = QGuiApplicationPrivate::platformIntegration()->accessibility())
        a->setActive(true);
#endif
    return QAccessible::isActive();
}

}  // namespace

int main(int argc, char** argv)
{
    return testsupport::runWindowTests(argc, argv, [] {
        testsupport::applyDesktopLook();
        if (!activateAccessibility())
            std::fprintf(stderr, "accessibility events cannot be switched on; their tests skip\n");
    });
}
