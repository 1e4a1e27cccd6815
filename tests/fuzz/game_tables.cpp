// The game's own tables of quests and achievements. The event calendars check their pictures against the
// built scene, so the long plays cover them instead.
#include <array>

#include "fuzz/fuzz_input.h"
#include "game/achievements.h"
#include "game/quests.h"

namespace {

constexpr std::array<void (*)(std::string_view), 2> kReaders{Quests::Parse, Achievements::Parse};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = AsText(data, size);
    kReaders[TakeChoice(text, kReaders.size())](text);
    return 0;
}
