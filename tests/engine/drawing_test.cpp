/*
 * Checks the pixels that the engine draws, the tracking that lets it redraw only part of a
 * picture, and the reading of image files. The Drawing tests place quads in front of a camera and
 * read colours back from a screenshot. The ChangedArea test compares draw lists directly, without
 * a running engine, and the Pictures tests give bytes to the decoder and to the size check, which
 * must agree.
 */
#include <functional>

#include "engine/node.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_drawer.h"
#include "engine/render/stage.h"
#include "harness/engine_test.h"
#include "harness/pictures.h"

using namespace engine;

namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

// On a 100 x 100 screen, the camera makes a unit one pixel, with the origin in the middle.
struct Drawing : EngineTest {
    Drawing() : EngineTest(100, 100) {}

    // The depth goes on the node and not into the mesh, so a test can move the quad through its
    // node alone. Quads made without a material share plain, which is what allows them to be drawn
    // in one call.
    MeshDrawer& Quad(DrawLayer layer, Rect rect, Color colour, float z = 0,
                     std::shared_ptr<Material> material = {}) {
        Node& node = Node::Create("quad");
        node.SetLocalPosition({0, 0, z});
        MeshDrawer& drawer = node.Add<MeshDrawer>(layer, material ? material : plain);
        // The corners run from bottom left, up, across and down, with texture coordinates to
        // match, so v grows upwards. The two triangles share the diagonal from corner 0 to corner
        // 2.
        drawer.EditMesh() = {.positions = {{rect.x, rect.y, 0},
                                           {rect.x, rect.yMax(), 0},
                                           {rect.xMax(), rect.yMax(), 0},
                                           {rect.xMax(), rect.y, 0}},
                             .uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
                             .colours = std::vector<Color>(4, colour),
                             .indices = {0, 1, 2, 0, 2, 3}};
        return drawer;
    }

    void ExpectColour(Vec2 world, Color expected) {
        // Adding 50 moves the origin from the middle of the screen to its corner, so (-35, 35)
        // reads pixel (15, 85). The tolerance covers the three channels together and leaves room
        // for rounding to bytes.
        const Color found = PixelAt(Screenshot(), world + Vec2(50));
        EXPECT_LT(
            std::abs(found.r - expected.r) + std::abs(found.g - expected.g) + std::abs(found.b - expected.b),
            0.03f)
            << "at " << world.x << ", " << world.y << ": " << found.r << " " << found.g << " " << found.b;
    }

    Camera* camera = &Node::Create("camera").Add<Camera>(50.f);
    std::shared_ptr<Material> plain = std::make_shared<Material>();
};

}  // namespace

TEST_F(Drawing, ATextureIsUprightTintedBlendedAndMirroredByANegativeScale) {
    // Red and green above, blue and white below.
    const Image image{2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}};
    ASSERT_TRUE(SavePng(image, folder.path() + "/corners.png"));
    const auto material =
        std::make_shared<Material>(std::make_shared<Texture>("corners", folder.path() + "/corners.png"));
    MeshDrawer& quad = Quad({camera}, {-40, -40, 80, 80}, {1, 0.5f, 1, 0.5f}, 0, material);

    // The tint has alpha 0.5 over black. Red stays 1 * 1 * 0.5 = 0.5, and green, which the tint
    // also halves, becomes 1 * 0.5 * 0.5 = 0.25.
    ExpectColour({-35, 35}, {0.5f, 0, 0});
    ExpectColour({35, 35}, {0, 0.25f, 0});
    ExpectColour({35, -35}, {0.5f, 0.25f, 0.5f});
    ExpectColour({45, 0}, kBlack);
    // Mirroring also reverses the winding of the triangles, so the quad would vanish if back faces
    // were culled.
    quad.node().SetLocalScale({-1, 1, 0});
    ExpectColour({35, 35}, {0.5f, 0, 0});
}

