// The main window's controls in their design state, with the month-view logic
// attached: what the real window holds, without a toolkit.
#pragma once

#include "controls/model/models.h"
#include "monthview/navigation.h"

#include <functional>
#include <string>
#include <utility>

namespace testsupport {

struct ModelWindow {
    ModelWindow(rtl::Date today, std::function<std::string(int)> monthName)
        : Calendar1(today), clock{today, 12, 0, 0, 0}, monthName_(std::move(monthName))
    {
    }

    monthview::Controls controls()
    {
        return {Calendar1, Monthupdown, Yearupdown, Monthedit, Yearedit, Newedit,
                Firstquarteredit, Fulledit, Lastquarteredit, Label7, Image29};
    }

    controls::CalendarModel Calendar1;
    controls::UpDownModel Monthupdown{0, 13, 1};
    controls::UpDownModel Yearupdown{1, 9999, 1};
    controls::EditModel Monthedit{"Monthedit"};
    controls::EditModel Yearedit{"Yearedit"};
    controls::EditModel Newedit, Firstquarteredit, Fulledit, Lastquarteredit;
    controls::CaptionModel Label7{"Label7"};
    controls::PictureModel Image29;
    rtl::DateTime clock;
    long beeps = 0;

private:
    std::function<std::string(int)> monthName_;

public:
    monthview::MonthView view{controls(),
                              {[this] { return clock; }, [this] { ++beeps; }, monthName_}};
};

}  // namespace testsupport
