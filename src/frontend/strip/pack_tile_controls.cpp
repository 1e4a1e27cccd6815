// Builds the tiles and their navigation dots.
#include <fmt/format.h>

#include <algorithm>

#include "data/text_handler.h"
#include "frontend/family_table.h"
#include "frontend/front_end.h"
#include "game/example.h"
#include "progress/pack_completion.h"

namespace FrontEnd {
namespace {

// Face 0 is the family's plain open face and face 1, kMedalFace, its medal; the hues follow.
constexpr int kFirstColourFace = 2;

// Two words, because the picture files spell some hues differently: "Bright Green" on a face,
// "BrightGreen" on a badge.
struct Hue {
    std::string_view face;
    std::string_view badge;
};

// Of a family's second pack onward.
constexpr Hue kHues[] = {{"Purple", "Purple"},         {"Maroon", "Maroon"}, {"Brown", "Brown"},
                         {"Green", "Green"},           {"Red", "Red"},       {"BluePurple", "BluePurple"},
                         {"Orange", "Orange"},         {"Cyan", "Cyan"},     {"Bright Green", "BrightGreen"},
                         {"Grey Purple", "GreyPurple"}};

// Each picture stands at the position of its digit, so ShowCounter can use a digit as the texture
// index.
constexpr std::array<std::string_view, 10> kDigits{
    "Mode Numbers 0.png", "Mode Numbers 1.png", "Mode Numbers 2.png", "Mode Numbers 3.png",
    "Mode Numbers 4.png", "Mode Numbers 5.png", "Mode Numbers 6.png", "Mode Numbers 7.png",
    "Mode Numbers 8.png", "Mode Numbers 9.png"};

// The order has to match kMedalFace and OpenFaceOf. A faceCount of 4 gives the plain face, the
// medal, Purple and Maroon. It may not exceed 12, as kHues has ten entries, and it must cover the
// highest face OpenFaceOf returns for the family.
std::vector<std::string> FacesOf(const FamilyEntry& family) {
    std::vector<std::string> faces{fmt::format("Mode Buttons {}.png", family.faceWord),
                                   fmt::format("Mode Buttons {} Gold Medal.png", family.faceWord)};
    for (int face = kFirstColourFace; face < family.faceCount; ++face) {
        faces.push_back(
            fmt::format("Mode Buttons {} {}.png", family.faceWord, kHues[face - kFirstColourFace].face));
    }
    return faces;
}

// Makes the controls of one tile.
class TileBuilder {
public:
    // The pack must have a place on the strip, because index subscripts the arrays filled here.
    explicit TileBuilder(Packs pack) : pack(pack), index(FindPackNum(pack)) {}

    // The order matters: the extras container hangs under the tile, below is made from that
    // container and over from below, and the methods called afterwards draw with those two.
    void Build(const std::vector<std::string>& faces) {
        NuiMultiPicture* tile = MenuBuilder().MultiPicture({.id = Id("PackButtons"),
                                                            .layer = example.frontendBlendRenderer,
                                                            .parent = frontEnd.packsContainer,
                                                            .at = {FirstX(), PackAdjustYco(0)},
                                                            .frames = faces,
                                                            .index = OpenFaceOf(pack)});
        frontEnd.PackButtons[index] = tile;
        frontEnd.PackExtrasContainer[index] =
            MenuBuilder().Container({.id = Id("PackExtrasContainer"), .parent = tile});
        below = MenuBuilder().Under(frontEnd.PackExtrasContainer[index]);
        over = below.On(example.frontendBlendRenderer).AtDepth(7);

        // A giant tile's badge comes before its other extras, the others' after them.
        const bool badge = PackSlot(pack) > 0;
        if (badge && VariableAnyRaruriz(pack)) AddBadge();
        SetupPackExtraSprites();
        if (badge && !VariableAnyRaruriz(pack)) AddBadge();
        if (VariableAnyNewDailyDiamond(pack)) AddCountdown();
    }

private:
    std::string Id(std::string_view prefix) const { return fmt::format("{}{}", prefix, index); }

    // Until the first layout, each family stands a tile further on, the last three together.
    float FirstX() const {
        constexpr int lastPlace = static_cast<int>(PackFamily::Cryptic);
        return kTileStep * std::min(static_cast<int>(FamilyOf(pack)), lastPlace);
    }

    void SetupPackExtraSprites() {
        const bool giant = VariableAnyRaruriz(pack);
        // Giants leave PackLocked, and further down PackAlert, null. UpdateTile tests PackAlert
        // before it touches either.
        if (!giant) {
            frontEnd.PackLocked[index] = over.Picture(
                {.id = Id("PackLocked"), .at = {0, 6}, .frame = "Mode Buttons Locked.png", .depth = 8});
        }
        frontEnd.PackInfo[index] =
            over.Picture({.id = Id("PackInfo"), .at = {-110, 130}, .frame = "Info Button.png"});
        const std::string name = fmt::format("Mode Names {}.png", EntryOf(FamilyOf(pack)).faceWord);
        frontEnd.PackName[index] = below.Picture({.id = Id("PackName"), .at = {0, -200}, .frame = name});
        if (!giant) AddAlert();
        AddCounter(PlayerProgress::PuzzlesToBeat(pack));
    }

