#include "engine/node.h"
#include "engine/render/mesh_drawer.h"
#include "engine/render/stage.h"
#include "harness/engine_test.h"

using namespace engine;

namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

// On a 100 x 100 screen, the camera makes a unit one pixel, with the origin in the middle.
struct Drawing : EngineTest {
    Drawing() : EngineTest(100, 100) {}

    MeshDrawer& Quad(DrawLayer layer, Rect rect, Color colour, float z = 0,
                     std::shared_ptr<Material> material = {}) {
        Node& node = Node::Create("quad");
        node.SetLocalPosition({0, 0, z});
        MeshDrawer& drawer = node.Add<MeshDrawer>(layer, material ? material : plain);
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

    ExpectColour({-35, 35}, {0.5f, 0, 0});
    ExpectColour({35, 35}, {0, 0.25f, 0});
    ExpectColour({35, -35}, {0.5f, 0.25f, 0.5f});
    ExpectColour({45, 0}, kBlack);
    quad.node().SetLocalScale({-1, 1, 0});
    ExpectColour({35, 35}, {0.5f, 0, 0});
}

TEST_F(Drawing, ALaterCameraDrawsOnTopClippedToItsViewport) {
    Camera& inset = Node::Create("inset").Add<Camera>(5.f);
    inset.SetViewport({0.5f, 0, 0.5f, 0.5f});
    Quad({&inset}, {0, -100, 100, 200}, kGreen);
    Quad({camera, 99}, {-50, -50, 100, 100}, kRed);

    ExpectColour({27, -2}, kGreen);
    ExpectColour({27, 2}, kRed);
    ExpectColour({23, -2}, kRed);
}

TEST_F(Drawing, OrderThenDepthThenAgeDecideWhatIsInFrontAndNeighboursShareACall) {
    Quad({camera, 1}, {-30, 0, 10, 10}, kBlue, 50);
    Quad({camera, 0}, {-30, 0, 60, 10}, kRed, 1);
    Quad({camera, 0}, {-30, 0, 60, 10}, kWhite, 2);
    Quad({camera, 0}, {20, 0, 10, 10}, kGreen, 1);

    ExpectColour({-25, 5}, kBlue);
    ExpectColour({0, 5}, kRed);
    ExpectColour({25, 5}, kGreen);
    EXPECT_EQ(runtime->drawCalls(), 1);
}

TEST_F(Drawing, ADepthMaskHidesOnlyWhatIsDrawnLaterAndDeeper) {
    Quad({camera, 0}, {-50, -50, 100, 100}, kBlue, 30);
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

    shown.node().SetLocalPosition({0, 0, 0});
    hidden.node().SetLocalPosition({5, 0, 0});
    Step();
    EXPECT_FALSE(Stage::Get().changed());
    shown.node().SetLocalPosition({5, 0, 0});
    EXPECT_TRUE(Stage::Get().changed());
}

TEST(Pictures, AHeaderThatClaimsAHugeSizeIsRefused) {
    using namespace std::string_literals;
    EXPECT_FALSE(DecodeImage("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\1\0\0\0\1\0\0\x08\x06\0\0\0"s));
    EXPECT_FALSE(DecodeImage("\xFF\xD8\xFF\xE0\0\0\0\0\0\0\0\0\0\0"s));
}
