// Start-up cost of the shipped puzzles (the budget is 100 ms), and the queries that play leans on.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "data/pack_state.h"
#include "data/text_data_creator.h"
#include "engine/log.h"
#include "support/text_wad.h"

namespace {

using namespace TextDataCreator;

// Loading reports trouble through the log rather than a result, so success means that the error
// count did not move; errors logged before the call do not count. After false the state already
// carries its error, and the caller only has to return.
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
        // SkipWithError does not leave a running loop by itself, hence the return.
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
    // Counts squares rather than passes, so the rate reported is squares per second.
    state.SetItemsProcessed(state.iterations() * TWGLSIZE);
}
BENCHMARK(ReadEverySquareOfATower)->Unit(benchmark::kMicrosecond);

void SolveASevenWordsPuzzle(benchmark::State& state) {
    if (!LoadShippedPuzzles(state)) return;
    int puzzle = 0;
    for (auto _ : state) {
        // The index runs from 0 to SWNUMPERPACK - 1 and wraps, so the time is an average over the
        // pack's puzzles, not that of one easy or hard puzzle.
        benchmark::DoNotOptimize(DoesThisSevenWordsGeneralPuzzleHaveMultipleSolutionsForAnyWords(
            puzzle++ % SWNUMPERPACK, Packs::SEVENWORDS1));
    }
}
BENCHMARK(SolveASevenWordsPuzzle)->Unit(benchmark::kMicrosecond);

// Reading and summing a downloaded data bundle of 16 MB, twice the size of one that replaces every table:
// the game waits for this before the main scene.
void ReadALargeBundle(benchmark::State& state) {
    // The line is 55 bytes, so the loop stops at 290,910 lines, or 16,000,050 bytes.
    std::string text;
    while (text.size() < 16'000'000) text += "Padding\tline of a table that no part of the game reads\n";
    // Five fields with a separator between each: 2, 1, the entry's name, its text, and the
    // checksum, which is taken over the text alone and not over the fields before it.
    const std::string container = fmt::format("2{0}1{0}ZEVK_Padding{0}{1}{0}{2}", TextWad::DefaultSeparator,
                                              text, TextWad::DefaultChecksumFunc(text));
    for (auto _ : state) {
        if (!TextWad::ReadWad(container)) return state.SkipWithError("the bundle fails its checksum");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(container.size()));
}
BENCHMARK(ReadALargeBundle)->Unit(benchmark::kMillisecond);

void SumALargeText(benchmark::State& state) {
    std::string text;
    while (text.size() < 16'000'000) text += "Padding\tline of a table that no part of the game reads\n";
    // The same text as in ReadALargeBundle without the container, so the difference between the
    // two times is what the reading costs beyond the sum.
    for (auto _ : state) benchmark::DoNotOptimize(TextWad::DefaultChecksumFunc(text));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(SumALargeText)->Unit(benchmark::kMillisecond);

}  // namespace
