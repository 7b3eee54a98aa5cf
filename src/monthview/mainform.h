// The main window without a toolkit: its control models in their design
// state, and the month-view logic bound to their events. The window's
// widgets draw and feed these very models; the tests, the fuzz targets and
// the benchmarks build the same object.
#pragma once

#include "models/models.h"
#include "monthview/navigation.h"

namespace monthview {

class MainForm {
public:
    // The grid starts on the clock's date, or on `start`, everything else as
    // designed; nothing runs until the first activation calls FormActivate.
    explicit MainForm(const Services& services);
    MainForm(runtime::Date start, Services services);
    MainForm(const MainForm&) = delete;
    MainForm& operator=(const MainForm&) = delete;

    Models models();

    // The design state. The spinners' extra positions 0 and 13 carry a step
    // over the year's end; their design position is 1.
    models::CalendarModel Calendar1;             // the month grid's date
    models::UpDownModel Monthupdown{0, 13, 1};   // the month spinner
    models::UpDownModel Yearupdown{1, 9999, 1};  // the year spinner
    models::EditModel Monthedit{"Monthedit"};    // the month's name, read-only
    models::EditModel Yearedit{"Yearedit"};      // the year, typed or stepped
    models::EditModel Newedit;                   // the day of New Moon, or None
    models::EditModel Firstquarteredit;          // the day of First Quarter, or None
    models::EditModel Fulledit;                  // the day of Full Moon, or None
    models::EditModel Lastquarteredit;           // the day of Last Quarter, or None
    models::CaptionModel Label7{"Label7"};       // the readout line of the selected day
    models::PictureModel Image29;                // the moon picture of the selected day

    // Declared last: it refers to the models above.
    MonthView view;
};

}  // namespace monthview
