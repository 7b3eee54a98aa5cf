// The settings store: what a change costs the GUI thread, what a whole save
// to disk takes (written beside the file, synced, renamed in), and opening
// the store at start-up. In a private temporary folder.
#include "platform/settings.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr auto south = platform::keys::southernHemisphere;

QString storeFile(const QTemporaryDir& dir)
{
    return dir.path() + QStringLiteral("/Selenarium.conf");
}

// The GUI thread's part: the value changes and the save is handed on.
void BM_change(benchmark::State& state)
{
    const QTemporaryDir dir;
    platform::Settings store(storeFile(dir));
    bool value = false;
    for (auto _ : state)
        store.setValue(south, value = !value);
    store.waitForSaves();  // past the timed loop
}

// A change until it is on the disk.
void BM_changeSaved(benchmark::State& state)
{
    const QTemporaryDir dir;
    platform::Settings store(storeFile(dir));
    bool value = false;
    for (auto _ : state) {
        store.setValue(south, value = !value);
        if (!store.waitForSaves())
            state.SkipWithError("the save failed");
    }
}

// Opening the store and reading the view, as start-up does.
void BM_open(benchmark::State& state)
{
    const QTemporaryDir dir;
    {
        platform::Settings store(storeFile(dir));
        store.setValue(south, true);
    }
    for (auto _ : state) {
        const platform::Settings store(storeFile(dir));
        benchmark::DoNotOptimize(store.value(south));
    }
}

BENCHMARK(BM_change)->Name("settings/change")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_changeSaved)
    ->Name("settings/change_saved")
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK(BM_open)->Name("settings/open")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
