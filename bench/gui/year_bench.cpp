// A year's page: its facts (the Moons, the phases, the eclipses as a place
// sees them), its layout, and the whole file, a PDF or a 300 dpi PNG; in
// the northern view and in the view from a place, which finds each day's
// transit of the Moon. Offscreen, the English page of 2026 from Berlin.
#include "forms/moontips.h"
#include "shell/startup.h"
#include "forms/yearfacts.h"
#include "yearpage/output.h"
#include "yearpage/sheet.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QTimeZone>
#include <benchmark/benchmark.h>

using namespace forms;
using namespace shell;
using platform::SkyPlace;

namespace {

YearChoice choice(YearChoice::View view)
{
    YearChoice c;
    c.year = 2026;
    c.view = view;
    c.place = platform::zoneSkyPlace("Europe/Berlin");
    return c;
}

const QLocale english(QStringLiteral("en_GB"));
const QTimeZone berlin("Europe/Berlin");

void BM_facts(benchmark::State& state, YearChoice::View view)
{
    const YearChoice c = choice(view);
    for (auto _ : state)
        benchmark::DoNotOptimize(yearPage(c, english, berlin));
}

void BM_layout(benchmark::State& state)
{
    const yearpage::Page page = yearPage(choice(YearChoice::View::Northern), english, berlin);
    const QSizeF a4 =
        QPageLayout(yearpage::pageSize(yearpage::Paper::A4), QPageLayout::Landscape, QMarginsF())
            .fullRect(QPageLayout::Point)
            .size();
    for (auto _ : state)
        benchmark::DoNotOptimize(yearpage::layOut(page, a4));
}

// What --print-year and the dialog do, but for the disk: the facts, the
// layout and the drawing into the file's bytes.
void BM_pdf(benchmark::State& state, YearChoice::View view)
{
    const YearChoice c = choice(view);
    for (auto _ : state) {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        if (!yearpage::writePdf(yearPage(c, english, berlin), yearpage::Paper::A4, out))
            state.SkipWithError("the PDF was not written");
    }
}

void BM_png(benchmark::State& state)
{
    const YearChoice c = choice(YearChoice::View::Northern);
    for (auto _ : state) {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        if (!yearpage::pageImage(yearPage(c, english, berlin), yearpage::Paper::A4)
                 .save(&out, "PNG"))
            state.SkipWithError("the PNG was not written");
    }
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    const auto ms = [](benchmark::internal::Benchmark* b) {
        b->Unit(benchmark::kMillisecond)->UseRealTime();
    };
    ms(benchmark::RegisterBenchmark("year/facts_northern", BM_facts, YearChoice::View::Northern));
    ms(benchmark::RegisterBenchmark("year/facts_from_place", BM_facts,
                                    YearChoice::View::FromPlace));
    ms(benchmark::RegisterBenchmark("year/layout", BM_layout));
    ms(benchmark::RegisterBenchmark("year/pdf_northern", BM_pdf, YearChoice::View::Northern));
    ms(benchmark::RegisterBenchmark("year/pdf_from_place", BM_pdf, YearChoice::View::FromPlace));
    ms(benchmark::RegisterBenchmark("year/png_300dpi", BM_png));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
