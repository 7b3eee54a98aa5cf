// The settings store on private, hostile homes: what it reads, what it
// refuses, and that every save that does not reach the disk is reported.
#include "platform/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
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
#include <optional>
#include <random>
#include <string>
#include <vector>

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

// What is said of a value the store cannot use, for each type of key: the
// key, the file, what the value should be, and the fallback used instead.
TEST_F(Store, AValueNotOfItsTypeIsToldAsWhatItShouldBe)
{
    writeText(file(), "[view]\nsouthernHemisphere=maybe\n[reminders]\nhoursBefore=3.5\n"
                      "when=a, b\n[place]\nlatitude=91\n");
    testing::internal::CaptureStderr();
    const Settings store(file());
    EXPECT_FALSE(store.value(south));
    EXPECT_EQ(store.value(platform::keys::remindHoursBefore), 3);
    EXPECT_EQ(store.value(platform::keys::remindWhen), QStringLiteral("evening"));
    EXPECT_EQ(store.value(platform::keys::placeLatitude), 0);
    const std::string said = testing::internal::GetCapturedStderr();
    const std::string where = file().toStdString();
    for (const std::string& line :
         {"view/southernHemisphere in " + where + " is neither true nor false; false is used",
          "reminders/hoursBefore in " + where + " is not a whole number; 3 is used",
          "reminders/when in " + where + " is not one text; \"evening\" is used",
          "place/latitude in " + where + " is not a number from -90 to 90; 0 is used"})
        EXPECT_NE(said.find("selenarium: settings: " + line + "\n"), std::string::npos) << said;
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

TEST_F(Store, NumbersAreReadOnlyAsWrittenAndWithinTheirRange)
{
    const Key<double> latitude = platform::keys::placeLatitude;
    const Key<double> elsewhere{"place/latitude", 12.5, -90, 90};
    const struct {
        const char* text;
        std::optional<double> read;  // nothing: the default, and a line on stderr
    } cases[] = {{"52.5", 52.5},
                 {"-33.8688", -33.8688},
                 {"0", 0.0},
                 {"90", 90.0},
                 {"-90", -90.0},
                 {"-1.25e-05", -1.25e-05},
                 {"\"52.5\"", 52.5},  // quoted, as a hand might write it
                 {"0.10000000000000001", 0.1},
                 {"90.000001", std::nullopt},
                 {"-91", std::nullopt},
                 {"1e999", std::nullopt},
                 {"nan", std::nullopt},
                 {"inf", std::nullopt},
                 {"\" 52.5\"", std::nullopt},
                 {"\"52.5 \"", std::nullopt},
                 {"52,5", std::nullopt},
                 {"52.5N", std::nullopt},
                 {"0x10", std::nullopt},
                 {"", std::nullopt},
                 {"true", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A file of its own: QSettings would take a file of the same size
        // and time for the one it has read already.
        const QString path = home.path() + QStringLiteral("/case%1.conf").arg(&c - cases);
        writeText(path, QByteArray("[place]\nlatitude=") + c.text + '\n');
        testing::internal::CaptureStderr();
        Settings store(path);
        const double first = store.value(latitude);
        EXPECT_EQ(store.value(latitude), first);
        const std::string said = testing::internal::GetCapturedStderr();
        testing::internal::CaptureStderr();
        const double other = Settings(path).value(elsewhere);
        testing::internal::GetCapturedStderr();
        if (c.read) {
            EXPECT_EQ(first, *c.read);
            EXPECT_EQ(other, *c.read);
            EXPECT_EQ(said, "");
        } else {
            EXPECT_EQ(first, 0.0);
            EXPECT_EQ(other, 12.5);
            EXPECT_NE(said.find("place/latitude"), std::string::npos) << said;
            EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line however often read: " << said;
        }
    }
}

TEST_F(Store, TextsAreReadWhole)
{
    const Key<const char*> name = platform::keys::placeName;
    const struct {
        const char* text;
        const char16_t* read;  // null: the default, and a line on stderr
    } cases[] = {{"\"Berlin\"", u"Berlin"},
                 {"Berlin", u"Berlin"},
                 {"\"\"", u""},
                 {"\"St. John's, Newfoundland\"", u"St. John's, Newfoundland"},
                 {"\"Troms\xc3\xb8\"", u"Troms\u00f8"},
                 {"\"\\\"quoted\\\"\"", u"\"quoted\""},
                 {"Paris, Texas", nullptr},  // unquoted, the comma makes a list
                 {"@ByteArray(abc)", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A file of its own: QSettings would take a file of the same size
        // and time for the one it has read already.
        const QString path = home.path() + QStringLiteral("/case%1.conf").arg(&c - cases);
        writeText(path, QByteArray("[place]\nname=") + c.text + '\n');
        testing::internal::CaptureStderr();
        const QString read = Settings(path).value(name);
        const std::string said = testing::internal::GetCapturedStderr();
        if (c.read) {
            EXPECT_EQ(read, QString::fromUtf16(c.read));
            EXPECT_EQ(said, "");
        } else {
            EXPECT_EQ(read, QString());
            EXPECT_NE(said.find("place/name"), std::string::npos) << said;
        }
    }
}

TEST_F(Store, APlaceIsKeptExactly)
{
    // Every bit of a typed number comes back, and a name with the INI
    // format's own characters as it was.
    const double latitude = -33.868800000000007, longitude = 151.20930000000001;
    const QString name = QStringLiteral("\"Sydney\", NSW; [AU] = \\ @home \u00e9");
    {
        Settings store(file());
        store.setValue(platform::keys::placeLatitude, latitude);
        store.setValue(platform::keys::placeLongitude, longitude);
        store.setValue(platform::keys::placeName, name);
        ASSERT_TRUE(store.waitForSaves());
    }
    const Settings store(file());
    EXPECT_EQ(store.value(platform::keys::placeLatitude), latitude);
    EXPECT_EQ(store.value(platform::keys::placeLongitude), longitude);
    EXPECT_EQ(store.value(platform::keys::placeName), name);
}

// A place counts only whole: a name the dialog would take, a latitude and a
// longitude within their ranges. Otherwise the time zone's place, and one
// line on stderr that says so, however often the place is read.
TEST_F(Store, APlaceIsTakenWholeOrNotAtAll)
{
    const QString longest =
        QString(platform::maxPlaceNameLength - 1, u'a') +
        QString::fromUtf8("\xf0\x9d\x94\xb8");  // one character, two UTF-16 units
    const QByteArray coordinates = "latitude=52.5\nlongitude=13.4\n";
    const struct {
        const char* what;
        QByteArray place;  // the [place] section's lines
        std::optional<QString>
            taken;  // the name taken; nothing: none, and a line; "": none, silently
    } cases[] = {
        {"whole", "name=\"Testplace\"\n" + coordinates, QStringLiteral("Testplace")},
        {"a right-to-left name",
         "name=\"\xd7\x99\xd7\xa8\xd7\x95\xd7\xa9\xd7\x9c\xd7\x99\xd7\x9d\"\n" + coordinates,
         QString::fromUtf8("\xd7\x99\xd7\xa8\xd7\x95\xd7\xa9\xd7\x9c\xd7\x99\xd7\x9d")},
        {"the longest name", "name=\"" + longest.toUtf8() + "\"\n" + coordinates, longest},
        {"no name", coordinates, QString()},
        {"an empty name", "name=\"\"\n" + coordinates, QString()},
        {"a name alone", "name=\"Testplace\"\n", std::nullopt},
        {"no longitude", "name=\"Testplace\"\nlatitude=52.5\n", std::nullopt},
        {"latitude 91", "name=\"Testplace\"\nlatitude=91\nlongitude=13.4\n", std::nullopt},
        {"latitude nan", "name=\"Testplace\"\nlatitude=nan\nlongitude=13.4\n", std::nullopt},
        {"latitude 1e999", "name=\"Testplace\"\nlatitude=1e999\nlongitude=13.4\n", std::nullopt},
        {"a latitude with a space", "name=\"Testplace\"\nlatitude=\" 52.5\"\nlongitude=13.4\n",
         std::nullopt},
        {"longitude 540", "name=\"Testplace\"\nlatitude=52.5\nlongitude=540\n", std::nullopt},
        {"a name of spaces", "name=\"   \"\n" + coordinates, std::nullopt},
        {"a name too long", "name=\"" + longest.toUtf8() + "b\"\n" + coordinates, std::nullopt},
        {"a list for a name", "name=Paris, Texas\n" + coordinates, std::nullopt},
        {"escape codes and a bell", "name=\"Foo\\x1b[31mred\\x7\"\n" + coordinates, std::nullopt},
        {"a newline", "name=\"Foo\\nBar\"\n" + coordinates, std::nullopt},
        {"a right-to-left override",
         "name=\"Foo\xe2\x80\xae"
         "Bar\"\n" +
             coordinates,
         std::nullopt},
        {"a left-to-right isolate",
         "name=\"Foo\xe2\x81\xa6"
         "Bar\"\n" +
             coordinates,
         std::nullopt},
        {"a C1 control",
         "name=\"Foo\xc2\x85"
         "Bar\"\n" +
             coordinates,
         std::nullopt},
        {"a line separator",
         "name=\"Foo\xe2\x80\xa8"
         "Bar\"\n" +
             coordinates,
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A file of its own: QSettings would take a file of the same size
        // and time for the one it has read already.
        const QString path = home.path() + QStringLiteral("/case%1.conf").arg(&c - cases);
        writeText(path, "[place]\n" + c.place);
        testing::internal::CaptureStderr();
        const Settings store(path);
        const std::optional<platform::SkyPlace> place = store.place();
        EXPECT_EQ(store.place().has_value(), place.has_value());
        const std::string said = testing::internal::GetCapturedStderr();
        if (c.taken && !c.taken->isEmpty()) {
            ASSERT_TRUE(place);
            EXPECT_EQ(place->name, *c.taken);
            EXPECT_EQ(place->place, (ephemeris::Place{52.5, 13.4, 0}));
            EXPECT_EQ(said, "");
        } else {
            EXPECT_FALSE(place);
            if (c.taken) {
                EXPECT_EQ(said, "");
            } else {
                EXPECT_NE(said.find("the time zone's place is used"), std::string::npos) << said;
                EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line: " << said;
            }
        }
    }
}

// The writer keeps every limit of the reader: what it would not read back
// is not saved, the save fails with the reason and the file stays as it was.
TEST_F(Store, NothingIsSavedThatWouldNotBeReadBack)
{
    const QString longest = QString(platform::maxPlaceNameLength, u'a');
    const auto nearlyFull = [] {
        // 1,048,571 bytes, a long place name most of them.
        const QByteArray head = "[place]\nname=\"";
        const QByteArray tail = "\"\nlatitude=52.5\nlongitude=13.4\n";
        return head + QByteArray(1048571 - head.size() - tail.size(), 'x') + tail;
    };
    const struct {
        const char* what;
        QByteArray text;                        // the file before
        std::function<void(Settings&)> change;  // the save
        const char* reason;
    } cases[] = {
        {"a file grown past 1 MB", nearlyFull(), [](Settings& s) { s.setValue(south, true); },
         "larger than 1 MB"},
        {"a name too long", "[view]\nsouthernHemisphere=false\n",
         [&](Settings& s) { s.setValue(platform::keys::placeName, longest + u'b'); },
         "longer than 256 characters"},
        {"a place named with a newline", "[view]\nsouthernHemisphere=false\n",
         [](Settings& s) {
             s.setPlace(platform::SkyPlace{QStringLiteral("Foo\nBar"), {52.5, 13.4, 0}});
         },
         "control characters"},
        {"a place beyond the pole", "[view]\nsouthernHemisphere=false\n",
         [](Settings& s) {
             s.setPlace(platform::SkyPlace{QStringLiteral("Foo"), {91, 13.4, 0}});
         },
         "out of range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = home.path() + QStringLiteral("/case%1.conf").arg(&c - cases);
        writeText(path, c.text);
        {
            testing::internal::CaptureStderr();
            Settings store(path);
            QSignalSpy failed(&store, &Settings::saveFailed);
            c.change(store);
            EXPECT_FALSE(store.waitForSaves());
            QCoreApplication::processEvents();
            const std::string said = testing::internal::GetCapturedStderr();
            ASSERT_EQ(failed.size(), 1);
            EXPECT_TRUE(failed.first().first().toString().contains(QLatin1String(c.reason)))
                << failed.first().first().toString().toStdString();
            EXPECT_NE(said.find(c.reason), std::string::npos) << said;
        }
        EXPECT_EQ(readText(path), c.text);
    }
    // The longest name is saved and read back.
    {
        Settings store(file());
        store.setPlace(platform::SkyPlace{longest, {-33.87, 151.21, 0}});
        ASSERT_TRUE(store.waitForSaves());
    }
    const std::optional<platform::SkyPlace> back = Settings(file()).place();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, longest);
    EXPECT_EQ(back->place, (ephemeris::Place{-33.87, 151.21, 0}));
}

// What is not a plain, small, readable settings file is left as it is: none
// of its values, one line on stderr, and every save fails with the same
// reason, so that the file is never overwritten.
TEST_F(Store, AnythingButASmallPlainFileIsLeftAlone)
{
    const QByteArray path = QFile::encodeName(file());
    // Each holds the southern view and a place, neither of which may count.
    const QByteArray settings = "[view]\nsouthernHemisphere=true\n[place]\nname=\"Foo\"\n"
                                "latitude=52.5\nlongitude=13.4\n";
    const auto garbled = [&](QByteArray text) { writeText(file(), settings + text); };
    const struct {
        const char* what;
        std::function<void()> make;
        const char* reason;
    } cases[] = {
        {"a section never closed",
         [&] { writeText(file(), "[view]\nsouthernHemisphere=true\n[place\nname=Foo\n"); },
         "is not a settings file"},
        {"a name not in UTF-8", [&] { garbled("[more]\nname=\"Z\xfcrich\"\n"); },
         "is not a settings file"},
        {"UTF-8 cut short at the end", [&] { garbled("[more]\nname=\xc3"); },
         "is not a settings file"},
        {"a NUL byte", [&] { garbled(QByteArray("[more]\nname=a\0b\n", 16)); },
         "is not a settings file"},
        {"50 KB of random bytes",
         [&] {
             std::mt19937 random(27);
             QByteArray bytes(50 * 1024, Qt::Uninitialized);
             for (char& b : bytes)
                 b = char(random());
             garbled(bytes);
         },
         "is not a settings file"},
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
        const QByteArray text = S_ISREG(before.st_mode) ? readText(file()) : QByteArray();
        testing::internal::CaptureStderr();
        Settings store(file());
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(store.value(south));
        EXPECT_FALSE(store.place());
        EXPECT_NE(said.find(c.reason), std::string::npos) << said;
        EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
        EXPECT_TRUE(store.unread().contains(QLatin1String(c.reason))) << "the window tells it";
        testing::internal::CaptureStderr();
        const QString why = saveFailure(store, true);
        EXPECT_FALSE(saveFailure(store, false).isEmpty());
        testing::internal::GetCapturedStderr();
        EXPECT_TRUE(why.contains(QLatin1String(c.reason))) << why.toStdString();
        EXPECT_FALSE(store.value(south)) << "the choice holds for the run";
        struct stat after;
        ASSERT_EQ(::lstat(path.constData(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_size, before.st_size);
        if (S_ISREG(after.st_mode)) {
            EXPECT_EQ(readText(file()), text);
        }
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

// Another program on the same store: this test program again, started as
// `--second-program FILE KEY=VALUE...`, which sets each on-or-off key in
// turn, as quickly as a hand could never, and ends once it is saved.
class SecondProgram {
public:
    explicit SecondProgram(const QStringList& arguments)
    {
        process_.setProcessChannelMode(QProcess::ForwardedChannels);
        process_.start(QCoreApplication::applicationFilePath(),
                       QStringList{QStringLiteral("--second-program")} + arguments);
    }
    ~SecondProgram()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }
    // True when it saved everything and ended with 0.
    bool finished()
    {
        return process_.waitForFinished(60000) && process_.exitStatus() == QProcess::NormalExit &&
               process_.exitCode() == 0;
    }

private:
    QProcess process_;
};

int secondProgram(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Settings store(QString::fromLocal8Bit(argv[2]));
    std::vector<std::string> names;  // alive as long as their keys
    for (int k = 3; k < argc; ++k) {
        const std::string change = argv[k];
        const auto equals = change.find('=');
        names.push_back(change.substr(0, equals));
        store.setValue(Key<bool>{names.back().c_str(), false}, change.substr(equals + 1) == "true");
        if (!store.waitForSaves(std::chrono::seconds(30)))
            return 1;
    }
    return 0;
}

// Two programs on one store: each save writes only what its program changed
// since its last save, into the file as the other left it.
TEST_F(Store, TwoProgramsOnOneStoreLoseNothing)
{
    const Key<bool> localDays = platform::keys::phaseDaysLocal;
    writeText(file(), "[General]\nlater=\"from a newer version\"\n");
    Settings first(file());
    // The second turns on the southern view, then the first picks the days
    // in local time.
    ASSERT_TRUE(SecondProgram({file(), QStringLiteral("view/southernHemisphere=true")}).finished());
    first.setValue(localDays, true);
    ASSERT_TRUE(first.waitForSaves());
    {
        const Settings after(file());
        EXPECT_TRUE(after.value(south));
        EXPECT_TRUE(after.value(localDays));
        EXPECT_EQ(after.value(Key<const char*>{"later", ""}),
                  QStringLiteral("from a newer version"));
    }
    // The first turns the southern view off, the second on again: the
    // first's next save leaves the second's, the later, choice.
    first.setValue(south, false);
    ASSERT_TRUE(first.waitForSaves());
    ASSERT_TRUE(SecondProgram({file(), QStringLiteral("view/southernHemisphere=true")}).finished());
    first.setValue(localDays, false);
    ASSERT_TRUE(first.waitForSaves());
    EXPECT_TRUE(Settings(file()).value(south));
    EXPECT_FALSE(Settings(file()).value(localDays));

    // Both at once, each its own keys many times over: each one's last
    // value stays, through the lock.
    QStringList flips;
    for (int k = 0; k < 40; ++k)
        flips << QStringLiteral("second/key%1=%2").arg(k % 4).arg(k >= 36 ? "true" : "false");
    SecondProgram second(QStringList{file()} + flips);
    for (int k = 0; k < 40; ++k) {
        first.setValue(Key<bool>{"first/key", false}, k % 2 == 0);
        ASSERT_TRUE(first.waitForSaves());
    }
    first.setValue(Key<bool>{"first/key", false}, true);
    ASSERT_TRUE(first.waitForSaves());
    ASSERT_TRUE(second.finished());
    const Settings both(file());
    EXPECT_TRUE(both.value(Key<bool>{"first/key", false}));
    for (const char* key : {"second/key0", "second/key1", "second/key2", "second/key3"})
        EXPECT_TRUE(both.value(Key<bool>{key, false})) << key;
    EXPECT_TRUE(both.value(south));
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
    if (argc >= 3 && std::string(argv[1]) == "--second-program")
        return secondProgram(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
