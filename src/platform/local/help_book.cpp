/*
 * Reads a book of articles from JSON and looks up its sections and articles by id. The lookups
 * return pointers into the book's own vectors, so they last only as long as the book and its
 * sections stay unchanged.
 */
#include "platform/local/help_book.h"

#include <algorithm>

#include "engine/files.h"
#include "engine/json.h"
#include "engine/log.h"

namespace platform {

// A missing member throws, and Load catches that for the book as a whole: one article without a
// title leaves no sections at all.
void from_json(const engine::Json& json, HelpBook::Article& article) {
    json.at("id").get_to(article.id);
    json.at("title").get_to(article.title);
    json.at("body").get_to(article.body);
}

void from_json(const engine::Json& json, HelpBook::Section& section) {
    json.at("id").get_to(section.id);
    json.at("title").get_to(section.title);
    json.at("articles").get_to(section.articles);
}

HelpBook HelpBook::Load(std::string_view name) try {
    const auto text = engine::ReadTextFile(fmt::format("{}/local/{}.json", engine::DataFolder(), name),
                                           engine::Outside::ShippedText);
    // A file that cannot be read becomes empty text, which has no "sections" and so ends in the
    // handler below, as malformed JSON does.
    return {engine::ParseJson(text.value_or("")).at("sections").get<std::vector<Section>>()};
} catch (const std::exception& failure) {
    engine::LogError("The articles \"{}\" cannot be read: {}", name, failure.what());
    return {};
}

const HelpBook::Section* HelpBook::FindSection(std::string_view id) const {
    const auto found = std::ranges::find(sections, id, &Section::id);
    return found == sections.end() ? nullptr : &*found;
}

// Article ids are searched across all sections in order, so the first match wins if two sections
// use the same id.
const HelpBook::Article* HelpBook::FindArticle(std::string_view id) const {
    for (const Section& section : sections) {
        const auto found = std::ranges::find(section.articles, id, &Article::id);
        if (found != section.articles.end()) return &*found;
    }
    return nullptr;
}

}  // namespace platform
