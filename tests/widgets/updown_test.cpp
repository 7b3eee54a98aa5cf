#include "controls/edit.h"
#include "controls/updown.h"
#include "widgets/support.h"

#include <QAbstractEventDispatcher>
#include <QTimerEvent>

using controls::UpDown;
using testsupport::ReportedErrors;

namespace {

// The timers the event loop holds for a spinner: none once nothing more can
// happen to it.
QList<QAbstractEventDispatcher::TimerInfo> timersOf(UpDown& s)
{
    return QAbstractEventDispatcher::instance()->registeredTimers(&s);
}

// A repeat delay no test waits for, in whole seconds as Qt keeps so long a
// one: the test's own ticks step the spinner.
constexpr int never = 3'600'000;

// One tick of the spinner's repeat timer, now: the test's clock, not the machine's.
void tick(UpDown& s)
{
    const auto timers = timersOf(s);
    ASSERT_EQ(timers.size(), 1) << "the repeat timer runs";
    QTimerEvent event(timers[0].timerId);
    QCoreApplication::sendEvent(&s, &event);
}

class SpinnerTest : public ::testing::Test {
protected:
    SpinnerTest() { attach(spinner); }

    void attach(UpDown& s)
    {
        s.model().onClick = [this, &s](int direction) {
            clicks.push_back({direction, s.model().Position()});
        };
    }

    void press(UpDown& s, int arrow)
    {
        QTest::mousePress(&s, Qt::LeftButton, {}, (arrow > 0 ? s.upRect() : s.downRect()).center());
    }
    void release(UpDown& s, int arrow)
    {
        QTest::mouseRelease(&s, Qt::LeftButton, {},
                            (arrow > 0 ? s.upRect() : s.downRect()).center());
    }
    void click(UpDown& s, int arrow)
    {
        press(s, arrow);
        release(s, arrow);
    }

