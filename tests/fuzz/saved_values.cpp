// The saved keys that a game loads: lines of KEY=VALUE become keys, numbers where they parse, and the
// player's progress is loaded from them and saved again.
#include "engine/prefs.h"
#include "engine/text.h"
#include "fuzz/fuzz_input.h"
#include "progress/saving.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace prefs = engine::prefs;
    prefs::DeleteAll();
    for (const std::string_view line : engine::SplitLines(AsText(data, size))) {
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string_view key = line.substr(0, equals), value = line.substr(equals + 1);
        if (const auto number = engine::ParseInt(value)) {
            prefs::SetInt(key, *number);
        } else {
            prefs::SetString(key, value);
        }
    }
    PlayerProgress::InitialisePlayerProgress();
    PlayerProgress::LoadProgress();
    PlayerProgress::DeleteUnusedKeys();
    PlayerProgress::SetToSaveEverything();
    PlayerProgress::SaveProgress();
    return 0;
}
