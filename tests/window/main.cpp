// GoogleTest with one QApplication for the whole run. Listing the tests
// (as CTest's discovery does, without a display) must not create it.
#include "Calunit.h"

#include <QApplication>
#include <gtest/gtest.h>


int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    QApplication::setApplicationName(QStringLiteral("Selenarium"));
    QApplication app(argc, argv);
    applyDesignFonts();
    return RUN_ALL_TESTS();
}
