// The window on a hostile home: a settings file locked for good (a folder
// where the lock file goes), or a named pipe in the file's place. The window
// starts, never waits on the store, and the user is told once that the choice
// holds for this run only. One home a program: the store is opened once.
#include "platform/settings.h"
#include "support/window_fixture.h"

#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using testsupport::at;

class HostileHome : public testsupport::WindowFixture {
protected:
    static QList<QMessageBox*> told()
    {
        QList<QMessageBox*> boxes;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w);
                box && box->objectName() == QLatin1String("storeFailure") && box->isVisible())
                boxes += box;
        return boxes;
    }
};

#ifdef SELENARIUM_HOSTILE_PIPE
TEST_F(HostileHome, APipeForTheFileLeavesTheDefaultsAndIsSaid)
{
    testing::internal::CaptureStderr();
    make(at(2024, 12, 15));  // would block in open() for a writer
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("is not a plain file"), std::string::npos) << said;
    form->showCentred();  // the message, on top, takes the activation
    EXPECT_FALSE(form->southernView());
    // Told once the window is up, without blocking it.
    ASSERT_TRUE(QTest::qWaitFor([] { return !told().isEmpty(); }, 60000));
    QMessageBox* box = told().first();
    EXPECT_TRUE(box->text().startsWith(QStringLiteral("Your settings could not be read")));
    EXPECT_TRUE(box->informativeText().contains(QStringLiteral("is not a plain file")));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    if (const QString dir = qEnvironmentVariable("SELENARIUM_KEEP_SHOTS"); !dir.isEmpty())
        box->grab().save(dir + QStringLiteral("/read-failure.png"));
    // A change holds for the run; its failed save is not told again.
    form->southernViewAction->trigger();
    EXPECT_TRUE(form->southernView());
    EXPECT_FALSE(platform::settings().waitForSaves());
    QApplication::processEvents();
    EXPECT_EQ(told().size(), 1);
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(platform::settings().location()).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "left as it was";
    box->close();
}
#else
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
#endif

}  // namespace

int main(int argc, char** argv)
{
    const QTemporaryDir home;
    return testsupport::runWindowTests(argc, argv, [&] {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
        const QString file = home.path() + QStringLiteral("/Selenarium/Selenarium.conf");
#ifdef SELENARIUM_HOSTILE_PIPE
        QDir().mkpath(QFileInfo(file).absolutePath());
        ::mkfifo(QFile::encodeName(file).constData(), 0600);
#else
        QDir().mkpath(file + QStringLiteral(".lock"));
#endif
    });
}
