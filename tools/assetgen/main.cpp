#include <fmt/core.h>

#include <string>
#include <vector>

#include "assetgen/atlas.h"
#include "assetgen/contact_sheet.h"
#include "assetgen/font.h"
#include "assetgen/render.h"
#include "thread_option.h"

namespace {

using namespace assetgen;
using Path = std::filesystem::path;

constexpr const char* usage = R"(usage:
  assetgen atlas TABLE STEM [DEPFILE]     packs the frames into STEM.png and STEM.json
  assetgen images TABLE FOLDER [DEPFILE]  writes each frame as a picture of its own
  assetgen font STEM                      writes the glyphs to STEM.png and STEM.fnt
  assetgen sheet TABLE STEM [TEXT]        shows the frames whose names hold TEXT on STEM-1.png, STEM-2.png...
Before any of them, --threads N draws on at most N threads, 1 to 256, instead of up to four.
)";

void WriteDepfile(const Path& file, const Path& product, const Table& table) {
    const auto escaped = [](const Path& path) {
        std::string text;
        for (const char c : path.string()) text += c == ' ' ? std::string("\\ ") : std::string(1, c);
        return text;
    };
    std::string rule = escaped(product) + ":";
    for (const Path& source : table.sources) rule += " " + escaped(source);
    if (!file.empty()) WriteText(rule + "\n", file);
}

std::string PictureName(const std::string& stem) {
    return Path(stem + ".png").filename();
}

void WriteSheet(const Sheet& sheet, const std::string& stem, const char* descriptionExtension) {
    WritePng(sheet.picture, stem + ".png");
    WriteText(sheet.description, stem + descriptionExtension);
}

void WriteImages(const Table& table, const Path& folder) {
    const std::vector<Picture> pictures = RenderFrames(table);
    for (std::size_t i = 0; i < pictures.size(); ++i) WritePng(pictures[i], folder / table.frames[i].name);
}

void WriteContactSheets(Table table, const std::string& stem, const std::string& filter) {
    std::erase_if(table.frames,
                  [&](const Frame& frame) { return frame.name.find(filter) == std::string::npos; });
    int number = 0;
    for (const Picture& page : ContactSheets(table)) {
        const std::string file = fmt::format("{}-{}.png", stem, ++number);
        WritePng(page, file);
        fmt::print("{}\n", file);
    }
}

// False when the arguments make no command.
bool Run(std::vector<std::string> arguments) {
    if (const std::optional<int> threads = tools::TakeThreads(arguments)) {
        if (*threads == 0) return false;
        SetThreads(*threads);
    }
    if (arguments.size() == 2 && arguments[0] == "font") {
        WriteSheet(BuildFont(PictureName(arguments[1])), arguments[1], ".fnt");
        return true;
    }
    if (arguments.size() != 3 && arguments.size() != 4) return false;
    const std::string& command = arguments[0];
    const std::string& target = arguments[2];
    const std::string optional = arguments.size() == 4 ? arguments[3] : "";
    const Table table = ReadTable(arguments[1]);
    if (command == "atlas") {
        WriteSheet(BuildAtlas(table, PictureName(target)), target, ".json");
        WriteDepfile(optional, target + ".png", table);
    } else if (command == "images" && !table.frames.empty()) {
        WriteImages(table, target);
        WriteDepfile(optional, Path(target) / table.frames.front().name, table);
    } else if (command == "sheet") {
        WriteContactSheets(table, target, optional);
    } else {
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (Run({argv + 1, argv + argc})) return 0;
        fmt::print(stderr, "{}", usage);
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "assetgen: error: {}\n", error.what());
        return 1;
    }
}
