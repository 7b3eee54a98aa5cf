// The settings store on private, hostile homes: what it reads, what it
// refuses, and that every save that does not reach the disk is reported.
#include "platform/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace {

using platform::Key;
using platform::Settings;

constexpr Key<bool> south = platform::keys::southernHemisphere;

void writeText(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(text), text.size());
}

QByteArray readText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class Store : public ::testing::Test {
protected:
    QTemporaryDir home;
    QString folder() const { return home.path() + QStringLiteral("/config/Selenarium"); }
    QString file() const { return folder() + QStringLiteral("/Selenarium.conf"); }

    // Saves `value` and waits for the outcome; the reason when it failed.
    static QString saveFailure(Settings& store, bool value)
    {
        QSignalSpy failed(&store, &Settings::saveFailed);
        store.setValue(south, value);
        const bool saved = store.waitForSaves();
        QCoreApplication::processEvents();  // the report comes on this thread
        EXPECT_EQ(saved, failed.isEmpty());
        return failed.isEmpty() ? QString() : failed.first().first().toString();
    }
};

TEST_F(Store, AChoiceIsKeptAndOtherKeysSurvive)
{
    writeText(file(),
              "[General]\nlater=\"from a newer version\"\n\n[view]\nsouthernHemisphere=false\n");
    {
        Settings store(file());
        EXPECT_FALSE(store.value(south));
        EXPECT_EQ(saveFailure(store, true), QString());
        // The last of many quick changes is what stays.
        for (int k = 0; k < 100; ++k)
            store.setValue(south, k % 2 == 1);
        // Closed straight away: the store finishes its last save first.
    }
    EXPECT_TRUE(Settings(file()).value(south));
    const QSettings qt(file(), QSettings::IniFormat);
    EXPECT_EQ(qt.value(QStringLiteral("view/southernHemisphere")), QStringLiteral("true"));
    EXPECT_EQ(qt.value(QStringLiteral("later")), QStringLiteral("from a newer version"));
    EXPECT_FALSE(QFile::exists(file() + QStringLiteral(".lock")));
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files).size(), 1) << "no temporary file left";
}

TEST_F(Store, TheDefaultPlaceFollowsXdgConfigHome)
{
    const QByteArray old = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
    EXPECT_EQ(Settings().location(), file());
    qputenv("XDG_CONFIG_HOME", old);
}

