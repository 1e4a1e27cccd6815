// The cost of making the data files from content/ (the build's budget is a minute for all of them), and of
// filling one giant section, the step that most of that time goes on.
#include <benchmark/benchmark.h>

#include "engine/temp_folder.h"
#include "puzzlegen/filler.h"
#include "puzzlegen/groups.h"

namespace {

using namespace puzzlegen;

void MakeGroup(benchmark::State& state, void (*build)(Job&)) {
    const engine::TempFolder data;
    for (auto _ : state) {
        Job job(CONTENT_DIR, data.path());
        build(job);
    }
}
BENCHMARK_CAPTURE(MakeGroup, crosswords, BuildCrosswords)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MakeGroup, themed, BuildThemed)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MakeGroup, cryptics, BuildCryptics)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MakeGroup, codewords, BuildCodewords)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MakeGroup, word_slides, BuildWordSlides)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MakeGroup, seven_words, BuildSevenWords)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MakeGroup, climber, BuildClimber)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MakeGroup, sayings, BuildSayings)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MakeGroup, daily_words, BuildDailyWords)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MakeGroup, calendars, BuildCalendars)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MakeGroup, tables, BuildTables)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MakeGroup, texts, BuildTexts)->Unit(benchmark::kMillisecond);

// Each filled section counts its words, so later sections pay more for them, as in a real pack.
void FillAGiantSection(benchmark::State& state) {
    const Bank bank(CONTENT_DIR);
    const std::vector<Grid> lattices = MakeLattices({.fewestLetters = 78}, 200);
    Random random("bench");
    Filler filler(bank, random);
    for (auto _ : state) benchmark::DoNotOptimize(filler.Make(lattices, {}));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(FillAGiantSection)->Unit(benchmark::kMicrosecond)->Iterations(361);

}  // namespace