TEST_F(Drawing, ALaterCameraDrawsOnTopClippedToItsViewport) {
    Camera& inset = Node::Create("inset").Add<Camera>(5.f);
    // The viewport is the lower right quarter, world x from 0 to 50 and y from -50 to 0. Its
    // centre is at x = 25, where the green quad begins, so (23, -2) is inside the viewport but
    // beside the quad, and (27, 2) is above the viewport. Red has order 99 and still loses to the
    // later camera.
    inset.SetViewport({0.5f, 0, 0.5f, 0.5f});
    Quad({&inset}, {0, -100, 100, 200}, kGreen);
    Quad({camera, 99}, {-50, -50, 100, 100}, kRed);

    ExpectColour({27, -2}, kGreen);
    ExpectColour({27, 2}, kRed);
    ExpectColour({23, -2}, kRed);
}

TEST_F(Drawing, OrderThenDepthThenAgeDecideWhatIsInFrontAndNeighboursShareACall) {
    // A greater z is deeper, yet blue at 50 wins because its order is higher. Red at depth 1
    // covers white at 2 although white is newer, and green ties with red on both counts and wins
    // by being created later.
    Quad({camera, 1}, {-30, 0, 10, 10}, kBlue, 50);
    Quad({camera, 0}, {-30, 0, 60, 10}, kRed, 1);
    Quad({camera, 0}, {-30, 0, 60, 10}, kWhite, 2);
    Quad({camera, 0}, {20, 0, 10, 10}, kGreen, 1);

    ExpectColour({-25, 5}, kBlue);
    ExpectColour({0, 5}, kRed);
    ExpectColour({25, 5}, kGreen);
    // All four quads use the same material, so they fit in one call despite their different
    // depths.
    EXPECT_EQ(runtime->drawCalls(), 1);
}

TEST_F(Drawing, ADepthMaskHidesOnlyWhatIsDrawnLaterAndDeeper) {
    Quad({camera, 0}, {-50, -50, 100, 100}, kBlue, 30);
    // The mask paints no colour itself. Over the left half it stops red, which is drawn later at
    // 13, behind its 12. Green at 11 is nearer and passes, and blue was drawn before the mask, so
    // it stays although it is deeper.
    Quad({camera, 1}, {-50, -50, 50, 100}, kWhite, 12, std::make_shared<Material>(nullptr, Blend::DepthMask));
    Quad({camera, 2}, {-50, 10, 100, 10}, kRed, 13);
    Quad({camera, 2}, {-50, -20, 100, 10}, kGreen, 11);

    ExpectColour({-20, 15}, kBlue);
    ExpectColour({20, 15}, kRed);
    ExpectColour({-20, -15}, kGreen);
}

TEST_F(Drawing, OnlyAChangeThatCanBeSeenAsksForARedraw) {
    MeshDrawer& shown = Quad({camera}, {0, 0, 9, 9}, kRed);
    MeshDrawer& hidden = Quad({camera}, {0, 0, 9, 9}, kRed);
    hidden.node().SetActive(false);
    Screenshot();

    // Setting the position that a node already has is no change, and neither is moving a node that
    // is inactive.
    shown.node().SetLocalPosition({0, 0, 0});
    hidden.node().SetLocalPosition({5, 0, 0});
    Step();
    EXPECT_FALSE(Stage::Get().changed());
    shown.node().SetLocalPosition({5, 0, 0});
    EXPECT_TRUE(Stage::Get().changed());
}

