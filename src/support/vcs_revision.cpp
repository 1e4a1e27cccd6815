/*
 * Reads the shipped revision file, decides by its prefix or its shape which system the revision
 * belongs to, and keeps the result for later calls. Value goes through Initialise, which does
 * nothing more once a read has succeeded. The two parsers only judge a text; Accept stores what
 * they found.
 */
#include "support/vcs_revision.h"

#include <chrono>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/text.h"

namespace VCSRevision {
namespace {

constexpr size_t kShortHashLength = 7;
constexpr size_t kLongestHash = 16;

std::string value(kUnknown);
// Turns away a nested call while a read is under way and `initialized` is still false.
bool isInitializing = false;

// A refusal leaves the stored revision alone, so another parser can be tried next.
bool Accept(const Parsed& parsed, VCSType type, std::string& error) {
    if (parsed.ok) {
        value = parsed.revision;
        vcsType = type;
    } else if (error.empty()) {
        error = parsed.error;
    }
    return parsed.ok;
}

// `error` keeps the first complaint, which is the most specific one.
bool Read(std::string_view input, std::string& error) {
    // A prefix settles the parser, with no second try: "git:1a2b3c4d" goes to the Git parser and
    // gives "1a2b3c4".
    if (const auto parts = engine::Split(input, ':'); parts.size() >= 2) {
        const std::string word = engine::ToLower(parts[0]);
        if (word == "svn") return Accept(ParseSvnRevision(parts[1]), VCSType::SVN, error);
        if (word == "git") return Accept(ParseGitRevision(parts[1]), VCSType::Git, error);
        error = "File does not contain a recognised VCS type (" + word + ")";
        return false;
    }
    // Git comes first, so a bare 1234567 counts as a hash, while 48213 is too short for one and is
    // left to the SVN parser.
    return Accept(ParseGitRevision(input), VCSType::Git, error) ||
           Accept(ParseSvnRevision(input), VCSType::SVN, error);
}

}  // namespace

std::string FilePath() {
    return engine::DataFolder() + "/VCSRevision.txt";
}

const std::string& Value() {
    Initialise();
    return value;
}

void Initialise() {
    if (initialized || isInitializing) return;
    isInitializing = true;
    const auto start = std::chrono::steady_clock::now();

    const std::optional<std::string> file = engine::ReadTextFile(FilePath(), engine::Outside::ShippedText);
    const std::string input = file.value_or("");
    std::string error = file ? "" : "Cannot read " + FilePath();
    vcsType = VCSType::Unknown;
    value = kUnknown;
    initialized = !input.empty() && Read(input, error);
    // The revision is in place and `initialized` is true by now, so the callback may call Value
    // without starting another read.
    if (initialized && OnInitialized) OnInitialized(value);

    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    engine::LogInfo("VCSRevision init/load: elapsed time {} seconds [result: {}] [data: {}]", elapsed.count(),
                    error, input);
    isInitializing = false;
}

Parsed ParseSvnRevision(std::string_view text) {
    if (!engine::ParseInt(text)) return {.error = "File does not contain a valid SVN revision"};
    return {.ok = true, .revision = std::string(text)};
}

Parsed ParseGitRevision(std::string_view text) {
    // Gives no error text, so that for a short input the SVN parser's complaint is the one that is
    // kept.
    if (text.size() < kShortHashLength) return {};
    const std::string_view digits = engine::Trim(text);
    if (digits.empty() || digits.size() > kLongestHash ||
        digits.find_first_not_of("0123456789abcdefABCDEF") != digits.npos) {
        return {.error = "File does not contain a valid Git hash"};
    }
    return {.ok = true, .revision = std::string(text.substr(0, kShortHashLength))};
}

}  // namespace VCSRevision
