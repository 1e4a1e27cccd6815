// The lexical database that tells the review which words of a pattern are close to an answer or its clue:
// the lemmas of each part of speech with their senses (synonym sets), the lists of irregular forms, and
// the variant spellings that its definitions name. It is read from the database's own files (index.*,
// *.exc, data.*). Words are lower case, with '_' between the words of a phrase.
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace puzzlegen {

enum class PartOfSpeech { Noun, Verb, Adjective, Adverb };
constexpr int partsOfSpeech = 4;

class WordNet {
public:
    // One lemma in one part of speech.
    using BaseForm = uint32_t;
    // One synonym set.
    using Sense = uint32_t;

    // Reads the folder's files of all four parts of speech; throws when one cannot be read.
    explicit WordNet(const std::string& folder);

    // The word's base forms in every part of speech, each of them once: the word itself where it is a
    // lemma, with the irregular forms that the exception list gives it or, failing those, the first lemma
    // that taking off an inflection leaves.
    std::vector<BaseForm> BaseForms(std::string_view word) const;
    // The senses of the word's base forms, sorted.
    std::vector<Sense> Senses(std::string_view word) const;
    const std::vector<Sense>& SensesOf(BaseForm form) const { return forms[form].senses; }
    std::string_view Lemma(BaseForm form) const { return forms[form].lemma; }
    // Whether a definition names one lemma as a variant of the other.
    bool AreVariants(BaseForm a, BaseForm b) const { return variants.contains({a, b}); }

    // Whether the lower-case word is a lemma of any part of speech.
    bool IsLemma(const std::string& word) const;
    // A wider net than BaseForms, for telling whether two words share a stem: the lower-case word itself,
    // every base that an exception list gives it, lemma or not, and each lemma that any rule for taking off
    // an inflection leaves, whether or not the lists or another rule gave one already.
    std::set<std::string> EveryBase(const std::string& word) const;

private:
    struct Form {
        std::string lemma;
        std::vector<Sense> senses;
    };
    struct OfOnePart {
        std::unordered_map<std::string, BaseForm> lemmas;
        std::unordered_map<std::string, std::vector<std::string>> exceptions;
    };

    void ReadIndex(PartOfSpeech part, const std::string& text);
    void ReadExceptions(PartOfSpeech part, const std::string& text);
    void ReadVariants(PartOfSpeech part, const std::string& text);
    const BaseForm* Find(PartOfSpeech part, const std::string& lemma) const;
    void AddBaseForms(PartOfSpeech part, const std::string& word, std::vector<BaseForm>& found) const;

    std::vector<Form> forms;
    std::array<OfOnePart, partsOfSpeech> parts;
    std::set<std::pair<BaseForm, BaseForm>> variants;
};

// The database that the build was configured with.
const WordNet& InstalledWordNet();

}  // namespace puzzlegen
