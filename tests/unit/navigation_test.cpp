#include "calendar/readout.h"
#include "monthview/navigation.h"
#include "support/in_step.h"
#include "support/model_window.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <random>
#include <string>

namespace {

std::string englishMonth(int month)
{
    static const char* const names[] = {"January",   "February", "March",    "April",
                                        "May",       "June",     "July",     "August",
                                        "September", "October",  "November", "December"};
    return month >= 1 && month <= 12 ? names[month - 1] : "?";
}

runtime::DateTime noonOf(runtime::Date d) { return {d, 12, 0, 0}; }

// The main window's controls in their design state, with the logic attached.
struct Window : testsupport::ModelWindow {
    explicit Window(runtime::Date today) : ModelWindow(today, englishMonth) {}

    runtime::Date date() const { return Calendar1.date(); }
    void resetProbes()
    {
        view.resetCounts();
        beeps = 0;
    }
    long searches() const { return view.counts().searches; }
    long readouts() const { return view.counts().readouts; }
    std::array<std::string, 4> boxes() const
    {
        return {Newedit.Text(), Firstquarteredit.Text(), Fulledit.Text(), Lastquarteredit.Text()};
    }
};

using testsupport::boxesOf;

// Everything the window shows agrees with the grid's date.
void expectInStep(Window& w, const std::string& context)
{
    testsupport::expectInStep(w.models(), englishMonth, context);
}

// A window that has been activated on `today`.
struct Activated : Window {
    explicit Activated(runtime::Date today) : Window(today)
    {
        view.FormActivate();
        resetProbes();
    }
};

TEST(FirstActivation, BringsEveryControlToToday)
{
    Window w({2024, 12, 15});
    EXPECT_EQ(w.Label7.Text(), "Label7");
    EXPECT_EQ(w.Newedit.Text(), "");
    w.view.FormActivate();
    EXPECT_EQ(w.date(), (runtime::Date{2024, 12, 15}));
    EXPECT_EQ(w.Monthupdown.Position(), 12);
    EXPECT_EQ(w.Yearupdown.Position(), 2024);
    EXPECT_EQ(w.Monthedit.Text(), "December");
    EXPECT_EQ(w.Yearedit.Text(), "2024");
    EXPECT_EQ(w.searches(), 1);
    EXPECT_EQ(w.readouts(), 2);
    EXPECT_EQ(w.beeps, 0);
    expectInStep(w, "after activation");
    const auto& s = w.view.state();
    EXPECT_EQ(s.curyear, 2024);
    EXPECT_EQ(s.curmonth, 12);
    EXPECT_EQ(s.curday, 15);
    EXPECT_FALSE(s.monthchanged);
    EXPECT_FALSE(s.yearchanged);
}

struct StepCase {
    const char* what;
    runtime::Date start;
    bool monthSpinner;
    int direction;
    runtime::Date end;
    long searches;
};

class Steps : public ::testing::TestWithParam<StepCase> {};

TEST_P(Steps, MoveTheWholeViewTogether)
{
    const StepCase& c = GetParam();
    Activated w(c.start);
    const std::string labelBefore = w.Label7.Text();
    (c.monthSpinner ? w.Monthupdown : w.Yearupdown).step(c.direction);
    EXPECT_EQ(w.date(), c.end);
    EXPECT_EQ(w.searches(), c.searches);
    EXPECT_EQ(w.beeps, 0);
    expectInStep(w, c.what);
    if (c.end == c.start) {
        EXPECT_EQ(w.Label7.Text(), labelBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Spinners, Steps,
    ::testing::Values(
        StepCase{"month up into a leap February", {2024, 1, 31}, true, 1, {2024, 2, 29}, 1},
        StepCase{"month up into a common February", {2023, 1, 31}, true, 1, {2023, 2, 28}, 1},
        StepCase{"month up into April", {2024, 3, 31}, true, 1, {2024, 4, 30}, 1},
        StepCase{"month up from December", {2024, 12, 15}, true, 1, {2025, 1, 15}, 2},
        StepCase{"month down from January", {2024, 1, 15}, true, -1, {2023, 12, 15}, 2},
        StepCase{"month down within the year", {2024, 3, 31}, true, -1, {2024, 2, 29}, 1},
        StepCase{"month up at the end of the calendar", {9999, 12, 31}, true, 1, {9999, 12, 31}, 0},
        StepCase{"month down at its start", {1, 1, 1}, true, -1, {1, 1, 1}, 0},
        StepCase{"year up from a leap day", {2024, 2, 29}, false, 1, {2025, 2, 28}, 1},
        StepCase{"year down", {2000, 10, 5}, false, -1, {1999, 10, 5}, 1},
        StepCase{"year up at 9999", {9999, 6, 1}, false, 1, {9999, 6, 1}, 0},
        StepCase{"year down at 1", {1, 6, 1}, false, -1, {1, 6, 1}, 0}));

TEST(Steps, PastTheEndsOfTheCalendarNothingChanges)
{
    Activated w({9999, 12, 31});
    const auto boxes = w.boxes();
    w.Monthupdown.step(1);
    EXPECT_EQ(w.Monthupdown.Position(), 12);
    EXPECT_EQ(w.readouts(), 0);
    EXPECT_EQ(w.boxes(), boxes);
    EXPECT_EQ(w.Yearedit.Text(), "9999");
    // The next steps behave as from any December.
    w.Monthupdown.step(-1);
    EXPECT_EQ(w.date(), (runtime::Date{9999, 11, 30}));
    expectInStep(w, "November 9999");

    Activated first({1, 1, 31});
    first.Yearedit.userEdit("0", 1);  // the box keeps what the user typed
    first.resetProbes();
    first.Monthupdown.step(-1);
    EXPECT_EQ(first.Monthupdown.Position(), 1);
    EXPECT_EQ(first.Yearedit.Text(), "0");
    EXPECT_EQ(first.searches(), 0);
    first.Monthupdown.step(1);
    EXPECT_EQ(first.date(), (runtime::Date{1, 2, 28}));
    expectInStep(first, "February of year 1");
}

TEST(Steps, RollOverSearchesTheOldMonthOfTheNewYearFirst)
{
    Activated w({2024, 12, 15});
    std::vector<std::array<std::string, 4>> seen;
    w.Yearedit.onChange = [&, inner = w.Yearedit.onChange] {
        inner();
        seen.push_back(w.boxes());
    };
    w.Monthupdown.step(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], boxesOf(2025, 12)) << "the nested run searches December 2025";
    EXPECT_EQ(w.boxes(), boxesOf(2025, 1));
}

struct TypingCase {
    const char* text;
    int beeps;
    const char* left;
    int year;
};

class Typing : public ::testing::TestWithParam<TypingCase> {};

TEST_P(Typing, CorrectsTheTextAndShowsTheYear)
{
    const TypingCase& c = GetParam();
    Activated w({2024, 6, 15});
    const std::string text = c.text;
    w.Yearedit.userEdit(text, models::characterCount(text));
    EXPECT_EQ(w.beeps, c.beeps);
    EXPECT_EQ(w.Yearedit.Text(), c.left);
    EXPECT_EQ(w.date().year, c.year);
    EXPECT_EQ(w.Yearupdown.Position(), c.year);
    EXPECT_EQ(w.Yearedit.SelStart(), w.Yearedit.length());
    EXPECT_EQ(w.Yearedit.SelLength(), 0);
    expectInStep(w, std::string("typed \"") + c.text + "\"");
}

INSTANTIATE_TEST_SUITE_P(
    YearBox, Typing,
    ::testing::Values(TypingCase{"0", 0, "0", 1}, TypingCase{"-5", 0, "-5", 1},
                      TypingCase{"00012", 0, "00012", 12}, TypingCase{" 2024", 0, " 2024", 2024},
                      TypingCase{"2024 ", 1, "2024", 2024}, TypingCase{"$7E8", 0, "$7E8", 2024},
                      // Far below the range the year stays at 1, not the low word's 5536.
                      TypingCase{"-60000", 0, "-60000", 1},
                      TypingCase{"$FFFFFFFF", 0, "$FFFFFFFF", 1},
                      TypingCase{"10000", 1, "9999", 9999},
                      TypingCase{"99999999999", 3, "9999", 9999}, TypingCase{"-", 2, "1", 1},
                      TypingCase{"", 1, "1", 1}, TypingCase{"12a3", 2, "12", 12},
                      TypingCase{"1999é", 1, "1999", 1999}, TypingCase{"9999", 0, "9999", 9999},
                      TypingCase{"1", 0, "1", 1}));

TEST(Typing, CorrectionsRunTheSearchOnceForTheFinalText)
{
    Activated w({2024, 6, 15});
    w.Yearedit.userEdit("12a3", 4);
    EXPECT_EQ(w.searches(), 1);
    EXPECT_EQ(w.Yearedit.Text(), "12");
}

TEST(Typing, PastingTheLongestTextOfNonDigitsEndsWithOne)
{
    Activated w({2024, 6, 15});
    const std::string junk(32767, 'a');
    w.Yearedit.userEdit(junk, 32767);
    EXPECT_EQ(w.Yearedit.Text(), "1");
    EXPECT_EQ(w.beeps, 32768) << "one per removed character, one for the empty text";
    EXPECT_EQ(w.date().year, 1);
    expectInStep(w, "long paste");
}

TEST(Typing, DayIsClampedBeforeTheYearChanges)
{
    Activated w({2024, 2, 29});
    w.Yearedit.userEdit("2023", 4);
    EXPECT_EQ(w.date(), (runtime::Date{2023, 2, 28}));
    expectInStep(w, "2023 over a leap day");
}

TEST(Now, ReturnsToTodayFromAnotherYear)
{
    Activated w({1999, 3, 10});
    w.clock = noonOf({2024, 12, 15});
    w.view.NowbuttonClick();
    EXPECT_EQ(w.date(), (runtime::Date{2024, 12, 15}));
    EXPECT_EQ(w.searches(), 2) << "the year box's nested run, then the month's own";
    expectInStep(w, "Now from 1999");
}

TEST(Now, ReturnsToTodayWithinTheYear)
{
    Activated w({2024, 11, 3});
    w.clock = noonOf({2024, 12, 15});
    w.view.NowbuttonClick();
    EXPECT_EQ(w.date(), (runtime::Date{2024, 12, 15}));
    EXPECT_EQ(w.Yearedit.Text(), "2024");
    EXPECT_EQ(w.searches(), 1);
    expectInStep(w, "Now from November");
}

TEST(Now, OneReadingOfTheClockServesTheGridAndTheSpinners)
{
    // Two readings a moment apart at New Year would put the grid on
    // 31 December and the spinners on January.
    Activated w({2024, 6, 15});
    int readings = 0;
    monthview::MonthView midnight(
        w.models(), {[&] {
                         return ++readings == 1 ? runtime::DateTime{{2024, 12, 31}, 23, 59, 59}
                                                : runtime::DateTime{{2025, 1, 1}, 0, 0, 0};
                     },
                     [&] { ++w.beeps; }, englishMonth});
    midnight.NowbuttonClick();
    EXPECT_EQ(readings, 1);
    EXPECT_EQ(w.date(), (runtime::Date{2024, 12, 31}));
    expectInStep(w, "Now at midnight");
}

// Logic built on the window's controls by anyone else attaches nothing, so
// when it goes the window's own handlers still run, and nothing dangles.
TEST(MainForm, OtherLogicOnItsControlsLeavesTheHandlersAsBound)
{
    Activated w({2024, 6, 15});
    {
        monthview::MonthView other(w.models(), {[] {
                                                    return noonOf({1999, 1, 1});
                                                },
                                                [] {}, englishMonth});
        other.NowbuttonClick();
    }
    w.resetProbes();
    w.Monthupdown.step(+1);
    EXPECT_EQ(w.searches(), 1);
    EXPECT_EQ(w.readouts(), 2) << "the grid's change, then the search's own";
    EXPECT_EQ(w.date(), (runtime::Date{1999, 2, 1}));
    expectInStep(w, "a step after the other logic went");
}

TEST(Now, SettingTheSameDateStillRunsTheReadout)
{
    Activated w({2024, 12, 15});
    w.view.NowbuttonClick();
    EXPECT_EQ(w.readouts(), 2);
    expectInStep(w, "Now on today");
}

struct CheckdayCase {
    runtime::Date grid;
    int month, year;  // the spinners
    int day;          // the grid's day afterwards
    long events;
};

class Checkday : public ::testing::TestWithParam<CheckdayCase> {};

TEST_P(Checkday, LowersTheDayForTheSpinnersMonth)
{
    const CheckdayCase& c = GetParam();
    Window w(c.grid);
    w.Monthupdown.setPosition(c.month);
    w.Yearupdown.setPosition(c.year);
    w.view.Checkday();
    EXPECT_EQ(w.date(),
              (runtime::Date{c.grid.year, c.grid.month, static_cast<std::uint16_t>(c.day)}));
    EXPECT_EQ(w.readouts(), c.events);
}

INSTANTIATE_TEST_SUITE_P(Table, Checkday,
                         ::testing::Values(CheckdayCase{{2023, 3, 31}, 4, 2023, 30, 1},
                                           CheckdayCase{{2023, 4, 30}, 5, 2023, 30, 0},
                                           CheckdayCase{{2023, 1, 31}, 2, 2023, 28, 2},
                                           CheckdayCase{{2024, 1, 31}, 2, 2024, 29, 1},
                                           CheckdayCase{{2023, 3, 29}, 2, 2023, 28, 1},
                                           CheckdayCase{{2023, 3, 28}, 2, 2023, 28, 0},
                                           CheckdayCase{{2024, 2, 29}, 2, 2023, 28, 1},
                                           CheckdayCase{{2000, 2, 29}, 2, 1900, 28, 1},
                                           CheckdayCase{{2100, 1, 30}, 2, 2100, 28, 2}));

TEST(Calcphase, WithTheGatesShutOnlyTheMonthLengthChanges)
{
    Activated w({2024, 12, 15});
    const auto boxes = w.boxes();
    w.Monthupdown.setPosition(2);
    const ephemeris::Lunar before = w.view.state().lunar;
    w.view.Calcphase();
    EXPECT_EQ(w.view.state().daysinmonth, 29);
    EXPECT_EQ(w.boxes(), boxes);
    EXPECT_EQ(w.view.state().lunar.JD, before.JD);
    EXPECT_EQ(w.view.state().lunar.V, before.V);
    EXPECT_EQ(w.view.state().lunar.F, before.F);
    EXPECT_EQ(w.searches(), 0);
}

TEST(Calendar1Change, ReadsTheGridNotTheSpinners)
{
    Activated w({2000, 1, 6});
    w.Monthupdown.setPosition(5);
    w.Yearupdown.setPosition(1990);
    w.Calendar1.setDay(21);
    EXPECT_EQ(w.Label7.Text(), "Moon Phase = 100%  Full.  Julian date = 2451565");
    EXPECT_EQ(w.Image29.picture(), 16);
    EXPECT_EQ(w.view.state().agepercent, 51);
    EXPECT_EQ(w.view.state().curmonth, 1);
    EXPECT_EQ(w.view.state().curyear, 2000);
}

// A whole number from the environment, for longer runs than the suite's.
unsigned long fromEnvironment(const char* name, unsigned long fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? std::strtoul(value, nullptr, 10) : fallback;
}

// Random sequences of everything a user can do; after each event the view
// must be in step and no error may escape. SELENARIUM_RANDOM_SEED and
// SELENARIUM_RANDOM_EVENTS make a longer run with another seed.
TEST(RandomNavigation, StaysInStep)
{
    const unsigned long seed = fromEnvironment("SELENARIUM_RANDOM_SEED", 20241215);
    const unsigned long events = fromEnvironment("SELENARIUM_RANDOM_EVENTS", 20000);
    constexpr unsigned long perSequence = 10;
    std::mt19937_64 rng(seed);
    const auto pick = [&](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(rng);
    };
    const auto anyDate = [&] {
        return runtime::Date{static_cast<std::uint16_t>(pick(1, 9999)),
                             static_cast<std::uint16_t>(pick(1, 12)),
                             static_cast<std::uint16_t>(pick(1, 28))};
    };
    const char* const texts[] = {
        "0", "-5",   "00012", " 2024", "2024 ", "$7E8", "-60000", "10000", "99999999999", "-",
        "",  "12a3", "x",     "0x10",  "9999",  "1",    "1582",   "abc",   "+33",         "$FFFF"};
    for (unsigned long sequence = 0; sequence * perSequence < events; ++sequence) {
        // Now and then a sequence starts at an end of the calendar.
        const int start = pick(0, 9);
        const std::uint16_t edgeDay = pick(0, 1) ? 31 : 1;
        Activated w(start == 0   ? runtime::Date{9999, 12, edgeDay}
                    : start == 1 ? runtime::Date{1, 1, edgeDay}
                                 : anyDate());
        for (unsigned long event = 0; event < perSequence; ++event) {
            std::string what;
            switch (pick(0, 6)) {
            case 0:
            case 1: {
                const int dir = pick(0, 1) ? 1 : -1;
                what = "month step " + std::to_string(dir);
                w.Monthupdown.step(dir);
                break;
            }
            case 2: {
                const int dir = pick(0, 1) ? 1 : -1;
                what = "year step " + std::to_string(dir);
                w.Yearupdown.step(dir);
                break;
            }
            case 3: {
                std::string text = pick(0, 3) == 0 ? std::to_string(pick(-40000, 12000))
                                                   : texts[pick(0, std::size(texts) - 1)];
                if (pick(0, 20) == 0)
                    text +=
                        std::string(static_cast<std::size_t>(pick(1, 300)), "a 9-$"[pick(0, 4)]);
                what = "typed \"" + text.substr(0, 20) + "\"";
                w.Yearedit.userEdit(text, models::characterCount(text));
                break;
            }
            case 4:
                w.clock = noonOf(anyDate());
                what = "Now";
                w.view.NowbuttonClick();
                break;
            default: {
                const int day = pick(1, w.Calendar1.daysInMonth());
                what = "day " + std::to_string(day);
                w.Calendar1.setDay(day);
                break;
            }
            }
            expectInStep(w, "seed " + std::to_string(seed) + ", sequence " +
                                std::to_string(sequence) + ", event " + std::to_string(event) +
                                ": " + what);
            if (::testing::Test::HasFatalFailure())
                return;
        }
    }
}

}  // namespace

namespace {

// A step reads its day twice, nested in the grid's change and after the
// search, and computes the day once: the second reading leaves the lunar
// values (which the search in between moved) as a fresh readout leaves them.
TEST(Readout, TheDayReadAgainLeavesWhatAFreshReadoutLeaves)
{
    for (const int step : {+1, -1}) {
        Activated w({2024, 12, 31});
        w.Monthupdown.step(step);
        const runtime::Date d = w.date();
        ephemeris::Lunar fresh;
        calendar::computeReadout(fresh, d.day, d.month, d.year, w.Newedit.Text(),
                                 w.Fulledit.Text());
        const ephemeris::Lunar& left = w.view.state().lunar;
        EXPECT_EQ(left.JD, fresh.JD) << step;
        EXPECT_EQ(left.V, fresh.V) << step;
        EXPECT_EQ(left.F, fresh.F) << step;
        expectInStep(w, "a step");
    }
}

}  // namespace