    void AddAlert() {
        NuiPicture* alert =
            over.Picture({.id = Id("PackAlert"), .at = {120, 120}, .frame = "Mode Alert.png"});
        const auto ring = [&](std::string_view id, float scale) {
            // The rings are children of the alert, so UpdateTile hides them with it in one
            // recursive call. The scales given here hold only until PulseRings sets its own.
            return over.Picture({.id = Id(id),
                                 .parent = alert,
                                 .at = {0, 8},
                                 .frame = "Mode Alert Ring.png",
                                 .scale = scale});
        };
        frontEnd.PackAlert[index] = alert;
        frontEnd.PackRing1[index] = ring("PackRing1", 1.175f);
        frontEnd.PackRing2[index] = ring("PackRing2", 1.3f);
        frontEnd.PackRing3[index] = ring("PackRing3", 1.475f);
    }

    // Seven signs 18 apart, from -54 to 54, are centred on the tile. The completed count changes,
    // so it gets switchable digits, while the total is fixed here. A total of 125 gives 1, 2 and
    // 5, and 40 keeps its leading zero; above 999 the first index would leave kDigits.
    void AddCounter(int total) {
        constexpr float y = -235;
        const auto digit = [&](std::string_view id, float x) {
            return below.MultiPicture({.id = Id(id), .at = {x, y}, .frames = kDigits});
        };
        const auto sign = [&](std::string_view id, float x, std::string_view frame) {
            return below.Picture({.id = Id(id), .at = {x, y}, .frame = frame});
        };
        frontEnd.PackHundreds[index] = digit("PackHundreds", -54);
        frontEnd.PackTens[index] = digit("PackTens", -36);
        frontEnd.PackUnits[index] = digit("PackUnits", -18);
        frontEnd.PackSlash[index] = sign("PackSlash", 0, "Mode Numbers Slash.png");
        frontEnd.Pack100[index] =
            sign(VariableAnyRaruriz(pack) ? "Pack100" : "DailyDiamPack100", 18, kDigits[total / 100]);
        frontEnd.Pack10[index] = sign("Pack10", 36, kDigits[total / 10 % 10]);
        frontEnd.Pack1[index] = sign("Pack1", 54, kDigits[total % 10]);
    }

    // Not for the first pack of a family: OpenFaceOf gives 0 there, and the index into kHues would
    // be -2. The badge takes the hue of the tile's open face. Its text counts packs from 1, so the
    // second pack uses pack2Mess.
    void AddBadge() {
        const std::string frame =
            fmt::format("BestValue{}.png", kHues[OpenFaceOf(pack) - kFirstColourFace].badge);
        NuiPicture* badge =
            over.Picture({.id = Id("PackPackNumberPicture"), .at = {150, -36}, .frame = frame});
        frontEnd.PackPackNumberPicture[index] = badge;
        frontEnd.PackPackNumberText[index] =
            over.FlowingText({.id = Id("PackPackNumberText"),
                              .parent = badge,
                              .at = {0, 36},
                              .text = TextHandler::GetString(fmt::format("pack{}Mess", PackSlot(pack) + 1)),
                              .width = 100,
                              .scale = 0.45f,
                              .lineSpacing = 0.8f});
    }

    // The slot subscripts DailyDiamondNextMess, which has room for twelve packs. The text stays
    // unset until UpdateTile fills it in.
    void AddCountdown() {
        const int slot = PackSlot(pack);
        frontEnd.DailyDiamondNextMess[slot] =
            slot == 0 ? below.Text({.id = "DailyDiamondNextMess", .at = {0, -82}, .scale = 0.375f})
                      : below.Text({.id = fmt::format("DailyDiamond{}NextMess", slot + 1),
                                    .at = {0, -86},
                                    .scale = 0.325f});
    }

    Packs pack;
    int index;
    // For what lies under the tile's face, and what lies on it.
    Nui::Builder below;
    Nui::Builder over;
};

}  // namespace

// Slots 1 to 10 give faces 2 to 11, and slot 11 starts again at 2. The result is never kMedalFace.
int OpenFaceOf(Packs pack) {
    const int slot = PackSlot(pack);
    return slot == 0 ? 0 : kFirstColourFace + (slot - 1) % std::ssize(kHues);
}

// The tiles, at rest or in flight, and the left bar all take their height from here, which keeps
// them in line on each kind of screen.
float PackAdjustYco(float yco) {
    return yco + ByScreen(54, 64, 4);
}

// The first four frames stand in the order of DotLook, whose values UpdateTile uses as texture
// indexes. The layout supplies the x. This has to run before CreateStripEnds, which reads the
// first dot's y.
void CreateNavigationDots() {
    for (int index = 0; index < stripPackCount; ++index) {
        frontEnd.PackNavigation[index] = MenuBuilder().MultiPicture(
            {.id = fmt::format("PackNavigation{}", index),
             .at = {0, ByScreen(-230, -220, -280)},
             .frames = {"Navagation Icons Locked.png", "Navagation Icons Alert.png",
                        "Navagation Icons Open.png", "Navagation Icons Completed.png",
                        "Navagation Icons Easter Egg.png"}});
    }
}

// Needs packsContainer to exist as the tiles' parent. The tiles of a family share one list of
// faces, from which OpenFaceOf picks.
void CreatePackTiles() {
    for (const PackFamilyInfo& family : packFamilies) {
        const std::vector<std::string> faces = FacesOf(EntryOf(family.family));
        for (Packs pack = family.first; pack <= family.Last(); ++pack) TileBuilder(pack).Build(faces);
    }
}

}  // namespace FrontEnd
