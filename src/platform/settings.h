// The program's settings store: every choice the program keeps goes through
// here. The store is read once when opened; a change takes effect at once and
// is saved off the GUI thread, so no stuck lock, slow disk or odd file can
// hold up the window. A save that fails is reported, never silent. A save
// writes only what this program changed since its last save, into the file
// as it is on the disk at that moment, so that two programs on one store
// lose nothing of each other's; and never what its own reader would refuse.
//
// On Linux the store is one small INI file (Qt's own format, so QSettings
// reads it), ~/.config/Selenarium/Selenarium.conf or under XDG_CONFIG_HOME; on
// Windows it is the registry, HKEY_CURRENT_USER\Software\Selenarium\Selenarium.
#pragma once

#include "platform/skyplace.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <chrono>
#include <memory>
#include <optional>

namespace platform {

// A stored choice: its name in the store and the value it has when the store
// has none, or none that reads back strictly.
template <typename T>
struct Key {
    const char* name;
    T fallback;
};

// A number is read only within [low, high].
template <>
struct Key<double> {
    const char* name;
    double fallback;
    double low;
    double high;
};

// What the store gives for a key of each type: a text key's value is a QString.
template <typename T>
struct StoredValue {
    using Type = T;
};
template <>
struct StoredValue<const char*> {
    using Type = QString;
};
template <typename T>
using StoredValueOf = typename StoredValue<T>::Type;

// Every key the program keeps; adding one is one line here.
namespace keys {
inline constexpr Key<bool> southernHemisphere{"view/southernHemisphere", false};
// The icon in the panel, and what the reminders tell and when.
inline constexpr Key<bool> keepInPanel{"panel/keepInPanel", false};
inline constexpr Key<bool> remindNewMoon{"reminders/newMoon", false};
inline constexpr Key<bool> remindFirstQuarter{"reminders/firstQuarter", false};
inline constexpr Key<bool> remindFullMoon{"reminders/fullMoon", false};
inline constexpr Key<bool> remindLastQuarter{"reminders/lastQuarter", false};
inline constexpr Key<bool> remindEclipses{"reminders/eclipses", false};
inline constexpr Key<bool> remindSupermoons{"reminders/supermoons", false};
inline constexpr Key<bool> remindBlueMoons{"reminders/blueMoons", false};
// "instant", "hours" (hoursBefore before) or "evening" (the evening before at eveningTime).
inline constexpr Key<const char*> remindWhen{"reminders/when", "evening"};
inline constexpr Key<int> remindHoursBefore{"reminders/hoursBefore", 3};
inline constexpr Key<const char*> remindEveningTime{"reminders/eveningTime", "20:00"};
// The due time (UT, ISO 8601) of the latest reminder shown: none due up to it is shown again.
inline constexpr Key<const char*> remindersShownUpTo{"reminders/shownUpTo", ""};
inline constexpr Key<bool> seenFromPlace{"view/seenFromPlace", false};
inline constexpr Key<bool> phaseDaysLocal{"view/phaseDaysInLocalTime", false};
// The place the Moon is seen from; an empty name is the time zone's place.
// Read and kept as one, by Settings::place() and setPlace().
inline constexpr Key<const char*> placeName{"place/name", ""};
inline constexpr Key<double> placeLatitude{"place/latitude", 0, -90, 90};
inline constexpr Key<double> placeLongitude{"place/longitude", 0, -180, 180};
}  // namespace keys

// A place's name is at most this many characters (code points): the
// longest names in use, Bangkok's ceremonial one (168 letters) or a Māori
// hill's (85), fit with a region and a country after them, while a name
// stays short enough for every line and file it goes into.
inline constexpr int maxPlaceNameLength = 256;

enum class NameProblem { None, Empty, TooLong, Controls };
// What keeps `name` from being a place's name: nothing but spaces, more than
// maxPlaceNameLength characters, or a character that lays text out
// (hasLayoutControls). The Location dialog and the store ask the same.
NameProblem placeNameProblem(const QString& name);

class Settings : public QObject {
    Q_OBJECT
public:
    // The store in the INI file `file`; with an empty name the platform's own
    // (see above). Never blocks on what it finds there: anything but a plain
    // file of at most maxFileSize bytes of UTF-8 text that QSettings reads
    // without a format error is left alone, none of its values is used and
    // one line on standard error says why; saves then fail with the same
    // reason rather than overwrite what could not be read.
    explicit Settings(const QString& file = {}, QObject* parent = nullptr);
    // Waits for the last save at most saveWait; a save still stuck (a hung
    // network disk) is abandoned.
    ~Settings() override;

