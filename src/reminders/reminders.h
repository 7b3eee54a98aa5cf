// Reminders before the principal phases, and today's Moon as the panel shows
// it. No toolkit: the local time zone comes in as a function, so the rules
// are the same on every platform and in the tests.
//
// Instants are whole minutes of UT counted as in ephemeris/instants.h.
#pragma once

#include "calendar/readout.h"
#include "ephemeris/eclipses.h"
#include "ephemeris/instants.h"
#include "ephemeris/phases.h"
#include "ephemeris/sky.h"
#include "runtime/constants.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace reminders {

// A missed reminder is still worth showing when less late than this.
inline constexpr std::int64_t missedLimit = 12 * 60;

enum class When { AtInstant, HoursBefore, EveningBefore };

struct Rule {
    // By phase: new, first quarter, full, last quarter.
    std::array<bool, 4> phases{};
    // The New or Full Moon of an eclipse, a supermoon's or a blue moon's Full
    // Moon, whether or not its phase is chosen. A blue moon is the second
    // Full Moon of a month of the local calendar.
    bool eclipses = false;
    bool supermoons = false;
    bool blueMoons = false;
    When when = When::EveningBefore;
    int hoursBefore = 3;          // 1 to 72
    int eveningMinute = 20 * 60;  // local minute of the day, 0 to 1439
    // Where eclipses are watched from: only those seen there are told, timed
    // from the first contact seen there. Without one, every eclipse, a lunar
    // one from its first contact, a solar one from its greatest instant.
    std::optional<ephemeris::Place> place;

    bool any() const
    {
        return phases[0] || phases[1] || phases[2] || phases[3] || eclipses || supermoons ||
               blueMoons;
    }
    bool wants(ephemeris::PhaseKind kind) const { return phases[std::size_t(kind) - 1]; }
};

// The local clock's offset from UT, in minutes, at a UT minute.
using Offset = std::function<std::int64_t(std::int64_t utMinute)>;

// One reminder for a phase instant, whatever it is chosen for: a Full Moon
// that is a supermoon, a blue moon and an eclipse is told once.
struct Reminder {
    ephemeris::PhaseInstant phase;
    std::int64_t minute = 0;  // when it is due, UT
    std::int64_t from = 0;    // the instant it is timed from: the phase's, or its eclipse's start
    std::optional<ephemeris::EclipseKind> eclipse;  // where it tells of one
    bool supermoon = false;                         // where chosen and the Full Moon is one
    bool blueMoon = false;
    friend bool operator==(const Reminder&, const Reminder&) = default;
};

// When the reminder of `phase` is due. "The evening before" is the last time
// the local clock reads the chosen minute before the phase: a phase at 02:28
// is told at 20:00 the day before, one at 22:00 at 20:00 the same day. In a
// clock change's gap the local minute is read with the offset before it.
std::int64_t dueMinute(const Rule& rule, const ephemeris::PhaseInstant& phase,
                       const Offset& offset);
// The same for any instant (UT minute).
std::int64_t dueMinute(const Rule& rule, std::int64_t instant, const Offset& offset);

// The reminder of `phase`, if the rule asks for one: timed from an eclipse's
// first contact seen from the rule's place (the Moon's rising or the Sun's,
// where it comes up after the eclipse begins) when eclipses are chosen and
// the place sees one, or from the phase's instant where that is earlier.
std::optional<Reminder> reminderOf(const Rule& rule, const ephemeris::PhaseInstant& phase,
                                   const Offset& offset);

// Every reminder due in [from, to), in time order.
std::vector<Reminder> remindersBetween(const Rule& rule, std::int64_t from, std::int64_t to,
                                       const Offset& offset);

// The first reminder due after `minute` (strictly), if the rule asks for any.
std::optional<Reminder> nextReminder(const Rule& rule, std::int64_t minute, const Offset& offset);

// What to show at `now`, given that every reminder due up to `shownUpTo` has
// been handled: those due in (shownUpTo, now] and less than missedLimit late.
// `handledUpTo` is what to keep for the next check, so none is shown twice.
struct Due {
    std::vector<Reminder> show;
    std::int64_t handledUpTo = 0;
};
Due dueReminders(const Rule& rule, std::int64_t now, std::int64_t shownUpTo, const Offset& offset);

// The Moon of the day `date` (the local date) at UT minute `now`, as the
// window's readout names it and the panel shows it.
struct TodaysMoon {
    int picture = 0;                            // 1 to 28, the window's picture of that day
    calendar::PhaseNaming naming;               // the window's phase of that day
    std::int64_t litNow = 0;                    // percent of the disc lit at `now`
    std::vector<ephemeris::PhaseInstant> next;  // the next four principal phases after `now`
};
TodaysMoon todaysMoon(int year, int month, int day, std::int64_t now);

}  // namespace reminders
