// selenarium-almanac: the principal phases of a range of months, or the
// readout of every day, as tab-separated text.
#pragma once

#include "almanac/arguments.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace almanac {

class Output;
void writeMonths(Output& out, YearMonth from, YearMonth to);
void writeDays(Output& out, YearMonth from, YearMonth to);
// Every principal phase whose UT instant falls in the months, to the minute.
void writeInstants(Output& out, YearMonth from, YearMonth to);
// The same phases as an iCalendar file; `stampSeconds` (since 1970, UTC) is its DTSTAMP.
void writeCalendar(Output& out, YearMonth from, YearMonth to, long long stampSeconds);

// Every moonrise, transit and moonset at the place whose UT instant, to the
// minute, falls in the months.
void writeRiseSet(Output& out, YearMonth from, YearMonth to, const ephemeris::Place& place);
// Every eclipse whose greatest instant falls in the months, with its
// magnitude, gamma and (lunar) contacts or (solar) place of greatest eclipse.
void writeEclipses(Output& out, YearMonth from, YearMonth to);
// The eclipses seen from a place, with their local circumstances.
void writeEclipsesAt(Output& out, YearMonth from, YearMonth to, const ephemeris::Place& place);
// The path of the central eclipse of the Sun greatest on that UT day, one
// row a minute; nothing written and the reason returned where there is none.
std::optional<std::string> writeEclipsePath(Output& out, int year, int month, int day);
// The map of the eclipse greatest on the request's UT day as SVG, its
// place marked where it has one (--at); nothing written and the reason
// returned where there is no eclipse.
std::optional<std::string> writeEclipseMap(Output& out, const Request& request);
// Every perigee and apogee in the months, to the minute and the kilometre.
void writeApsides(Output& out, YearMonth from, YearMonth to);

// DTSTAMP: SOURCE_DATE_EPOCH when set (`text` non-null), else `now`. On a
// malformed value or one outside years 1970 to 9999 returns nothing and sets
// `error`. A clock outside those years gives the nearest time DTSTAMP can
// hold, and `notice` says so.
std::optional<long long> calendarStamp(const char* text, long long now, std::string& error,
                                       std::string& notice);

// The whole command: returns the exit status, 0, 1 when the output could not
// be written (one line on `err` says why, unless the reader went away) or 2
// for a bad argument.
int run(const std::vector<std::string>& args, std::FILE* out, std::FILE* err);

// run() on the standard streams, then the checked close of standard output.
int runOnStandardStreams(const std::vector<std::string>& args);

}  // namespace almanac
