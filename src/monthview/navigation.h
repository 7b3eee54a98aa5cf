// The main window's logic between its controls and the ephemeris: the
// readout of the selected day, the principal-phase search, the day clamp and
// the month and year navigation. It drives control models only, so the same
// code runs behind the real window and in tests without one.
#pragma once

#include "calendar/readout.h"
#include "ephemeris/ephemeris.h"
#include "models/models.h"
#include "runtime/runtime.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace monthview {

// The control models the logic reads and writes, owned by a MainForm.
struct Models {
    models::CalendarModel& Calendar1;     // the month grid: the selected date
    models::UpDownModel& Monthupdown;     // the month spinner, 0 to 13
    models::UpDownModel& Yearupdown;      // the year spinner, 1 to 9999
    models::EditModel& Monthedit;         // the month's name
    models::EditModel& Yearedit;          // the year box, the one the user types into
    models::EditModel& Newedit;           // the day of New Moon in the month, or None
    models::EditModel& Firstquarteredit;  // the day of First Quarter, or None
    models::EditModel& Fulledit;          // the day of Full Moon, or None
    models::EditModel& Lastquarteredit;   // the day of Last Quarter, or None
    models::CaptionModel& Label7;         // the readout line of the selected day
    models::PictureModel& Image29;        // the moon picture of the selected day
};

// What comes from outside: the clock, the alert sound and the locale's month names.
struct Services {
    std::function<runtime::DateTime()> now;
    std::function<void()> beep;
    std::function<std::string(int month)> monthName;
};

// The values the handlers share.
struct SharedState {
    ephemeris::Lunar lunar;  // JD, V, F
    std::int32_t agepercent = 0;
    std::uint16_t curyear = 0;
    std::uint16_t curmonth = 0;
    std::uint16_t curday = 0;
    std::int32_t daysinmonth = 0;
    bool monthchanged = false;
    bool yearchanged = false;
};

class MonthView {
public:
    // Reads and writes `models` but attaches nothing to them: the MainForm
    // that owns them binds their events to the handlers below.
    MonthView(Models models, Services services);
    MonthView(const MonthView&) = delete;
    MonthView& operator=(const MonthView&) = delete;

    // Event handlers.
    void FormActivate();
    void MonthupdownClick();
    void YearupdownClick();
    void YeareditChange();
    void NowbuttonClick();
    void Calendar1Change();

    // The computations they share.
    void Calcphase();
    void Checkday();
    void Getdaysinmonth();
    void SetGlyph();

    const SharedState& state() const { return state_; }
    SharedState& state() { return state_; }

    // How often the search ran past its gate and the readout ran.
    struct Counts {
        long searches = 0;
        long readouts = 0;
    };
    const Counts& counts() const { return counts_; }
    void resetCounts() { counts_ = {}; }

    // What the readout line last said, in parts, for a window that words it
    // in another language; Label7's text is its English wording.
    const calendar::Readout& lastReadout() const { return readout_; }

private:
    void Leap();
    void takeToday(const runtime::DateTime& now);
    template <typename F>
    void searchWith(bool SharedState::*gate, F&& before);

    Models c_;
    Services services_;
    SharedState state_;
    Counts counts_;
    calendar::Readout readout_;
    // The day's part of the last readout: a month step reads its day twice,
    // nested in the grid's change and again after the search, and only the
    // boxes the name is judged by differ between the two.
    struct DayPart {
        std::uint16_t day = 0, month = 0, year = 0;
        calendar::Readout readout;
        ephemeris::Lunar lunar;
    };
    std::optional<DayPart> lastDay_;
    bool inYeareditChange_ = false;
};

}  // namespace monthview