    static constexpr qint64 maxFileSize = 1 << 20;
    // How long a save waits for another program's lock on the file.
    static constexpr std::chrono::milliseconds lockWait{2000};
    static constexpr std::chrono::milliseconds saveWait{5000};

    // The value stored under `key`, or its fallback (said once on standard
    // error where a value is there but not one of its type). For keys of
    // bool, int, double and const char* (a text).
    template <typename T>
    StoredValueOf<T> value(const Key<T>& key) const;

    // Takes effect at once for this run; the save follows in the background.
    // A place's name is never kept that place() would refuse.
    template <typename T>
    void setValue(const Key<T>& key, const StoredValueOf<T>& value);

    // The place kept, taken whole: nothing when it has no name (the time
    // zone's place), nor when its name, latitude or longitude would not be
    // a place's (then one line on standard error).
    std::optional<SkyPlace> place() const;
    // Keeps `place` whole, its three keys in one save; nothing: the time
    // zone's place. A place that place() would not take is not saved, and
    // the save fails.
    void setPlace(const std::optional<SkyPlace>& place);

    // One line on standard error, once a run, for a value the caller could
    // not use: "`key` in FILE `problem`; `used` is used".
    void tellUnused(const Key<const char*>& key, const QString& problem, const QString& used) const;

    // Blocks until every save asked for so far has been tried, at most
    // `limit`; true when the last of them succeeded. For tests and the end of
    // the run.
    bool waitForSaves(std::chrono::milliseconds limit = saveWait);

    // Where the store is: the INI file's path, or the registry key.
    QString location() const { return location_; }

    // Why the store's file was left alone when opened (then the defaults are
    // in effect and no save can succeed, so the file is never overwritten in
    // this run), or empty.
    QString unread() const { return refused_; }

    // Strict readers of the store's own texts: anything else is no value.
    static std::optional<bool> readBool(const QVariant& stored);
    static std::optional<int> readInt(const QVariant& stored);
    // A finite number as the store writes it ("52.5", "-1.25e-05"), no
    // spaces, no "inf" or "nan"; or a number the registry holds as one.
    static std::optional<double> readNumber(const QVariant& stored);
    // One text; a list (an unquoted comma in the file) or bytes are not.
    static std::optional<QString> readText(const QVariant& stored);

signals:
    // A save failed; `reason` says why in plain words ("the disk is full").
    // Emitted on the GUI thread for every failed save.
    void saveFailed(const QString& reason);

private:
    struct Worker;
    void load();
    // Hands `changes` to the saves; a non-empty `refusal` fails the save instead.
    void save(const QVariantMap& changes, const QString& refusal = {});
    void report(const QString& line) const;

    QString location_;
    bool native_ = false;           // the registry rather than a file
    QString refused_;               // why the file was left alone, if it was
    QVariantMap values_;            // every value in effect, by key name
    mutable QStringList reported_;  // lines already written to standard error
    std::shared_ptr<Worker> worker_;
};

// The text of an INI file that QSettings reads back as `values`: booleans,
// numbers, strings and lists of two or more strings, under plain key names.
QByteArray iniText(const QVariantMap& values);

// The program's store, opened where the platform keeps it on first use.
Settings& settings();

// For tests on Windows, which cannot point the registry elsewhere as they
// point XDG_CONFIG_HOME: the key the store keeps its values under, in place
// of the user's. Before the first settings().
void useRegistryKeyForTests(const QString& name);

}  // namespace platform
