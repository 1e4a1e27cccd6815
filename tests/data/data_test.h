// A running engine whose data folder holds only what the test ships, and builders for puzzle files.
#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "data/data.h"
#include "data/pack_state.h"
#include "data/play_state.h"
#include "data/store/store.h"
#include "data/text_data_creator.h"
#include "engine/files.h"
#include "harness/data_folder_override.h"
#include "harness/engine_test.h"

class DataTest : public EngineTest {
protected:
    // Each test starts as a new process would, whatever the one before it loaded or switched.
    DataTest() {
        TextDataCreator::Start();
        Data::useLocalTextFiles = false;
        ListShippedFiles();
    }

    void Ship(const std::string& name, const std::string& text) {
        engine::ReplaceFile(shipped.path() + "/" + name + ".txt", text);
        ListShippedFiles();
    }

    static void Play(Packs pack, int puzzle = 0, int mapColumn = 0, int mapRow = 0) {
        packState.puzzleplaying = pack;
        playState.validGrids[0] = puzzle;
        playState.gridX = mapColumn * 11;
        playState.gridY = mapRow * 11;
    }

    // One line for each value.
    static std::string Records(const std::string& keyword, const std::vector<std::string>& values) {
        std::string text;
        for (const std::string& value : values) text += keyword + "\t" + value + "\n";
        return text;
    }

    static std::string Repeat(const std::string& text, int times) {
        std::string repeated;
        for (int i = 0; i < times; ++i) repeated += text;
        return repeated;
    }

    // Rows of blocks with the picture's top-left corner at this column and row.
    static std::string GridRows(const std::string& keyword, int width,
                                const std::vector<std::string>& picture, int column = 0, int row = 0) {
        std::vector<std::string> rows(row + picture.size(), std::string(width, '*'));
        for (size_t i = 0; i < picture.size(); ++i)
            rows[row + i].replace(column, picture[i].size(), picture[i]);
        return Records(keyword, rows);
    }

private:
    void ListShippedFiles() {
        Data::dataAsset().android = DataListAsset::FromFolder("words", shipped.path());
    }

    engine::TempFolder shipped;
    const DataFolderOverride dataFolder_{shipped.path()};
};
