// Start-up cost of the shipped puzzles (the budget is 100 ms), and the queries that play leans on.
#include <benchmark/benchmark.h>

#include "data/pack_state.h"
#include "data/text_data_creator.h"
#include "engine/log.h"

namespace {

using namespace TextDataCreator;

bool LoadShippedPuzzles(benchmark::State& state) {
    const int errorsBefore = engine::LoggedErrorCount();
    Start();
    LoadAllPuzzles();
    if (engine::LoggedErrorCount() == errorsBefore) return true;
    state.SkipWithError("the shipped puzzles are missing or malformed");
    return false;
}

void LoadEveryPuzzleFile(benchmark::State& state) {
    for (auto _ : state) {
        if (!LoadShippedPuzzles(state)) return;
    }
    double bytes = 0;
    for (const std::string& text : comp().keptTexts) bytes += text.size();
    state.counters["bytes"] = bytes;
}
BENCHMARK(LoadEveryPuzzleFile)->Unit(benchmark::kMillisecond);

void ReadEverySquareOfATower(benchmark::State& state) {
    if (!LoadShippedPuzzles(state)) return;
    packState.puzzleplaying = Packs::TOWER1;
    for (auto _ : state) {
        for (int square = 0; square < TWGLSIZE; ++square) benchmark::DoNotOptimize(getLetter(square));
    }
    state.SetItemsProcessed(state.iterations() * TWGLSIZE);
}
BENCHMARK(ReadEverySquareOfATower)->Unit(benchmark::kMicrosecond);

void SolveASevenWordsPuzzle(benchmark::State& state) {
    if (!LoadShippedPuzzles(state)) return;
    int puzzle = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(DoesThisSevenWordsGeneralPuzzleHaveMultipleSolutionsForAnyWords(
            puzzle++ % SWNUMPERPACK, Packs::SEVENWORDS1));
    }
}
BENCHMARK(SolveASevenWordsPuzzle)->Unit(benchmark::kMicrosecond);

}  // namespace
