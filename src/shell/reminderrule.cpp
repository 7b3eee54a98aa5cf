/*
 * Carries the reminders' rule between the settings store and reminders::Rule. Reading repairs the
 * hours and the evening time, so a caller gets both within range whatever was stored; writing puts
 * the fields down unchecked. The moment is kept as a word and the evening as HH:mm text, spellings
 * both directions must share.
 */
#include "shell/reminderrule.h"

#include "platform/settings.h"

#include <QTime>

#include <algorithm>

namespace shell {

namespace {

namespace keys = platform::keys;
using reminders::When;

// Indexed like Rule::phases, new moon at 0 to last quarter at 3, for reading and writing alike.
const platform::Key<bool>* const phaseKeys[] = {&keys::remindNewMoon, &keys::remindFirstQuarter,
                                                &keys::remindFullMoon, &keys::remindLastQuarter};

}  // namespace

reminders::Rule storedRule()
{
    platform::Settings& store = platform::settings();
    reminders::Rule rule;
    for (std::size_t k = 0; k < 4; ++k)
        rule.phases[k] = store.value(*phaseKeys[k]);
    rule.eclipses = store.value(keys::remindEclipses);
    rule.supermoons = store.value(keys::remindSupermoons);
    rule.blueMoons = store.value(keys::remindBlueMoons);
    const QString when = store.value(keys::remindWhen);
    // An unknown word counts as the evening before.
    rule.when = when == QLatin1String("instant") ? When::AtInstant
                : when == QLatin1String("hours") ? When::HoursBefore
                                                 : When::EveningBefore;
    // A stored 0 becomes 1, and 100 becomes 72.
    rule.hoursBefore = std::clamp(store.value(keys::remindHoursBefore), 1, 72);
    QTime evening =
        QTime::fromString(store.value(keys::remindEveningTime), QStringLiteral("HH:mm"));
    if (!evening.isValid())
        evening = QTime(20, 0);
    rule.eveningMinute = evening.hour() * 60 + evening.minute();
    return rule;
}

void storeRule(const reminders::Rule& rule)
{
    platform::Settings& store = platform::settings();
    for (std::size_t k = 0; k < 4; ++k)
        store.setValue(*phaseKeys[k], rule.phases[k]);
    store.setValue(keys::remindEclipses, rule.eclipses);
    store.setValue(keys::remindSupermoons, rule.supermoons);
    store.setValue(keys::remindBlueMoons, rule.blueMoons);
    store.setValue(keys::remindWhen, rule.when == When::AtInstant     ? QStringLiteral("instant")
                                     : rule.when == When::HoursBefore ? QStringLiteral("hours")
                                                                      : QStringLiteral("evening"));
    store.setValue(keys::remindHoursBefore, rule.hoursBefore);
    // Splits the minutes since midnight: 1170 gives 19 and 30, so 19:30. The value must lie in 0
    // to 1439, as 1440 gives hour 24, an invalid QTime whose text is empty.
    store.setValue(
        keys::remindEveningTime,
        QTime(rule.eveningMinute / 60, rule.eveningMinute % 60).toString(QStringLiteral("HH:mm")));
}

}  // namespace shell