TEST_F(Store, OnlyTheStoresOwnTrueAndFalseAreRead)
{
    const Key<bool> onByDefault{"view/southernHemisphere", true};
    const struct {
        const char* text;
        int read;  // 1 true, 0 false, -1 not a value: the default, and a line on stderr
    } cases[] = {{"true", 1}, {"false", 0}, {"no", -1},     {"off", -1},  {"-1", -1},
                 {"0.0", -1}, {"1", -1},    {"0", -1},      {"TRUE", -1}, {"yes", -1},
                 {"", -1},    {"\"\"", -1}, {"true, x", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        writeText(file(), QByteArray("[view]\nsouthernHemisphere=") + c.text + '\n');
        testing::internal::CaptureStderr();
        Settings store(file());
        const bool off = store.value(south);
        EXPECT_EQ(store.value(south), off);
        const std::string said = testing::internal::GetCapturedStderr();
        testing::internal::CaptureStderr();
        const bool on = Settings(file()).value(onByDefault);
        testing::internal::GetCapturedStderr();
        if (c.read >= 0) {
            EXPECT_EQ(off, c.read == 1);
            EXPECT_EQ(on, c.read == 1);
            EXPECT_EQ(said, "");
        } else {
            EXPECT_FALSE(off);
            EXPECT_TRUE(on);
            EXPECT_NE(said.find("southernHemisphere"), std::string::npos) << said;
            EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line however often read: " << said;
        }
    }
}

// Whole numbers only as the store writes them; texts as they are, a list is
// not one. Both survive a save and a fresh read.
TEST_F(Store, WholeNumbersAndTextsReadStrictlyAndKeptThroughASave)
{
    const Key<int> hours = platform::keys::remindHoursBefore;
    const Key<const char*> when = platform::keys::remindWhen;
    const struct {
        const char* text;
        int number;          // what the number key reads; the fallback 3 and a line when not one
        const char* asText;  // what the text key reads; null for the fallback and a line
    } cases[] = {{"12", 12, "12"},      {"-5", -5, "-5"},  {"0", 0, "0"},
                 {"\"7\"", 7, "7"},     {"+7", 3, "+7"},   {" 7", 7, "7"},
                 {"07", 3, "07"},       {"7.0", 3, "7.0"}, {"99999999999", 3, "99999999999"},
                 {"seven", 3, "seven"}, {"", 3, ""},       {"a, b", 3, nullptr}};
    int k = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A file each: QSettings' cache takes a file of the same size and
        // second for the one it read before.
        const QString path = home.path() + QStringLiteral("/case%1.conf").arg(++k);
        writeText(path,
                  QByteArray("[reminders]\nhoursBefore=") + c.text + "\nwhen=" + c.text + '\n');
        testing::internal::CaptureStderr();
        Settings store(path);
        const int number = store.value(hours);
        const QString text = store.value(when);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(number, c.number);
        EXPECT_EQ(text, QString::fromUtf8(c.asText ? c.asText : when.fallback));
        EXPECT_EQ(said.find("hoursBefore") != std::string::npos, c.number == 3) << said;
        EXPECT_EQ(said.find("when") != std::string::npos, !c.asText) << said;
    }
    {
        Settings store(file());
        store.setValue(hours, 72);
        store.setValue(when, QStringLiteral("a, \"quoted\" text"));
        ASSERT_TRUE(store.waitForSaves());
    }
    const Settings again(file());
    EXPECT_EQ(again.value(hours), 72);
    EXPECT_EQ(again.value(when), QStringLiteral("a, \"quoted\" text"));
}

