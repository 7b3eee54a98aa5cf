// main() of the programs that run the real windows outside the program: the
// application set up as start-up sets it up, for the whole run. Listing the
// tests (as CTest's discovery does, without a display) must not create it.
#pragma once

#include "platform/settings.h"
#include "shell/startup.h"
#include "support/main_form_active.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace testsupport {

// `started` runs once the application exists, before the tests.
template <typename Started>
int runWindowTests(int argc, char** argv, Started&& started)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    // A settings store of the run's own: no test reads or writes the user's,
    // and every program starts from the defaults.
    shell::Application app(argc, argv);
    const QTemporaryDir settings(QDir::tempPath() + QStringLiteral("/selenarium-tests-XXXXXX"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
#ifdef _WIN32
    // The registry is one for every program of the wine prefix, some running
    // at once: a key of this run's own.
    const QString key = QStringLiteral("tests-%1").arg(QCoreApplication::applicationPid());
    platform::useRegistryKeyForTests(key);
#endif
    started();
    const int status = RUN_ALL_TESTS();
    // A save still on its way would recreate the folder once it is removed.
    platform::settings().waitForSaves();
#ifdef _WIN32
    QSettings(QStringLiteral("HKEY_CURRENT_USER\\Software\\Selenarium"), QSettings::NativeFormat)
        .remove(key);
#endif
    return status;
}

}  // namespace testsupport
