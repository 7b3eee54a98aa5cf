// Each navigation event on the real main window (offscreen), beside the lunar
// arithmetic the same event contains.
//
// "widget/..." sends Qt's test events to the real widgets of a TForm1
// (clicks on the spinners' arrows, on Now and on days of the grid, keys typed
// into the year box) and then lets the event loop repaint, so a figure is
// the whole event: handlers, models, widgets and painting into the offscreen
// backing store. Each iteration is one event and the one that undoes it (up
// then down, one year typed then another), so the window ends as it began.
//
// "lunar/..." runs, for the same pair of events, as many principal-phase
// searches and readouts as MonthView::counts() saw the widgets run, straight
// through ephemeris::searchPrincipalPhases and calendar::computeReadout, on
// the month and day each event ends on. At the end a table gives widget work
// against arithmetic for each event.
#include "forms/forms.h"
#include "shell/startup.h"
#include "support/main_form_active.h"
#include "ephemeris/ephemeris.h"
#include "calendar/readout.h"
#include "calendar/months.h"

#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace forms;
using namespace shell;

struct Window {
    platform::Locale locale;
    runtime::DateTime clock;
    std::unique_ptr<Forms> forms;
    TForm1* form;

    explicit Window(runtime::Date today) : clock{today, 12, 0, 0}
    {
        locale.setLocale(QLocale(QStringLiteral("en_GB")));
        forms = std::make_unique<Forms>(
            locale, [this] { return clock; }, [] {});
        form = &forms->Form1;
        form->Timer1->stop();  // no clock ticks inside the figures
        testsupport::showMainFormActive(*form);
    }
};

void clickArrow(controls::UpDown* spinner, bool up)
{
    QTest::mouseClick(spinner, Qt::LeftButton, {},
                      (up ? spinner->upRect() : spinner->downRect()).center());
}

void typeYear(TForm1& form, const char* year)
{
    form.Yearedit->setFocus();
    form.Yearedit->selectAll();
    QTest::keyClicks(form.Yearedit, QString::fromLatin1(year));
}

struct Scenario {
    const char* name;
    runtime::Date start;
    // Event `k` (0 or 1) of the pair.
    std::function<void(Window&, int k)> event;
};

const Scenario scenarios[] = {
    {"month step",
     {2024, 6, 15},
     [](Window& w, int k) { clickArrow(w.form->Monthupdown, k == 0); }},
    {"month step over the year's end",
     {2024, 12, 15},
     [](Window& w, int k) { clickArrow(w.form->Monthupdown, k == 0); }},
    {"year step", {2024, 6, 15}, [](Window& w, int k) { clickArrow(w.form->Yearupdown, k == 0); }},
    {"typed year (4 keys)",
     {2024, 6, 15},
     [](Window& w, int k) { typeYear(*w.form, k == 0 ? "1999" : "2024"); }},
    {"Now",
     {2024, 6, 15},
     [](Window& w, int k) {
         w.clock.date = k == 0 ? runtime::Date{1999, 3, 10} : runtime::Date{2024, 6, 15};
         QTest::mouseClick(w.form->Nowbutton, Qt::LeftButton);
     }},
    {"day clicked",
     {2024, 6, 15},
     [](Window& w, int k) {
         QTest::mouseClick(w.form->Calendar1, Qt::LeftButton, {},
                           w.form->Calendar1->dayRect(k == 0 ? 10 : 20).center());
     }},
};

void runEvent(const Scenario& s, Window& w, int k)
{
    s.event(w, k);
    QApplication::processEvents();  // the repaint the event asked for
}

// What one event of a pair computed, and on which month and day it ended.
struct Work {
    runtime::Date date;
    long searches = 0;
    long readouts = 0;
    std::string newText, fullText;
};

std::vector<Work> calibrate(const Scenario& s)
{
    Window w(s.start);
    std::vector<Work> work;
    for (int k = 0; k < 2; ++k) {
        w.form->logic().resetCounts();
        runEvent(s, w, k);
        const auto& counts = w.form->logic().counts();
        work.push_back({w.form->Calendar1->model().date(), counts.searches, counts.readouts,
                        w.form->Newedit->model().Text(), w.form->Fulledit->model().Text()});
    }
    return work;
}

