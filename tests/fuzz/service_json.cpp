// The JSON that the outside services send or that their modules keep: the consent configuration and the
// location lookup, the cross-promotion catalogue and its saved data, install attribution's conversion data,
// read as the modules read them.
#include <array>
#include <functional>

#include "engine/json.h"
#include "fuzz/fuzz_input.h"
#include "services/attribution/conversion_data.h"
#include "services/more_games/catalogue.h"
#include "services/privacy/consent_config.h"
#include "support/json_helper.h"

namespace {

template <typename T>
void Read(std::string_view text) {
    if (const auto value = JsonHelper::DeserializeJson<T>(text)) {
        if constexpr (requires(engine::Json json) { to_json(json, *value); })
            JsonHelper::SerializeObject(*value);
    }
}

const std::array<std::function<void(std::string_view)>, 5> kReaders{{
    Read<consent::ConfigObject>,
    Read<consent::CordwainLocationObject>,
    Read<more_games::JsonObject>,
    Read<more_games::PersistentData>,
    Read<AFConversionData>,
}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = AsText(data, size);
    kReaders[TakeChoice(text, kReaders.size())](text);
    return 0;
}
