/*
 * Lists the languages with their names, derives from a name the key under which a page's texts are
 * looked up, and reads those texts from JSON.
 */
#include "services/language.h"

#include "engine/json.h"
#include "engine/text.h"

namespace services {
namespace {

using enum engine::SystemLanguage;

constexpr LanguageName kLanguages[] = {
    {English, "English"},
    {French, "French"},
    {Italian, "Italian"},
    {German, "German"},
    {Spanish, "Spanish"},
    {Portuguese, "Portuguese"},
    {Russian, "Russian"},
    {Korean, "Korean"},
    {Japanese, "Japanese"},
    {ChineseTraditional, "ChineseTraditional"},
    {ChineseSimplified, "ChineseSimplified"},
};

}  // namespace

std::span<const LanguageName> Languages() {
    return kLanguages;
}

std::string LanguageKey(engine::SystemLanguage language) {
    for (const LanguageName& entry : kLanguages) {
        if (entry.language == language) return engine::ToLower(entry.name);
    }
    // A language outside the list gets an empty key, for which FindLocalisation falls back to
    // English unless a map has that key.
    return {};
}

void from_json(const engine::Json& json, Localisation& localisation) {
    engine::ReadMember(json, "strings", localisation.strings);
}

}  // namespace services