// A frame that draws again only where the picture changed must give the picture that drawing it whole gives.
TEST_F(Drawing, DrawingAgainOnlyWhatChangedLeavesThePictureAsDrawingItWhole) {
    const auto mask = std::make_shared<Material>(nullptr, Blend::DepthMask);
    Quad({camera, 0}, {-50, -50, 100, 100}, {0.2f, 0.3f, 0.4f}, 30);
    MeshDrawer& below = Quad({camera, 1}, {-40, -40, 20, 20}, kRed, 5);
    // This quad is half transparent and overlaps the one below. If the changed area were not
    // cleared before it is drawn again, the green would be blended onto itself and come out too
    // strong.
    Quad({camera, 2}, {-30, -30, 20, 20}, {0, 1, 0, 0.5f}, 5);
    Quad({camera, 3}, {0, 0, 30, 30}, kWhite, 12, mask);
    MeshDrawer& masked = Quad({camera, 4}, {-10, 10, 40, 5}, kBlue, 13);
    MeshDrawer& shown = Quad({camera, 5}, {20, -40, 10, 10}, kWhite);
    // A small inset camera, which clips what it sees.
    Camera& inset = Node::Create("inset").Add<Camera>(5.f);
    inset.SetViewport({0, 0.7f, 0.3f, 0.3f});
    MeshDrawer& clipped = Quad({&inset}, {-10, -10, 8, 8}, kGreen);
    Screenshot();

    // The changes build on one another: each starts from the scene that the one before it left, so
    // the quad hidden by the third is shown again by the fourth.
    const std::function<void()> changes[] = {
        [&] {
            below.node().SetLocalPosition({3, 4, 5});
        },
        [&] {
            masked.node().SetLocalPosition({-5, -2, 13});
        },
        [&] { shown.node().SetActive(false); },
        [&] { shown.node().SetActive(true); },
        [&] {
            shown.EditMesh().colours.assign(4, {1, 1, 0, 0.5f});
        },
        [&] {
            clipped.node().SetLocalPosition({4, 3, 0});
        },
    };
    for (const auto& change : changes) {
        // Brings the kept picture up to date after the last whole one.
        Screenshot();
        change();
        Step();
        const Image part = Screenshot();
        // A new background is a change everywhere, so the picture is drawn whole.
        camera->SetBackground(kGreen);
        Step();
        Screenshot();
        // Going back to black is again a change everywhere, so this second picture is also drawn
        // whole and has the same background as the partial one.
        camera->SetBackground(kBlack);
        Step();
        const Image whole = Screenshot();
        // The bytes must be equal, with no tolerance, because even a rounding difference would
        // leave a visible edge around a redrawn area.
        ASSERT_EQ(part.pixels, whole.pixels);
    }
}

TEST(ChangedArea, TakesInWhatWasMovedAddedRemovedOrRecolouredAndNothingElse) {
    const Rect screen{0, 0, 100, 100};
    const DrawState state{.clip = screen};
    const auto list = [&](std::vector<std::pair<Rect, Color>> boxes) {
        DrawList made;
        for (const auto& [box, colour] : boxes) {
            // One triangle on three corners of the box is enough, since its bounds are the box
            // itself.
            made.Add(state, {{box.x, box.y, 0}, {0, 0}, colour}, {{box.x, box.yMax(), 0}, {0, 1}, colour},
                     {{box.xMax(), box.y, 0}, {1, 0}, colour});
        }
        return made;
    };
    const Rect a{10, 10, 5, 5}, b{50, 50, 10, 10}, c{80, 20, 4, 4}, moved{52, 50, 10, 10};
    const DrawList three = list({{a, kRed}, {b, kRed}, {c, kRed}});
    struct Case {
        const char* what;
        DrawList after;
        Rect expected;
    };
    // A move counts both places: 50 to 60 and 52 to 62 join into a width of 12. Removing or adding
    // a box shifts the later ones in the list, and those must not count as changed. In the case of
    // the first and the last, a moves behind b and c goes, so the area spans a and c, from 10 to
    // 84 across and 10 to 24 up.
    Case cases[] = {
        {"nothing", list({{a, kRed}, {b, kRed}, {c, kRed}}), {}},
        {"moved", list({{a, kRed}, {moved, kRed}, {c, kRed}}), {50, 50, 12, 10}},
        {"recoloured", list({{a, kRed}, {b, kRed}, {c, kBlue}}), c},
        {"removed", list({{a, kRed}, {c, kRed}}), b},
        {"added", list({{a, kRed}, {moved, kRed}, {b, kRed}, {c, kRed}}), moved},
        {"the first and the last", list({{b, kRed}, {a, kRed}}), {10, 10, 74, 14}},
        {"clipped to the screen",
         list({{a, kRed}, {b, kRed}, {c, kRed}, {{90, 90, 50, 50}, kRed}}),
         {90, 90, 10, 10}},
    };
    for (Case& test : cases) {
        EXPECT_EQ(ChangedArea(three, test.after, screen), test.expected) << test.what;
    }
    DrawList darker = list({{a, kRed}, {b, kRed}, {c, kRed}});
    // The boxes are the same, but a background shows anywhere, so the whole screen counts.
    darker.background = kBlue;
    EXPECT_EQ(ChangedArea(three, darker, screen), screen);
    EXPECT_EQ(ChangedArea(three, three, screen, a), a) << "what had changed before stays changed";
}

