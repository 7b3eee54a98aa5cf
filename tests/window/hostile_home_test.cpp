// The window on a hostile home: a settings file locked for good (a folder
// where the lock file goes), a named pipe in the file's place, a file that
// is no settings file, a place that is not whole. The window starts, never
// waits on the store, takes nothing from a file it refuses and never
// overwrites it, and the user is told once that a choice holds for this run
// only. The store is opened once a program: each test has a home of its
// own, made before the program starts, and runs alone (as CTest runs each).
#include "forms/location.h"
#include "platform/settings.h"
#include "support/window_fixture.h"
#include "support/zone_for.h"

#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <random>
#include <string>

namespace {

using namespace forms;

using testsupport::at;

QByteArray readText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeText(const QString& path, const QByteArray& text)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(text);
}

// The homes, by the test that runs on each: made in the settings file's
// place before the program starts.
const struct {
    const char* test;
    std::function<void(const QString& file)> make;
} homes[] = {
    {"ALockedStoreNeitherStopsTheWindowNorGoesUnsaid",
     [](const QString& file) { QDir().mkpath(file + QStringLiteral(".lock")); }},
    {"APipeForTheFileLeavesTheDefaultsAndIsSaid",
     [](const QString& file) { ::mkfifo(QFile::encodeName(file).constData(), 0600); }},
    {"ASectionNeverClosedGivesNothingAndIsKept",
     [](const QString& file) {
         writeText(file, "[view]\nsouthernHemisphere=true\n[place\nname=Foo\n");
     }},
    {"RandomBytesGiveNothingAndAreKept",
     [](const QString& file) {
         std::mt19937 random(27);
         QByteArray bytes = "[view]\nsouthernHemisphere=true\n[place]\nname=Foo\n";
         while (bytes.size() < 50 * 1024)
             bytes += char(random());
         writeText(file, bytes);
     }},
    {"ANameWithoutCoordinatesIsNotUsed",
     [](const QString& file) { writeText(file, "[place]\nname=\"Testplace\"\n"); }},
    {"ANameWithControlCharactersIsNotUsed",
     [](const QString& file) {
         // An escape code, a bell, a newline and a right-to-left override.
         writeText(file, "[place]\nname=\"Test\\x1b[7m\\x7\\nplace\xe2\x80\xae\"\n"
                         "latitude=10\nlongitude=20\n");
     }},
};

std::string prepared;  // the test whose home this program has

class HostileHome : public testsupport::WindowFixture {
protected:
    void SetUp() override
    {
        const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        if (name != prepared)
            GTEST_SKIP() << "its home is made at start: run it alone, "
                            "--gtest_filter=HostileHome."
                         << name;
    }
    static QList<QMessageBox*> told()
    {
        QList<QMessageBox*> boxes;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w);
                box && box->objectName() == QLatin1String("storeFailure") && box->isVisible())
                boxes += box;
        return boxes;
    }
    // A file refused at start: none of its values (the southern view, a
    // place), the message, and a choice for the run that never overwrites it.
    void refusedFile()
    {
        const testsupport::ZoneFor utc("UTC");  // no place of the zone's: any would be the file's
        testing::internal::CaptureStderr();
        const QString file = platform::settings().location();  // opened, and read, here
        const QByteArray before = readText(file);
        make(at(2024, 12, 15));
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("is not a settings file"), std::string::npos) << said;
        form->showCentred();
        EXPECT_FALSE(form->southernView());
        EXPECT_FALSE(form->skyPlace());
        EXPECT_FALSE(form->seenFromPlaceAction->isVisible());
        ASSERT_TRUE(QTest::qWaitFor([] { return !told().isEmpty(); }, 60000));
        EXPECT_TRUE(
            told().first()->informativeText().contains(QStringLiteral("is not a settings file")));
        form->southernViewAction->trigger();
        EXPECT_TRUE(form->southernView()) << "the choice holds for the run";
        EXPECT_FALSE(platform::settings().waitForSaves());
        QApplication::processEvents();
        EXPECT_EQ(told().size(), 1);
        EXPECT_EQ(readText(file), before);
        told().first()->close();
    }
    // A place that is not whole: the time zone's, in the tips, the menu and
    // the Location dialog, and one line on standard error.
    void zonePlaceInstead()
    {
        const testsupport::ZoneFor berlin("Europe/Berlin");
        testing::internal::CaptureStderr();
        make(at(2026, 12, 21, 19, 0));
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("the time zone's place is used"), std::string::npos) << said;
        EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line: " << said;
        ASSERT_TRUE(form->skyPlace());
        EXPECT_EQ(form->skyPlace()->name, QStringLiteral("Berlin"));
        EXPECT_TRUE(form->pictureTip().startsWith(
            QStringLiteral("The Moon from \u2068Berlin\u2069 now: 48\u00b0 up in the ")))
            << form->pictureTip().toStdString();
        EXPECT_TRUE(form->dayTip(3).endsWith(QStringLiteral("\u2014 \u2068Berlin\u2069")));
        EXPECT_EQ(form->seenFromPlaceAction->text(),
                  QStringLiteral("As seen from \u2068Berlin\u2069"));
        const LocationDialog dialog(form->skyPlace(), platform::zoneSkyPlace("Europe/Berlin"),
                                    form);
        EXPECT_EQ(dialog.nameEdit->text(), QStringLiteral("Berlin"));
        EXPECT_EQ(dialog.latitudeEdit->text(), QString::fromUtf8("52\u00b030\u2032N"));
        QApplication::processEvents();
        EXPECT_TRUE(told().isEmpty()) << "the rest of the file is read and kept";
    }
};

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

TEST_F(HostileHome, ASectionNeverClosedGivesNothingAndIsKept) { refusedFile(); }

TEST_F(HostileHome, RandomBytesGiveNothingAndAreKept) { refusedFile(); }

TEST_F(HostileHome, ANameWithoutCoordinatesIsNotUsed) { zonePlaceInstead(); }

TEST_F(HostileHome, ANameWithControlCharactersIsNotUsed) { zonePlaceInstead(); }

}  // namespace

int main(int argc, char** argv)
{
    const QTemporaryDir home;
    return testsupport::runWindowTests(argc, argv, [&] {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
        const QString file = home.path() + QStringLiteral("/Selenarium/Selenarium.conf");
        QDir().mkpath(QFileInfo(file).absolutePath());
        for (const auto& h : homes)
            if (GTEST_FLAG_GET(filter) == std::string("HostileHome.") + h.test) {
                h.make(file);
                prepared = h.test;
            }
    });
}