    struct Click {
        int direction;
        std::int16_t positionSeen;
    };
    UpDown spinner{1, 9999, 2024};
    std::vector<Click> clicks;
};

// The upper half steps up, the lower half down, at any height.
TEST_F(SpinnerTest, TheArrowsShareTheHeightAtItsMiddle)
{
    for (const int height : {24, 25, 40}) {
        UpDown s(1, 9999, 2024);
        attach(s);
        s.resize(12, height);
        const int middle = height / 2;
        for (const auto& [y, direction] :
             {std::pair{0, +1}, {middle - 1, +1}, {middle, -1}, {height - 1, -1}}) {
            clicks.clear();
            QTest::mouseClick(&s, Qt::LeftButton, {}, QPoint(6, y));
            ASSERT_EQ(clicks.size(), 1u) << height << " at " << y;
            EXPECT_EQ(clicks[0].direction, direction) << height << " at " << y;
        }
        clicks.clear();
        QTest::mouseClick(&s, Qt::LeftButton, {}, QPoint(6, height));
        EXPECT_TRUE(clicks.empty()) << "below the control, " << height;
    }
}

struct StepCase {
    std::int16_t min, max, position;
    int arrow;
    std::int16_t expected;
};

void PrintTo(const StepCase& c, std::ostream* os)
{
    *os << c.min << ".." << c.max << " at " << c.position << (c.arrow > 0 ? " up" : " down");
}

class SpinnerSteps : public SpinnerTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(SpinnerSteps, OneClickIsOneStepAndOneEventAfterTheMove)
{
    const StepCase& c = GetParam();
    UpDown s(c.min, c.max, c.position);
    attach(s);
    click(s, c.arrow);
    EXPECT_EQ(s.model().Position(), c.expected);
    if (c.expected == c.position) {
        EXPECT_TRUE(clicks.empty()) << "no event at an end";
    } else {
        ASSERT_EQ(clicks.size(), 1u);
        EXPECT_EQ(clicks[0].direction, c.arrow);
        EXPECT_EQ(clicks[0].positionSeen, c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Arrows, SpinnerSteps,
                         ::testing::Values(StepCase{0, 13, 12, +1, 13}, StepCase{0, 13, 1, -1, 0},
                                           StepCase{0, 13, 13, +1, 13}, StepCase{0, 13, 0, -1, 0},
                                           StepCase{1, 9999, 9999, +1, 9999},
                                           StepCase{1, 9999, 1, -1, 1},
                                           StepCase{1, 9999, 2024, -1, 2023}));

// On the machine's own timers, the press and its repeats; released, no timer
// is left to step it again.
TEST_F(SpinnerTest, HoldingAnArrowRepeatsUntilReleased)
{
    spinner.setAutoRepeatDelay(40);
    spinner.setAutoRepeatInterval(10);
    press(spinner, +1);
    EXPECT_EQ(clicks.size(), 1u) << "the press itself steps at once";
    ASSERT_TRUE(QTest::qWaitFor([&] { return clicks.size() >= 5; }, 5000));
    release(spinner, +1);
    EXPECT_TRUE(timersOf(spinner).empty()) << "nothing after the release";
    const std::size_t held = clicks.size();
    EXPECT_EQ(spinner.model().Position(), 2024 + static_cast<int>(held));
    for (const Click& c : clicks)
        EXPECT_EQ(c.direction, +1);
}

// The first repeat after the delay, the next after the interval; at the end
// of the range the held arrow steps no more and tells nothing.
TEST_F(SpinnerTest, RepeatStopsAtTheEndOfTheRange)
{
    UpDown s(1, 3, 1);
    attach(s);
    s.setAutoRepeatDelay(never);
    s.setAutoRepeatInterval(never / 2);
    press(s, +1);
    ASSERT_EQ(timersOf(s).size(), 1);
    EXPECT_EQ(timersOf(s)[0].interval, never);
    tick(s);
    ASSERT_EQ(timersOf(s).size(), 1);
    EXPECT_EQ(timersOf(s)[0].interval, never / 2);
    EXPECT_EQ(s.model().Position(), 3);
    for (int n = 0; n < 3; ++n)
        tick(s);
    EXPECT_EQ(s.model().Position(), 3);
    EXPECT_EQ(clicks.size(), 2u);
    release(s, +1);
    EXPECT_TRUE(timersOf(s).empty());
}

TEST_F(SpinnerTest, RepeatPausesWhileThePointerIsOffTheArrow)
{
    spinner.setAutoRepeatDelay(never);
    spinner.setAutoRepeatInterval(never);
    press(spinner, -1);
    QTest::mouseMove(&spinner, spinner.upRect().center());
    const std::size_t before = clicks.size();
    for (int n = 0; n < 3; ++n)
        tick(spinner);
    EXPECT_EQ(clicks.size(), before) << "off the arrow";
    EXPECT_EQ(timersOf(spinner).size(), 1) << "paused, not ended";
    QTest::mouseMove(&spinner, spinner.downRect().center());
    tick(spinner);
    EXPECT_EQ(clicks.size(), before + 1) << "back on the arrow";
    release(spinner, -1);
}

TEST_F(SpinnerTest, ClickingLeavesTheFocusWhereItWas)
{
    QWidget window;
    controls::Edit edit("2024", &window);
    spinner.setParent(&window);
    spinner.move(0, 40);
    testsupport::showActive(window);
    edit.setFocus();
    click(spinner, +1);
    EXPECT_TRUE(edit.hasFocus());
    EXPECT_EQ(clicks.size(), 1u);
    spinner.setParent(nullptr);
}

TEST_F(SpinnerTest, AFailingStepIsReportedOnceAndEndsThePress)
{
    ReportedErrors errors;
    spinner.model().onClick = [this](int direction) {
        clicks.push_back({direction, spinner.model().Position()});
        if (clicks.size() == 1)
            throw runtime::DateEncodeError();
    };
    press(spinner, +1);  // the release is lost to the error box
    EXPECT_EQ(errors.texts, QStringList{"Invalid argument to date encode."});
    EXPECT_TRUE(timersOf(spinner).empty()) << "no repeat after the error";
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(spinner.model().Position(), 2025) << "the step itself stands";

    // The next press works without the lost release ever arriving.
    click(spinner, +1);
    EXPECT_EQ(clicks.size(), 2u);
    EXPECT_EQ(spinner.model().Position(), 2026);
    EXPECT_EQ(errors.texts.size(), 1);
}

}  // namespace