void BM_widget(benchmark::State& state, const Scenario* s)
{
    Window w(s->start);
    w.form->logic().resetCounts();
    for (auto _ : state) {
        runEvent(*s, w, 0);
        runEvent(*s, w, 1);
    }
    const auto& counts = w.form->logic().counts();
    const double n = static_cast<double>(state.iterations());
    state.counters["searches"] = static_cast<double>(counts.searches) / n;
    state.counters["readouts"] = static_cast<double>(counts.readouts) / n;
}

void BM_lunar(benchmark::State& state, const Scenario* s)
{
    const std::vector<Work> work = calibrate(*s);
    ephemeris::Lunar lunar;
    for (auto _ : state) {
        for (const Work& e : work) {
            const std::int32_t days = calendar::monthLength(static_cast<std::int16_t>(e.date.month),
                                                            static_cast<std::int16_t>(e.date.year));
            for (long n = 0; n < e.searches; ++n)
                benchmark::DoNotOptimize(
                    ephemeris::searchPrincipalPhases(lunar, days, e.date.month, e.date.year));
            for (long n = 0; n < e.readouts; ++n)
                benchmark::DoNotOptimize(calendar::computeReadout(
                    lunar, e.date.day, e.date.month, e.date.year, e.newText, e.fullText));
        }
    }
    long searches = 0, readouts = 0;
    for (const Work& e : work) {
        searches += e.searches;
        readouts += e.readouts;
    }
    state.counters["searches"] = static_cast<double>(searches);
    state.counters["readouts"] = static_cast<double>(readouts);
}

// The console report, then widget work against arithmetic per event.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // With repetitions, their mean comes last and is the figure kept.
        for (const Run& run : runs)
            if ((run.run_type == Run::RT_Iteration ||
                 (run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean")) &&
                !run.error_occurred)
                nsPerPair_[run.run_name.function_name] =
                    run.GetAdjustedRealTime() * nanosecondsPer(run.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-32s %12s %12s %8s\n", "event (per event, pairs halved)", "widget us",
                    "lunar us", "ratio");
        for (const Scenario& s : scenarios) {
            const auto widget = nsPerPair_.find(std::string("widget/") + s.name);
            const auto lunar = nsPerPair_.find(std::string("lunar/") + s.name);
            if (widget == nsPerPair_.end() || lunar == nsPerPair_.end())
                continue;
            std::printf("%-32s %12.1f %12.1f %8.2f\n", s.name, widget->second / 2000.0,
                        lunar->second / 2000.0, widget->second / lunar->second);
        }
    }

private:
    static double nanosecondsPer(benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kSecond:
            return 1e9;
        case benchmark::kMillisecond:
            return 1e6;
        case benchmark::kMicrosecond:
            return 1e3;
        default:
            return 1;
        }
    }
    std::map<std::string, double> nsPerPair_;
};

// The console is the report asked for: no --benchmark_format, or "console".
bool consoleFormat(int argc, char** argv)
{
    const std::string_view flag = "--benchmark_format=";
    std::string_view format = "console";
    for (int i = 1; i < argc; ++i)
        if (const std::string_view arg = argv[i]; arg.substr(0, flag.size()) == flag)
            format = arg.substr(flag.size());
    return format == "console";
}

}  // namespace

int main(int argc, char** argv)
{
    const bool console = consoleFormat(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Created here, not at static initialisation: the platform plugin needs
    // the arguments, and listing the benchmarks needs no window at all.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);

    for (const Scenario& s : scenarios) {
        benchmark::RegisterBenchmark((std::string("widget/") + s.name).c_str(), BM_widget, &s)
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark((std::string("lunar/") + s.name).c_str(), BM_lunar, &s)
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime();
    }
    // The ratios go with the console report; CSV and JSON are left as the
    // library writes them, for tools to read.
    if (console) {
        RatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } else {
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    return 0;
}
