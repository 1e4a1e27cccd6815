// A record type for the tests of saved records.
#pragma once

#include "engine/json.h"
#include "support/vorn_save.h"

// A saved record for tests. One with a negative score cannot be written.
struct ScoreRecord : VornSave::Record<ScoreRecord> {
    int score = 1;
    std::vector<std::string> words = {"default"};
};

inline void to_json(engine::OrderedJson& json, const ScoreRecord& record) {
    if (record.score < 0) throw std::range_error("negative score");
    json = {{"score", record.score}, {"words", record.words}};
}

inline void from_json(const engine::Json& json, ScoreRecord& record) {
    engine::ReadMember(json, "score", record.score);
    engine::ReadMember(json, "words", record.words);
}
