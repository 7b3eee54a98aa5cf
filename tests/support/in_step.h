// The check shared by the navigation tests with and without a window: after
// any event, everything the main window shows agrees with the grid's date.
#pragma once

#include "calendar/readout.h"
#include "calendar/months.h"
#include "monthview/navigation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>

namespace testsupport {

// The four boxes for a month shown on both the spinners and the grid.
inline std::array<std::string, 4> boxesOf(int year, int month)
{
    ephemeris::Lunar lunar;
    const auto p = calendar::monthPhases(lunar, year, month);
    return {calendar::boxText(p.newMoon), calendar::boxText(p.firstQuarter),
            calendar::boxText(p.fullMoon), calendar::boxText(p.lastQuarter)};
}

inline void expectInStep(const monthview::Models& c,
                         const std::function<std::string(int)>& monthName,
                         const std::string& context)
{
    SCOPED_TRACE(context);
    const runtime::Date d = c.Calendar1.date();
    ASSERT_EQ(c.Monthupdown.Position(), d.month);
    ASSERT_EQ(c.Yearupdown.Position(), d.year);
    ASSERT_EQ(c.Monthedit.Text(), monthName(d.month));
    std::int32_t typed = 0;
    ASSERT_TRUE(runtime::tryStrToInt(c.Yearedit.Text(), typed)) << '"' << c.Yearedit.Text() << '"';
    ASSERT_EQ(std::max(typed, 1), d.year) << '"' << c.Yearedit.Text() << '"';
    const std::array<std::string, 4> boxes = {c.Newedit.Text(), c.Firstquarteredit.Text(),
                                              c.Fulledit.Text(), c.Lastquarteredit.Text()};
    ASSERT_EQ(boxes, boxesOf(d.year, d.month));
    ephemeris::Lunar lunar;
    const calendar::Readout r = calendar::computeReadout(lunar, d.day, d.month, d.year,
                                                         c.Newedit.Text(), c.Fulledit.Text());
    ASSERT_EQ(c.Label7.Text(), r.line);
    ASSERT_EQ(c.Image29.picture(), r.picture);
}

}  // namespace testsupport
