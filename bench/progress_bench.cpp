// Loading a save with every pack half played (target: 100 ms), and saving one found word (target: 2 ms).
#include <benchmark/benchmark.h>

#include "data/config_handler.h"
#include "data/packs.h"
#include "engine/prefs.h"
#include "engine/temp_folder.h"
#include "progress/locks.h"
#include "progress/puzzle_status.h"
#include "progress/puzzle_tables.h"
#include "progress/sample_puzzles.h"
#include "progress/saving.h"
#include "progress/words.h"

namespace {

using namespace PlayerProgress;

// A store on disk in which the first half of every pack is played: mostly to the end, sometimes part way.
class HalfPlayedSave {
public:
    HalfPlayedSave() {
        sample::FillStore(TextDataCreator::maxDTCPuzzles);
        ConfigHandler::Init("RewardForFindingWord\t1");
        engine::prefs::Open(folder_.path());
        LoadProgress();
        for (const PackRecord& record : AllPackRecords()) {
            for (int puzzle = 0; puzzle < record.puzzles / 2; ++puzzle) {
                sample::Visit(record.pack, puzzle);
                OpenMiniPuzzle(puzzle);
                sample::Answer([&](int index) { return puzzle % 5 != 0 || index % 2 == 0; });
                SaveProgress();
            }
        }
        engine::prefs::Commit();
    }
    ~HalfPlayedSave() { engine::prefs::Close(); }

    const std::string& folder() const { return folder_.path(); }

private:
    engine::TempFolder folder_;
};

// Includes reading the store from disk.
void LoadHalfPlayedSave(benchmark::State& state) {
    const HalfPlayedSave save;
    for (auto _ : state) {
        state.PauseTiming();
        engine::prefs::Close();
        state.ResumeTiming();
        engine::prefs::Open(save.folder());
        LoadProgress();
    }
    state.counters["keys"] = engine::prefs::Keys().size();
    state.counters["completed"] = GetNumberOfSectionsCompleted();
}
BENCHMARK(LoadHalfPlayedSave)->Unit(benchmark::kMillisecond)->Iterations(10);

void RecountWords(benchmark::State& state) {
    const HalfPlayedSave save;
    for (auto _ : state) recalculatenumwordsfoundperpuzzle();
}
BENCHMARK(RecountWords)->Unit(benchmark::kMillisecond)->Iterations(10);

// Each word is in an untouched section and dirties the settings group too. Includes the commit.
void SaveOneWord(benchmark::State& state) {
    const HalfPlayedSave save;
    int section = TextDataCreator::RARURIZSNUMPERPACK / 2;
    for (auto _ : state) {
        sample::Visit(Packs::RARURIZ1, section++);
        sample::AnswerFirst(3);
        IncreaseNumberOfWordsFound();
        SetStatsForAFoundWord("EEE", true);
        SaveProgress();
        engine::prefs::Commit();
    }
}
BENCHMARK(SaveOneWord)->Unit(benchmark::kMillisecond)->Iterations(TextDataCreator::RARURIZSNUMPERPACK / 2);

}  // namespace
