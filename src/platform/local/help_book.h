// Shipped articles, in sections: the help pages and the legal notices.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct HelpBook {
    struct Article {
        std::string id;
        std::string title;
        // Paragraphs.
        std::vector<std::string> body;
    };

    struct Section {
        std::string id;
        std::string title;
        std::vector<Article> articles;
    };

    // Reads "local/NAME.json" of the data folder. A failure is logged and gives an empty book.
    static HelpBook Load(std::string_view name);

    // Null when there is none.
    const Section* FindSection(std::string_view id) const;
    const Article* FindArticle(std::string_view id) const;

    std::vector<Section> sections;
};

}  // namespace platform
