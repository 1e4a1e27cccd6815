// The shipped data, loaded by the game's own loaders. Any error that they log fails the test.
#pragma once

#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

#include "data/data.h"
#include "data/pack_state.h"
#include "data/text_data_creator.h"
#include "data/text_utils.h"
#include "harness/engine_test.h"

class ContentTest : public EngineTest {
protected:
    ContentTest() {
        TextDataCreator::Start();
        TextDataCreator::LoadAllPuzzles();
    }

    // Makes each pack of the family active in turn, and visits its puzzles until a check fails.
    static void ForEachPuzzle(PackFamily family, const std::function<void(Packs, int puzzle)>& visit) {
        const PackFamilyInfo& info = FamilyInfo(family);
        for (int slot = 0; slot < info.packCount; ++slot) {
            packState.puzzleplaying = info.first + slot;
            for (int puzzle = 0; puzzle < info.puzzlesPerPack && !HasFailure(); ++puzzle) {
                SCOPED_TRACE(testing::Message()
                             << "pack " << ToInt(info.first + slot) << ", puzzle " << puzzle);
                visit(info.first + slot, puzzle);
            }
        }
    }

    static TextDataCreator::Store& store() { return TextDataCreator::comp(); }
};

template <typename Items>
size_t CountDifferent(const Items& items) {
    return std::set(items.begin(), items.end()).size();
}
