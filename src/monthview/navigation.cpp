#include "monthview/navigation.h"

#include "calendar/months.h"
#include "calendar/readout.h"

#include <algorithm>
#include <utility>

namespace monthview {

MonthView::MonthView(Models models, Services services) : c_(models), services_(std::move(services))
{}

void MonthView::Getdaysinmonth()
{
    state_.daysinmonth = calendar::monthLength(c_.Monthupdown.Position(), c_.Yearupdown.Position());
}

void MonthView::Calcphase()
{
    Getdaysinmonth();
    if (!state_.monthchanged && !state_.yearchanged)
        return;
    ++counts_.searches;
    state_.curmonth = c_.Calendar1.Month();
    state_.curyear = c_.Calendar1.Year();
    const ephemeris::PrincipalPhases found = ephemeris::searchPrincipalPhases(
        state_.lunar, state_.daysinmonth, state_.curmonth, state_.curyear);
    c_.Newedit.setText(calendar::boxText(found.newMoon));
    c_.Fulledit.setText(calendar::boxText(found.fullMoon));
    c_.Firstquarteredit.setText(calendar::boxText(found.firstQuarter));
    c_.Lastquarteredit.setText(calendar::boxText(found.lastQuarter));
}

void MonthView::Checkday()
{
    const std::int16_t month = c_.Monthupdown.Position();
    if (month == 2) {
        Leap();
        return;
    }
    if ((month == 4 || month == 6 || month == 9 || month == 11) && c_.Calendar1.Day() == 31)
        c_.Calendar1.setDay(30);
}

void MonthView::Leap()
{
    if (c_.Calendar1.Day() < 29)
        return;
    // Through 29 first, as two steps: each raises the grid's change event.
    c_.Calendar1.setDay(29);
    if (calendar::februaryLength(c_.Yearupdown.Position()) == 28)
        c_.Calendar1.setDay(28);
}

void MonthView::SetGlyph() { c_.Image29.setPicture(calendar::pictureForAge(state_.agepercent)); }

void MonthView::Calendar1Change()
{
    ++counts_.readouts;
    state_.curmonth = c_.Calendar1.Month();
    state_.curyear = c_.Calendar1.Year();
    const std::uint16_t day = c_.Calendar1.Day();
    if (lastDay_ && lastDay_->day == day && lastDay_->month == state_.curmonth &&
        lastDay_->year == state_.curyear) {
        state_.lunar = lastDay_->lunar;  // as computing the day again leaves it
    } else {
        lastDay_ = DayPart{day,
                           state_.curmonth,
                           state_.curyear,
                           calendar::dayReadout(state_.lunar, day, state_.curmonth, state_.curyear),
                           {}};
        lastDay_->lunar = state_.lunar;
    }
    calendar::Readout r = lastDay_->readout;
    calendar::nameReadout(r, state_.lunar.F, day, c_.Newedit.Text(), c_.Fulledit.Text());
    state_.agepercent = r.agepercent;
    SetGlyph();
    readout_ = r;
    c_.Label7.setText(r.line);
}

void MonthView::takeToday(const runtime::DateTime& now)
{
    state_.curyear = now.date.year;
    state_.curmonth = now.date.month;
    state_.curday = now.date.day;
}

template <typename F>
void MonthView::searchWith(bool SharedState::*gate, F&& before)
{
    before();
    state_.*gate = true;
    Calcphase();
    state_.*gate = false;
    Calendar1Change();
}

void MonthView::FormActivate()
{
    takeToday(services_.now());
    c_.Monthupdown.setPosition(state_.curmonth);
    c_.Yearupdown.setPosition(state_.curyear);
    c_.Calendar1.setDay(state_.curday);
    c_.Monthedit.setText(services_.monthName(state_.curmonth));
    c_.Yearedit.setText(std::to_string(state_.curyear));
    c_.Calendar1.setMonth(state_.curmonth);
    c_.Calendar1.setYear(state_.curyear);
    Calendar1Change();
}

void MonthView::MonthupdownClick()
{
    models::UpDownModel& spinner = c_.Monthupdown;
    models::CalendarModel& grid = c_.Calendar1;
    // Past the ends of the calendar a step changes nothing, as the year spinner does.
    if (spinner.Position() == 13 && grid.Year() == 9999) {
        spinner.setPosition(12);
        return;
    }
    if (spinner.Position() == 0 && grid.Year() == 1) {
        spinner.setPosition(1);
        return;
    }
    if (spinner.Position() == 13) {
        spinner.setPosition(1);
        grid.setYear(grid.Year() + 1);
        c_.Yearedit.setText(std::to_string(grid.Year()));
    }
    if (spinner.Position() == 0) {
        spinner.setPosition(12);
        grid.setYear(grid.Year() - 1);
        c_.Yearedit.setText(std::to_string(grid.Year()));
    }
    searchWith(&SharedState::monthchanged, [&] {
        Checkday();
        grid.setMonth(spinner.Position());
        c_.Monthedit.setText(services_.monthName(spinner.Position()));
    });
}

void MonthView::YearupdownClick() { c_.Yearedit.setText(std::to_string(c_.Yearupdown.Position())); }

void MonthView::YeareditChange()
{
    // Our own corrections below change the text again; rather than nesting one
    // run per correction, this run repeats the checks until the text is valid.
    if (inYeareditChange_)
        return;
    struct Guard {
        bool& flag;
        explicit Guard(bool& f) : flag(f) { flag = true; }
        ~Guard() { flag = false; }
    } guard(inYeareditChange_);

    std::string text = c_.Yearedit.Text();
    bool shortened = false;
    std::int32_t value = 0;
    for (;;) {
        if (text.empty()) {
            services_.beep();
            // GCC 12 at -O3 sees a self-overlapping copy in std::string's
            // assignment of a literal (its bug 105329): a false -Wrestrict.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
            text = "1";
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
        } else if (!runtime::tryStrToInt(text, value)) {
            services_.beep();
            text = models::withoutLastCharacter(text);
            shortened = true;
        } else if (value > 9999) {
            services_.beep();
            text = "9999";
        } else {
            break;
        }
    }
    c_.Yearedit.setText(text);
    if (shortened)
        c_.Yearedit.setSelection(c_.Yearedit.length(), 0);

    // Every value below 1 shows year 1, however far below.
    c_.Yearupdown.setPosition(std::max<std::int32_t>(value, 1));
    searchWith(&SharedState::yearchanged, [&] {
        Checkday();
        c_.Calendar1.setYear(c_.Yearupdown.Position());
    });
}

void MonthView::NowbuttonClick()
{
    // One reading of the clock serves the grid and the spinners, so that a
    // click at midnight cannot leave them on different days.
    const runtime::DateTime now = services_.now();
    c_.Calendar1.setDate(now.date);
    takeToday(now);
    c_.Monthupdown.setPosition(state_.curmonth);
    c_.Yearupdown.setPosition(state_.curyear);
    c_.Yearedit.setText(std::to_string(state_.curyear));
    searchWith(&SharedState::monthchanged,
               [&] { c_.Monthedit.setText(services_.monthName(state_.curmonth)); });
}

}  // namespace monthview
