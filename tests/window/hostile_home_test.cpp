// The window on a home whose settings file is locked for good (a folder
// where the lock file goes): it never waits on the store, and the user is
// told once that the choice holds for this run only.
#include "platform/settings.h"
#include "support/window_fixture.h"

#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using testsupport::at;

class HostileHome : public testsupport::WindowFixture {
protected:
    static QList<QMessageBox*> told()
    {
        QList<QMessageBox*> boxes;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w);
                box && box->objectName() == QLatin1String("saveFailure") && box->isVisible())
                boxes += box;
        return boxes;
    }
};

TEST_F(HostileHome, ALockedStoreNeitherStopsTheWindowNorGoesUnsaid)
{
    ASSERT_TRUE(QFileInfo(platform::settings().location() + QStringLiteral(".lock")).isDir());
    make(at(2024, 12, 15));
    activate();
    form->southernViewAction->trigger();
    EXPECT_TRUE(form->southernView()) << "the view changes at once";
    // The save is still waiting for the lock, and the controls answer.
    EXPECT_FALSE(platform::settings().waitForSaves(std::chrono::milliseconds(0)));
    QTest::mouseClick(form->Monthupdown, Qt::LeftButton, {}, form->Monthupdown->upRect().center());
    EXPECT_EQ(form->Monthedit->text(), QStringLiteral("January"));
    EXPECT_TRUE(told().isEmpty());

    ASSERT_TRUE(QTest::qWaitFor([] { return !told().isEmpty(); }, 60000));
    QMessageBox* box = told().first();
    EXPECT_EQ(box->text(), QStringLiteral("Your choice could not be saved, so it holds only "
                                          "until Selenarium is closed."));
    EXPECT_TRUE(box->informativeText().contains(QStringLiteral("holds the lock")))
        << box->informativeText().toStdString();
    EXPECT_EQ(box->windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(form->southernView());
    if (const QString dir = qEnvironmentVariable("SELENARIUM_KEEP_SHOTS"); !dir.isEmpty())
        box->grab().save(dir + QStringLiteral("/save-failure.png"));

    // More changes, more failed saves: nothing more is shown, and no beep.
    form->southernViewAction->trigger();
    form->southernViewAction->trigger();
    EXPECT_FALSE(platform::settings().waitForSaves());
    QApplication::processEvents();
    EXPECT_EQ(told().size(), 1);
    EXPECT_EQ(beeps, 0);
    box->close();
}

}  // namespace

int main(int argc, char** argv)
{
    const QTemporaryDir home;
    return testsupport::runWindowTests(argc, argv, [&] {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
        QDir().mkpath(home.path() + QStringLiteral("/Selenarium/Selenarium.conf.lock"));
    });
}