TEST(Pictures, AHeaderThatClaimsAHugeSizeIsRefused) {
    using namespace std::string_literals;
    // The header claims 65536 by 65536 pixels, which at four bytes each would need 16 GiB. The s
    // suffix matters, as an ordinary literal converted to a string would end at its first zero
    // byte.
    EXPECT_FALSE(DecodeImage("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\1\0\0\0\1\0\0\x08\x06\0\0\0"s));
    // The length of a JPEG segment includes its own two bytes, so the length of 0 here is
    // malformed.
    EXPECT_FALSE(DecodeImage("\xFF\xD8\xFF\xE0\0\0\0\0\0\0\0\0\0\0"s));
}

// The size check reads a header as the decoder does, so that no file shows it one size and the decoder
// another. The pictures over the bound are one pixel high, so that decoding one by mistake costs nothing.
TEST(Pictures, TheSizeIsTheOneThatTheDecoderFinds) {
    const std::string baseline = Jpeg(20, 10);
    const auto withMarkerByte = [](std::string jpeg, char marker) {
        // FrameAt gives the place of the 0xFF that starts the frame's marker, and the byte after
        // it names the kind of coding. The string is taken by value, so baseline itself is not
        // altered.
        jpeg[FrameAt(jpeg) + 1] = marker;
        return jpeg;
    };
    const auto beforeFrame = [](std::string jpeg, const std::string& bytes) {
        return jpeg.insert(FrameAt(jpeg), bytes);
    };
    struct Case {
        const char* what;
        std::string bytes;
        std::optional<std::pair<int, int>> sides;
    };
    // No sides means that both readers must refuse the bytes. A width of 8193 is over the bound,
    // and the fake headers claim 16 by 16, so a reader that trusted the first size it met would
    // give itself away.
    const Case cases[] = {
        {"baseline", baseline, {{20, 10}}},
        {"progressive", Jpeg(20, 10, JpegCoding::Progressive), {{20, 10}}},
        {"arithmetic", Jpeg(20, 10, JpegCoding::Arithmetic), {{20, 10}}},
        {"extended", withMarkerByte(baseline, '\xC1'), {{20, 10}}},
        {"lossless, which the decoder cannot read", withMarkerByte(baseline, '\xC3'), std::nullopt},
        {"fill bytes before a marker", beforeFrame(baseline, "\xFF\xFF\xFF"), {{20, 10}}},
        {"a marker without a length", beforeFrame(baseline, "\xFF\x01"), {{20, 10}}},
        {"a second frame", beforeFrame(baseline, Jpeg(16, 16).substr(FrameAt(Jpeg(16, 16)), 13)),
         std::nullopt},
        {"a frame over the bound behind a fake one", BehindAFakeFrame(Jpeg(8193, 1), 16, 16), std::nullopt},
        {"a progressive one", BehindAFakeFrame(Jpeg(8193, 1, JpegCoding::Progressive), 16, 16), std::nullopt},
        {"a frame within it", BehindAFakeFrame(Jpeg(20, 10), 16, 16), {{20, 10}}},
        {"cut before the frame", baseline.substr(0, FrameAt(baseline)), std::nullopt},
        {"PNG", Png(20, 10), {{20, 10}}},
        {"PNG over the bound", Png(8193, 1), std::nullopt},
        {"PNG whose header is not first", AfterAFakeHeader(Png(8193, 1), 16, 16), std::nullopt},
        {"PNG with its signature cut", Png(20, 10).substr(0, 4) + Png(20, 10).substr(8), std::nullopt},
    };
    // Generic because the size check and the decoder return different types, which share only a
    // test for success, a width and a height.
    const auto sidesOf = [](const auto& picture) {
        return picture ? std::optional(std::pair(picture->width, picture->height)) : std::nullopt;
    };
    for (const Case& test : cases) {
        // Both are held to the written sides and not just to each other, so agreeing on a wrong
        // size fails too.
        EXPECT_EQ(sidesOf(PictureSize(test.bytes)), test.sides) << test.what;
        EXPECT_EQ(sidesOf(DecodeImage(test.bytes)), test.sides) << test.what;
    }
}