// What is not a plain, small, readable file is left as it is: the defaults,
// one line on stderr, and every save fails with the same reason.
TEST_F(Store, AnythingButASmallPlainFileIsLeftAlone)
{
    const QByteArray path = QFile::encodeName(file());
    const struct {
        const char* what;
        std::function<void()> make;
        const char* reason;
    } cases[] = {
        {"a named pipe", [&] { ASSERT_EQ(::mkfifo(path.constData(), 0600), 0); },
         "is not a plain file"},
        {"a folder", [&] { ASSERT_TRUE(QDir().mkpath(file())); }, "is not a plain file"},
        {"a device", [&] { ASSERT_EQ(::symlink("/dev/zero", path.constData()), 0); },
         "is not a plain file"},
        {"a huge file",
         [&] {
             QByteArray text = "[view]\nsouthernHemisphere=true\n";
             text += QByteArray(Settings::maxFileSize, '#');
             writeText(file(), text);
         },
         "larger than 1 MB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(folder()).removeRecursively();
        QDir().mkpath(folder());
        c.make();
        struct stat before;
        ASSERT_EQ(::lstat(path.constData(), &before), 0);
        testing::internal::CaptureStderr();
        Settings store(file());
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(store.value(south));
        EXPECT_NE(said.find(c.reason), std::string::npos) << said;
        EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
        testing::internal::CaptureStderr();
        const QString why = saveFailure(store, true);
        testing::internal::GetCapturedStderr();
        EXPECT_TRUE(why.contains(QLatin1String(c.reason))) << why.toStdString();
        EXPECT_TRUE(store.value(south)) << "the choice holds for the run";
        struct stat after;
        ASSERT_EQ(::lstat(path.constData(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_size, before.st_size);
    }
}

TEST_F(Store, AnUnreadableFileIsLeftAlone)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads any file";
    writeText(file(), "[view]\nsouthernHemisphere=true\n");
    QFile::setPermissions(file(), {});
    testing::internal::CaptureStderr();
    Settings store(file());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Permission denied"), std::string::npos) << said;
    EXPECT_FALSE(saveFailure(store, true).isEmpty());
    QFile::setPermissions(file(), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(readText(file()), "[view]\nsouthernHemisphere=true\n");
}

// Homes where the file cannot be written: the reason names the cause.
TEST_F(Store, ASaveThatCannotBeWrittenSaysWhy)
{
    const QString config = home.path() + QStringLiteral("/config");
    const struct {
        const char* what;
        std::function<void()> make;
        const char* reason;
    } cases[] = {
        {"the config folder a file", [&] { writeText(config, "x"); }, "is not a folder"},
        {"the program's folder a file", [&] { writeText(folder(), "x"); }, "is not a folder"},
        {"the program's folder a dangling link",
         [&] {
             QDir().mkpath(config);
             ASSERT_TRUE(QFile::link(home.path() + QStringLiteral("/gone/away"), folder()));
         },
         "a link to a folder that does not exist"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(config).removeRecursively();
        QFile::remove(config);
        c.make();
        Settings store(file());
        testing::internal::CaptureStderr();
        const QString why = saveFailure(store, true);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(why.contains(QLatin1String(c.reason))) << why.toStdString();
        EXPECT_NE(said.find(why.toStdString()), std::string::npos) << said;
        EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
        // The same failure again is not said again.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(saveFailure(store, false).isEmpty());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
}

TEST_F(Store, ALinkedFileIsWrittenThroughTheLink)
{
    // A dangling link to a file in a folder yet to be made: kept as a link.
    const QString target = home.path() + QStringLiteral("/dotfiles/selenarium.conf");
    QDir().mkpath(folder());
    ASSERT_TRUE(QFile::link(target, file()));
    Settings store(file());
    EXPECT_EQ(saveFailure(store, true), QString());
    EXPECT_TRUE(QFileInfo(file()).isSymLink());
    EXPECT_TRUE(Settings(file()).value(south));
    EXPECT_TRUE(Settings(target).value(south));
}

TEST_F(Store, AReadOnlyFolderOrUnwritableHomeFailsTheSave)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes any folder; the read-only mount below covers it";
    for (const QString& locked : {folder(), home.path()}) {
        SCOPED_TRACE(locked.toStdString());
        // An unwritable home has no config folder yet.
        QDir(home.path() + QStringLiteral("/config")).removeRecursively();
        if (locked == folder())
            QDir().mkpath(folder());
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
        Settings store(file());
        EXPECT_FALSE(saveFailure(store, true).isEmpty());
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

// A lock that cannot be had fails the save after a bounded wait, where
// QSettings itself would wait for ever (a folder) or half a minute (another
// computer's lock on a shared home).
TEST_F(Store, ALockThatCannotBeHadFailsTheSave)
{
    const struct {
        const char* what;
        std::function<void()> make;
    } cases[] = {
        {"a lock folder", [&] { ASSERT_TRUE(QDir().mkpath(file() + QStringLiteral(".lock"))); }},
        {"another computer's lock",
         [&] { writeText(file() + QStringLiteral(".lock"), "4242\nselenarium\nelsewhere\n"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(folder()).removeRecursively();
        writeText(file(), "[view]\nsouthernHemisphere=false\n");
        c.make();
        Settings store(file());
        testing::internal::CaptureStderr();
        const QString why = saveFailure(store, true);
        testing::internal::GetCapturedStderr();
        EXPECT_TRUE(why.contains(QLatin1String("lock"))) << why.toStdString();
        EXPECT_FALSE(Settings(file()).value(south));
        // Once the lock is gone, the next save goes through.
        QDir(file() + QStringLiteral(".lock")).removeRecursively();
        QFile::remove(file() + QStringLiteral(".lock"));
        EXPECT_EQ(saveFailure(store, true), QString());
        EXPECT_TRUE(Settings(file()).value(south));
    }
}

// As root, in a mount namespace of the test's own (gone when it ends): a
// read-only file system and a full one.
TEST_F(Store, AFullOrReadOnlyDiskFailsTheSave)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting a small file system needs root";
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr))
        GTEST_SKIP() << "no mount namespace here";
    const QByteArray mountPoint = QFile::encodeName(home.path() + QStringLiteral("/config"));
    const struct {
        const char* what;
        const char* options;
        unsigned long flags;
        const char* reason;
    } cases[] = {
        {"a full disk", "size=64k", 0, "No space left on device"},
        {"a read-only disk", "size=64k", MS_RDONLY, "Read-only file system"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir().mkpath(QFile::decodeName(mountPoint));
        ASSERT_EQ(::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, c.options), 0);
        QDir().mkpath(folder());
        writeText(file(), "[view]\nsouthernHemisphere=false\n");
        if (c.flags & MS_RDONLY) {
            ASSERT_EQ(::mount(nullptr, mountPoint.constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                              c.options),
                      0);
        } else {
            // Filled to the last block.
            QFile filler(folder() + QStringLiteral("/filler"));
            ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
            const QByteArray block(4096, 'x');
            while (filler.write(block) == block.size() && filler.flush()) {
            }
        }
        Settings store(file());
        testing::internal::CaptureStderr();
        const QString why = saveFailure(store, true);
        testing::internal::GetCapturedStderr();
        EXPECT_TRUE(why.contains(QLatin1String(c.reason))) << why.toStdString();
        EXPECT_EQ(readText(file()), "[view]\nsouthernHemisphere=false\n") << "the old file stays";
        ASSERT_EQ(::umount(mountPoint.constData()), 0);
    }
}

TEST(IniText, QSettingsReadsBackWhatIsWritten)
{
    const QString strings[] = {
        QString(),
        QStringLiteral("plain"),
        QStringLiteral("a, b"),
        QStringLiteral(" spaced "),
        QStringLiteral("semi;colon=equals"),
        QStringLiteral("quote\" and back\\slash"),
        QStringLiteral("tab\tnew\nline\rreturn"),
        QStringLiteral("\x01"
                       "after a control: a hex digit"),
        QStringLiteral("\x7f"
                       "F"),
        QStringLiteral("@Variant(not one)"),
        QStringLiteral("Zürich, Ελλάδα, 東京"),
        QString::fromUtf8("\xf0\x9f\x8c\x95 full moon"),
        QStringLiteral("[not a section]"),
        QStringLiteral("#not a comment"),
    };
    QVariantMap values;
    int k = 0;
    for (const QString& s : strings)
        values[QStringLiteral("text/s%1").arg(k++)] = s;
    values[QStringLiteral("view/southernHemisphere")] = true;
    values[QStringLiteral("view/other")] = false;
    values[QStringLiteral("place/latitude")] = -33.86785;
    values[QStringLiteral("place/minutes")] = -600;
    values[QStringLiteral("top")] = QStringLiteral("in General");
    values[QStringLiteral("deep/er/key")] = QStringLiteral("nested");
    values[QStringLiteral("list/two")] = QStringList{QStringLiteral("a,b"), QStringLiteral("c")};

    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/t.conf");
    writeText(path, platform::iniText(values));
    const QSettings qt(path, QSettings::IniFormat);
    ASSERT_EQ(qt.status(), QSettings::NoError);
    EXPECT_EQ(qt.allKeys().size(), values.size()) << platform::iniText(values).toStdString();
    for (auto it = values.begin(); it != values.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        if (it.value().typeId() == QMetaType::Double) {
            EXPECT_EQ(qt.value(it.key()).toDouble(), it.value().toDouble());
        } else {
            EXPECT_EQ(qt.value(it.key()).toString(), it.value().toString());
        }
        if (it.value().typeId() == QMetaType::QStringList) {
            EXPECT_EQ(qt.value(it.key()).toStringList(), it.value().toStringList());
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
