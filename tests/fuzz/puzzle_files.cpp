// The puzzle files of every family, the configuration and text tables and the shop catalogue, as shipped
// files or bundle entries would bring them.
#include <array>
#include <functional>
#include <string>

#include "data/config_handler.h"
#include "data/data.h"
#include "data/store/loaders.h"
#include "data/text_handler.h"
#include "engine/files.h"
#include "engine/temp_folder.h"
#include "fuzz/fuzz_input.h"
#include "progress/exchange.h"

namespace {

using namespace TextDataCreator;

struct Loader {
    // The name, without ".txt", under which the input is written for load to find.
    const char* file;
    std::function<void()> load;
};

// The place in this table is the choice that an input's first byte makes, modulo 17: a first byte
// of 31 gives 14, the configuration. The last three entries only make up the count, since choices
// 14 to 16 are handled before the table is read. An entry added ahead of them shifts those numbers
// and changes which loader a saved input reaches.
const std::array<Loader, 17> kLoaders{{
    {"pack", [] { setupRaruriz("pack", Packs::RARURIZ3); }},
    {"pack", [] { setupNEWDailyDiamondPuzzles("pack", Packs::DAILYDIAMOND2); }},
    {"pack", [] { setupTowerPuzzles("pack", Packs::TOWER4); }},
    {"pack", [] { setupCodewordPuzzles("pack", Packs::CODEWORDS10); }},
    {"pack", [] { setupWordSlidePuzzles("pack", Packs::WORDSLIDE2); }},
    {"pack", [] { setupQuotefallPuzzles("pack", Packs::QUOTEFALLS11); }},
    {"pack", [] { setupSevenWordsPuzzles("pack", Packs::SEVENWORDS1); }},
    {"pack", [] { setupCryptogramPuzzles("pack", Packs::CRYPTOGRAMS5); }},
    {"ZEVK_DailyDiamonds", setupDailyDiamonds},
    {"ZEVK_CrypticPuzzles", setupCrypticPuzzles},
    {"ZEVK_DTC", setupDailyThemedCrosswordPuzzles},
    {"ZEVK_FactOfTheDay", setupFactOfTheDayPuzzles},
    {"ZEVK_MissingLetters", setupMissingLettersPuzzles},
    {"ZEVK_CrosswordClimber", setupCrosswordClimberPuzzles},
    {"", [] {}},
    {"", [] {}},
    {"", [] {}},
}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One folder serves the whole process, and later inputs overwrite the files of earlier ones.
    static const engine::TempFolder shipped;
    std::string_view text = AsText(data, size);
    const std::size_t choice = TakeChoice(text, kLoaders.size());
    // Choices 14 to 16 parse the text directly, so they need no file.
    if (choice == 14) {
        ConfigHandler::Init(text);
        ConfigHandler::GetInt("tokenregentime", 2);
        ConfigHandler::GetFloat(ConfigHandler::GetString("a"));
        return 0;
    }
    if (choice == 15) {
        TextHandler::SetUpTextFile(text, "en");
        TextHandler::GetString("welcomeMess");
        TextHandler::GetToken("a");
        return 0;
    }
    if (choice == 16) {
        Exchange::m_component->Parse(text);
        Exchange::m_component->GetCoinsForItemNumber(0);
        Exchange::m_component->IntegerPriceTier(Exchange::Buy_Coins, 0);
        Exchange::m_component->ItemName(Exchange::Buy_Tokens, 1, 1);
        return 0;
    }
    engine::SetFolders({}, shipped.path());
    // The file must be in place before the word list and the loader read the folder.
    engine::ReplaceFile(shipped.path() + "/" + kLoaders[choice].file + ".txt", std::string(text));
    Data::dataAsset().android = DataListAsset::FromFolder("words", shipped.path());
    // No exception is caught here, so one that leaves a loader counts as a failure.
    kLoaders[choice].load();
    return 0;
}
