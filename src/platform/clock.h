// The system clock as Qt reads it, and its readings on the program's count
// of instants (ephemeris/timescale.h: whole minutes of UT from 00:00 of day
// number 0).
#pragma once

#include "runtime/runtime.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>

namespace platform {

// The date and time of day from the system clock, in local time. Years the
// calendar cannot show stay outside it, as the caption shows them.
runtime::DateTime systemClock();

// An instant and its UT minute, the minute the instant falls in.
QDateTime dateTimeOfMinute(std::int64_t utMinute);
std::int64_t minuteOf(const QDateTime& instant);
// The Julian date (UT) of an instant, to the millisecond.
long double julianDateOf(const QDateTime& instant);

// The local clock's offset from UT, in minutes, as the system reads it now
// (so a changed time zone shows at the next reading).
std::int64_t localOffsetMinutes(std::int64_t utMinute);

// The store's text of a UT minute ("2026-12-23T19:00Z"), and back.
QString minuteText(std::int64_t utMinute);
std::optional<std::int64_t> readMinuteText(const QString& text);

}  // namespace platform
