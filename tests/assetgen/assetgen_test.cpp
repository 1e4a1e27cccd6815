/*
 * Checks the asset generator in two ways. The first tests build small atlases from the drawings
 * below, or the real font, and compare single pixels and error messages. The Shipped tests take
 * the finished assets instead, and need both the source folder and a completed build: they collect
 * the frame and sound names written in the code as text and look for each in the build, then
 * measure the loudness of the effects.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>

#include "assetgen/atlas.h"
#include "assetgen/font.h"

namespace assetgen {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Block fills whatever frame it gets, centred on the origin. Spot puts a block of 5 in the middle
// of a box of 10, which leaves a clear margin. Blank draws nothing and Loop uses itself, and both
// exist for the fault cases.
constexpr const char* drawings = R"(<svg>
  <palette red="#ff0000" lime="#00ff00"/>
  <symbol id="Block" c="red"><rect x="{-w/2}" y="{-h/2}" width="{w}" height="{h}" fill="{c}"/></symbol>
  <symbol id="Spot" box="10"><Block w="5" h="5" c="lime"/></symbol>
  <symbol id="Blank"><Block if="0"/></symbol>
  <symbol id="Loop"><Loop/></symbol>
</svg>)";

// The process id keeps test programs that run side by side out of each other's files.
struct ScratchFolder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("assetgen-" + std::to_string(getpid()));
    ~ScratchFolder() { std::filesystem::remove_all(path); }
};

Sheet Build(const std::string& lines) {
    const ScratchFolder folder;
    WriteText(drawings, folder.path / "drawings.svg");
    WriteText("use drawings.svg\nsheet 64x64 in 128x128\n" + lines, folder.path / "table.txt");
    return BuildAtlas(ReadTable(folder.path / "table.txt"), "table.png");
}

// The pixel at an offset, in pixels, from the top left corner that the description gives for a frame.
Pixel PixelOf(const Sheet& atlas, const char* name, int x, int y) {
    const auto frame = nlohmann::json::parse(atlas.description).at("frames").at(name).at("frame");
    // The description counts in units of two pixels, so its position is doubled before the offset
    // in pixels is added.
    return atlas.picture.At(frame["x"].get<int>() * 2 + x, frame["y"].get<int>() * 2 + y);
}

TEST(Formulas, GiveTheirValues) {
    // Here w is 10. 8-2-1 is 5 because subtraction runs from the left; 10%3 is 1, which picks 5,
    // and 10<3 is false, which picks 6. Index 4 into three words wraps round to index 1, "b".
    // Mixing in 20 per cent of ff gives 51, which is 33 in hex.
    const std::pair<const char*, const char*> cases[] = {
        {"{1+2*3} {(1+2)*3} {8-2-1} {-w/4}", "7 9 5 -2.5"},
        {"{if(w%3=1,5,6)}{if(w<3,5,6)}", "56"},
        {"Fire {two(w-3)} {pick(words,4)}", "Fire 07 b"},
        {"{mix(#000000,#ff0000,20)} {alpha(#102030,0)}", "#330000ff #10203000"},
    };
    Definitions definitions;
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(Interpolate(text, {{"w", "10"}, {"words", "a b c"}}, definitions), value);
    }
}

TEST(Atlas, FramesLieWhereTheDescriptionSaysWithTheirEdgesCarriedOn) {
    const Sheet atlas = Build(
        "@tints c=red\n@tints c=lime\n@tints c=red\n"
        "Block{n} | 10x6 | Block | @tints if {n<3}\nSpot | 20x20 | Spot\n");
    const Pixel red{255, 0, 0, 255};
    const Pixel lime{0, 255, 0, 255};
    // Three tints are listed, but the condition n<3 keeps two, and Spot makes the third frame.
    EXPECT_EQ(nlohmann::json::parse(atlas.description)["frames"].size(), 3u);
    // Block1 is 10x6 units, or 20x12 pixels. Offsets -8 and 27, 19 are the outermost of the 8
    // pixels by which its edges are carried on, on opposite corners.
    EXPECT_EQ(PixelOf(atlas, "Block1.png", -8, -8), red);
    EXPECT_EQ(PixelOf(atlas, "Block1.png", 27, 19), red);
    EXPECT_EQ(PixelOf(atlas, "Block2.png", -8, -8), lime);
    // Spot's box of 10 fills 40 pixels, so its middle block covers pixels 10 to 29.
    EXPECT_EQ(PixelOf(atlas, "Spot.png", 10, 10), lime);
    // One pixel outside the block is fully clear but keeps the lime colour, so that smoothing
    // across the edge does not mix in black.
    EXPECT_EQ(PixelOf(atlas, "Spot.png", 9, 10), (Pixel{0, 255, 0, 0}));
}

TEST(Atlas, FaultsStopTheBuildAndAreNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"A | 8x8 | Blank", "A.png: the frame is empty"},
        {"A{n} | 30x30 | Block | 1..2", "sheet is full"},
        {"A | 8x8 | Block\nA | 9x9 | Block", "table.txt:4: A.png is listed twice"},
        {"A | 8 | Block", "not a size"},
        {"A | 8x8 | Blok", "no drawing Blok"},
        {"A | 8x8 | Loop", "draws itself"},
        {"A | 8x8 | Block c={tint}", "'tint' has no value"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { Build(fault.first); }, ThrowsMessage<std::runtime_error>(HasSubstr(fault.second)));
    }
}

TEST(Font, CapitalsSitWhereTheLayoutsExpectThem) {
    const Sheet font = BuildFont("main.png");
    // 72 is the code of H. The space after it keeps a longer number such as 720 from matching.
    const std::size_t line = font.description.find("char id=72 ");
    ASSERT_NE(line, std::string::npos);
    int x = 0, y = 0, width = 0, height = 0, top = 0;
    ASSERT_EQ(
        std::sscanf(&font.description[line], "char id=72 x=%d y=%d width=%d height=%d xoffset=%*d yoffset=%d",
                    &x, &y, &width, &height, &top),
        5);
    // The middle of the capital, in the units of the description, has to lie within 1 of 49.
    EXPECT_NEAR(top + height / 2.0, 49, 1);
    // The picture is twice as fine as the description, so adding width and height once gives the
    // centre of the letter. A third of the height from the top of the doubled box is a sixth of
    // the letter, between the two legs and above the bar.
    EXPECT_EQ(font.picture.At(2 * x + width, 2 * y + height).a, 255) << "the bar of the H";
    EXPECT_EQ(font.picture.At(2 * x + width, 2 * y + height / 3).a, 0) << "the gap above it";
    EXPECT_THAT(font.description, HasSubstr("char id=32 "));
}

}  // namespace
}  // namespace assetgen

// The code names frames and sounds by strings, so a typo or a frame left out of a table would only show when
// that screen is drawn. This reads every such string in the sources and looks for what it names in the build.
std::string SourceText() {
    std::string text;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SOURCE_DIR)) {
        const auto extension = entry.path().extension();
        if (extension != ".cpp" && extension != ".h") continue;
        std::ifstream file(entry.path());
        text.append(std::istreambuf_iterator<char>(file), {});
    }
    return text;
}

// Returns the first group of every match, repeats included, so the pattern must have a group.
std::vector<std::string> Matches(const std::string& text, const std::regex& pattern) {
    std::vector<std::string> found;
    for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match)
        found.push_back((*match)[1]);
    return found;
}

TEST(Shipped, EveryFrameThatTheCodeNamesIsDrawn) {
    std::string frames;
    for (const auto& entry : std::filesystem::directory_iterator(BUILT_ASSETS "/atlases")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream file(entry.path());
        const nlohmann::json description = nlohmann::json::parse(file);
        // One name to a line, so that ^ and $ in the multiline search below stand for the ends of
        // a name.
        for (const auto& [name, frame] : description.at("frames").items()) frames += name + '\n';
    }
    ASSERT_FALSE(frames.empty());
    const auto literals = Matches(SourceText(), std::regex(R"re("([^"/\\\n]+\.png)")re"));
    // Guards against a pattern that finds little or nothing, which would let the loop pass without
    // checking.
    ASSERT_GT(literals.size(), 200u);
    for (const std::string& literal : literals) {
        // A name made with fmt has {} where it varies; a name that starts in lower case may end another.
        std::string pattern = std::regex_replace(literal, std::regex(R"(\{[^}]*\})"), "\x01");
        // The order matters. "Fire {}.png" has its braces swapped for a marker first, then the dot
        // is escaped, and then the marker becomes [^\n]+. Were the wildcard put in earlier, its
        // own brackets would be escaped as well.
        pattern = std::regex_replace(pattern, std::regex(R"([.^$|()\[\]*+?\\])"), "\\$&");
        pattern = std::regex_replace(pattern, std::regex("\x01"), "[^\n]+");
        const bool ending =
            std::islower(static_cast<unsigned char>(literal[0])) && literal.find(' ') == std::string::npos;
        EXPECT_TRUE(std::regex_search(
            frames, std::regex((ending ? "[^\n]*" : "^") + pattern + "$", std::regex::multiline)))
            << literal;
    }
}

TEST(Shipped, EverySoundThatTheCodeNamesIsRendered) {
    const std::string source = SourceText();
    // The pattern has a name because the iterator keeps a pointer to it, and a temporary would be
    // gone before the loop body runs.
    const std::regex lists(R"re(ClipPlayer::Create\(\s*"(\w+)",\s*\{([^}]*)\})re");
    std::vector<std::string> listed;
    for (std::sregex_iterator list(source.begin(), source.end(), lists), end; list != end; ++list) {
        const std::string folder = (*list)[1], names = (*list)[2];
        for (const std::string& name : Matches(names, std::regex(R"re("(\w+)")re"))) {
            const std::filesystem::path stem = std::filesystem::path(BUILT_ASSETS) / folder / name;
            EXPECT_TRUE(std::filesystem::exists(stem.string() + ".wav") ||
                        std::filesystem::exists(stem.string() + ".ogg"))
                << stem;
            listed.push_back(name);
        }
    }
    EXPECT_EQ(listed.size(), 18u) << "sixteen effects and two tracks";
    for (const std::string& played : Matches(source, std::regex(R"re(Sfx::Play\("(\w+)")re"))) {
        // A played name may be just the start of a listed one, as when a sound has several
        // variants.
        EXPECT_TRUE(std::ranges::any_of(listed, [&](const std::string& name) {
            return name.starts_with(played);
        })) << played;
    }
}

// Levels are in decibels below full scale, so 0 is the loudest and real values are negative. The
// edge is the largest of the first and last samples of both channels, as a plain sample value.
struct Level {
    double rmsDb = 0;
    double peakDb = 0;
    int edge = 0;
};

// Of a 16-bit stereo WAV as the sound tool writes it: a 44-byte header, then the samples.
Level LevelOf(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    // The file must hold at least one stereo pair after its header: the size is computed without a
    // sign, and the edge below reads two samples from either end.
    std::vector<int16_t> samples((bytes.size() - 44) / 2);
    std::memcpy(samples.data(), bytes.data() + 44, samples.size() * 2);
    double power = 0;
    int peak = 0;
    for (const int16_t sample : samples) {
        power += static_cast<double>(sample) * sample;
        // Widening to int first lets the lowest sample, -32768, have a positive counterpart.
        peak = std::max(peak, std::abs(int{sample}));
    }
    // Full scale, 32767, gives 0, and half of it gives about -6.
    const auto decibels = [](double level) { return 20 * std::log10(level / INT16_MAX); };
    return {decibels(std::sqrt(power / samples.size())), decibels(peak),
            std::max({std::abs(int{samples[0]}), std::abs(int{samples[1]}), std::abs(int{samples.end()[-1]}),
                      std::abs(int{samples.end()[-2]})})};
}

TEST(Shipped, EffectsAreEvenlyLoudAndNeitherClipNorClick) {
    std::vector<double> loudness;
    for (const auto& entry : std::filesystem::directory_iterator(BUILT_ASSETS "/sounds")) {
        const Level level = LevelOf(entry.path());
        EXPECT_LT(level.peakDb, -3) << entry.path();
        // A sound that begins or ends away from zero is heard as a click. 64 is about 0.2 per cent
        // of full scale.
        EXPECT_LT(level.edge, 64) << entry.path() << " starts or ends with a step";
        loudness.push_back(level.rmsDb);
    }
    ASSERT_EQ(loudness.size(), 16u);
    // 6 decibels is about a factor of two in amplitude between the quietest effect and the
    // loudest.
    EXPECT_LT(std::ranges::max(loudness) - std::ranges::min(loudness), 6);
}
