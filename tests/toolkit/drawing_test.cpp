/*
 * Checks what sprites and layers put into their meshes: order, hiding, pending changes, the choice
 * of material and camera, and the corners of a cloned sprite. The batch tests give each sprite its
 * own depth and read the depths back from the mesh, which tells what was drawn and in what order.
 * A batch rebuilds its mesh on a step after a refresh was asked for, so a change is looked for
 * only after both.
 */
#include "toolkit_test.h"

namespace {

using testing::ElementsAre;
using testing::SizeIs;
using Drawing = ToolkitTest;

// The depth of each quad in the mesh, which these tests use as its name.
std::vector<float> Drawn(const SpriteBatch& batch) {
    std::vector<float> depths;
    const engine::Mesh& mesh = batch.drawer().mesh();
    // A quad takes six indices, two triangles. Walking the indices and not the vertices gives the
    // order of drawing.
    for (std::size_t i = 0; i < mesh.indices.size(); i += 6)
        depths.push_back(mesh.positions.at(mesh.indices[i]).z);
    return depths;
}

SPRITE* AddSprite(SpriteBatch& batch, float depth, int priority = 0) {
    return SpriteBatchExtensions::CreateSprite(batch, Vec2(0), Vec2(10), depth, priority);
}

TEST_F(Drawing, OnlyASortingBatchHeedsPriorities) {
    SpriteBatch& sorting = engine::Node::Create("sorting").Add<SpriteBatch>();
    for (SpriteBatch* batch : {&sorting, &art->spriteBatch()}) {
        // Added first with priority 5, it goes last in the sorting batch, while the two of equal
        // priority keep the order they were added in.
        AddSprite(*batch, 1, 5);
        AddSprite(*batch, 2);
        AddSprite(*batch, 3);
    }
    Step();
    EXPECT_THAT(Drawn(sorting), ElementsAre(2, 3, 1));
    EXPECT_THAT(Drawn(art->spriteBatch()), ElementsAre(1, 2, 3));
}

TEST_F(Drawing, AHiddenSpriteComesBackInItsPlaceWithItsChanges) {
    SpriteBatch& batch = art->spriteBatch();
    SPRITE* first = AddSprite(batch, 1);
    SPRITE* second = AddSprite(batch, 2);
    const auto refresh = [&] {
        batch.RefreshRequired();
        Step();
        return Drawn(batch);
    };
    Step();
    first->SetHidden(true);
    Step();
    EXPECT_THAT(Drawn(batch), ElementsAre(1, 2)) << "nothing asked for a refresh";
    EXPECT_THAT(refresh(), ElementsAre(2));
    // A change to a hidden sprite is kept and only appears once it is shown again.
    first->SetDepth(10);
    second->SetDepth(20);
    EXPECT_THAT(refresh(), ElementsAre(20));
    first->SetHidden(false);
    EXPECT_THAT(refresh(), ElementsAre(10, 20));

    // The sprite is destroyed with a change still waiting. With the other one hidden, nothing is
    // left to draw and the drawer switches off.
    first->SetDepth(11);
    batch.DestroySprite(*first);
    second->SetHidden(true);
    refresh();
    EXPECT_FALSE(batch.drawer().enabled());
    // The sprite belongs to the other batch, so this one refuses it with an error.
    font->spriteBatch().DestroySprite(*second);
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(Drawing, RewritingASpritesValuesLeavesItClean) {
    // NaN never equals itself, so a plain comparison would mark the depth as changed on each
    // write.
    SPRITE* sprite = AddSprite(art->spriteBatch(), NAN);
    Nui::Quad corners = sprite->positions();
    // 4e-6 is within the tolerance for positions; the 1e-3 added later is beyond it.
    corners[2].x += 4e-6f;
    sprite->SetPositions(corners);
    sprite->SetDepth(NAN);
    sprite->SetColour(engine::kWhite);
    EXPECT_FALSE(sprite->dirtyPositions() || sprite->dirtyDepth() || sprite->dirtyColour());
    corners[2].x += 1e-3f;
    sprite->SetPositions(corners);
    EXPECT_TRUE(sprite->dirtyPositions());
}

TEST_F(Drawing, ALayerPrefersItsCustomMaterialAndItsPrimaryCamera) {
    const auto plain = std::make_shared<engine::Material>();
    auto* layer = NuiControlRenderer::Create("layer", {.camera = NuiCamera::Create("small", 100),
                                                       .texture = MakeAtlas(),
                                                       .customMaterial = plain,
                                                       .primaryCamera = &camera->camera()});
    // The custom material replaces the atlas's own for drawing, while frames are still looked up
    // in the atlas.
    EXPECT_EQ(layer->spriteBatch().drawer().material(), plain);
    EXPECT_EQ(layer->Frame("red").size(), Vec2(64, 32));
    // The size comes from the primary camera and not from the small one the layer was given.
    EXPECT_EQ(layer->orthoSize(), Vec2(768, 1024));
}

TEST_F(Drawing, ACloneShowsWhatItsFirstFrameGaveItAndLaterOnlyWhatIsWritten) {
    const VkSprite* original =
        VkSprite::CreateTemplate("template", nullptr, {&camera->camera()}, art->material());
    VkSprite* sprite = Nui::CloneSprite(original, {.name = "copy", .active = true});
    sprite->size = {2, 1};
    // An origin of 1 puts the right edge at the sprite's position, so with a width of 2 x runs
    // from -2 to 0; the 0 keeps y centred, from -0.5 to 0.5.
    sprite->origin = {1, 0};
    sprite->minUV = {0.25f, 0.5f};
    sprite->maxUV = {0.5f, 0.75f};
    Step();
    const engine::Mesh& mesh = sprite->node().Get<engine::MeshDrawer>()->mesh();
    EXPECT_THAT(mesh.positions,
                ElementsAre(Vec3(-2, 0.5f, 0), Vec3(0, 0.5f, 0), Vec3(0, -0.5f, 0), Vec3(-2, -0.5f, 0)));
    EXPECT_THAT(mesh.uvs,
                ElementsAre(Vec2(0.25f, 0.75f), Vec2(0.5f, 0.75f), Vec2(0.5f, 0.5f), Vec2(0.25f, 0.5f)));

    // After the first frame a written field stays out of the mesh, even when the sprite is
    // switched off and on, until the matching update is called.
    sprite->color = engine::kBlack;
    sprite->SetActive(false);
    sprite->SetActive(true);
    Step();
    EXPECT_EQ(mesh.colours[3], engine::kWhite);
    sprite->UpdateMeshColors();
    EXPECT_EQ(mesh.colours[3], engine::kBlack);
}

}  // namespace
