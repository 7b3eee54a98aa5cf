// A system clock outside the years the calendar shows: start-up reports the
// grid's failed date once, and the window comes up at the nearest day the
// calendar has, exactly as it would on that day.
#include "forms/Calunit.h"
#include "forms/Unit1.h"
#include "support/in_step.h"
#include "support/reported_errors.h"
#include "support/window_fixture.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace forms;

using testsupport::at;

struct FarClock {
    const char* name;
    runtime::DateTime clock;
    runtime::Date shown;
    const char* caption;  // in en_GB
};

class ClockOutsideTheCalendar : public testsupport::WindowFixture,
                                public ::testing::WithParamInterface<FarClock> {
protected:
    monthview::Models models() { return form->model().models(); }

    testsupport::ReportedErrors errors;  // for the whole test, start-up included
};

TEST_P(ClockOutsideTheCalendar, ReportsOnceAndShowsTheNearestDay)
{
    const FarClock& p = GetParam();
    make(p.clock);
    ASSERT_EQ(errors.texts, QStringList{QStringLiteral("Invalid argument to date encode.")})
        << "the error box comes before the window";
    EXPECT_EQ(form->Calendar1->model().date(), p.shown);

    activate();
    EXPECT_EQ(errors.texts.size(), 1) << "the first activation raised another error";
    const auto monthName = [this](int m) { return locale.monthName(m).toStdString(); };
    testsupport::expectInStep(models(), monthName, p.name);
    EXPECT_EQ(form->Calendar1->model().date(), p.shown);

    // The caption still reads the clock itself, before year 1 as after 9999.
    form->Timer1Timer();
    EXPECT_EQ(form->windowTitle().toStdString(), p.caption);

    // Now finds the same day, and no further error.
    QTest::mouseClick(form->Monthupdown, Qt::LeftButton, {},
                      form->Monthupdown->downRect().center());
    QTest::mouseClick(form->Nowbutton, Qt::LeftButton);
    EXPECT_EQ(errors.texts.size(), 1);
    testsupport::expectInStep(models(), monthName, std::string(p.name) + ", after Now");
    EXPECT_EQ(form->Calendar1->model().date(), p.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Window, ClockOutsideTheCalendar,
    ::testing::Values(FarClock{"first second of 10000",
                               at(10000, 1, 1, 0, 0, 5),
                               {9999, 12, 31},
                               "The Date now is 01/01/10000 and Time is 00:00:05"},
                      FarClock{"far in the future",
                               at(65536, 7, 1),
                               {9999, 12, 31},
                               "The Date now is 01/07/65536 and Time is 12:00:00"},
                      FarClock{"1 BC, the year before 1",
                               at(-1, 12, 31, 23, 59, 59),
                               {1, 1, 1},
                               "The Date now is 31/12/-0001 and Time is 23:59:59"},
                      FarClock{"44 BC",
                               at(-44, 3, 15),
                               {1, 1, 1},
                               "The Date now is 15/03/-0044 and Time is 12:00:00"}),
    [](const auto& info) { return std::string("case") + std::to_string(info.index); });

}  // namespace
