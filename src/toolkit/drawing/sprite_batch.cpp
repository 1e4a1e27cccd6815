/*
 * Owns the sprites and turns the shown ones into a single mesh, four vertices and six indices to a
 * quad, in list order. Requests for a refresh wake the component; its next Update sorts if needed,
 * then either rebuilds the mesh or rewrites only the changed sprites, and goes back to sleep. Each
 * sprite remembers its first vertex, which links the two paths: a rebuild deals these places out
 * and a patch relies on them.
 */
#include "toolkit/drawing/sprite_batch.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/node.h"

namespace {

constexpr int kCorners = 4;
// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};
constexpr Rect kWholeTexture{0, 0, 1, 1};

void WriteSprite(engine::Mesh& mesh, int firstVertex, const SPRITE& sprite) {
    for (int corner = 0; corner < kCorners; ++corner) {
        mesh.positions[firstVertex + corner] = Vec3(sprite.positions()[corner], sprite.depth());
        mesh.uvs[firstVertex + corner] = sprite.uvs()[corner];
        mesh.colours[firstVertex + corner] = sprite.colour();
    }
}

void ResizeMesh(engine::Mesh& mesh, std::size_t quads) {
    mesh.positions.resize(quads * kCorners);
    mesh.uvs.resize(quads * kCorners);
    mesh.colours.resize(quads * kCorners);
    // Indices depend only on a quad's place, so those already there are kept. Growing from 2 quads
    // to 3 appends 8, 9, 10, 8, 10, 11; shrinking cuts the tail below.
    for (std::size_t quad = mesh.indices.size() / kQuadIndices.size(); quad < quads; ++quad) {
        for (const int corner : kQuadIndices)
            mesh.indices.push_back(static_cast<int>(quad) * kCorners + corner);
    }
    mesh.indices.resize(quads * kQuadIndices.size());
}

}  // namespace

// The batch keeps ownership. The returned pointer stays valid while the list grows or is sorted,
// until DestroySprite.
SPRITE* SpriteBatch::CreateSprite(const Nui::Quad& positions, const Nui::Quad& uvs, Color colour, float depth,
                                  int priority, bool hidden) {
    SPRITE* sprite =
        m_Sprites.emplace_back(std::make_unique<SPRITE>(priority, positions, uvs, colour, depth, hidden))
            .get();
    // From here on the sprite's setters can enter it in the dirty list.
    sprite->m_Batch = this;
    m_RebuildMesh = true;
    // A new sprite goes to the end of the list, which without sorting is also its place in the
    // drawing order.
    m_SortRequired = m_SortingEnabled;
    RefreshRequired();
    return sprite;
}

void SpriteBatch::DestroySprite(const SPRITE& sprite) {
    const auto listed = std::ranges::find(m_Sprites, sprite.id(), &SPRITE::id);
    if (listed == m_Sprites.end()) {
        engine::LogError("Sprite {} is not in the batch '{}'", sprite.id(), node().name());
        return;
    }
    // Must come before the erase below, which frees the sprite and would leave a dangling pointer
    // for Update. The others keep their order, so no sort is needed.
    std::erase(m_DirtySprites, listed->get());
    m_Sprites.erase(listed);
    m_RebuildMesh = true;
    RefreshRequired();
}

void SpriteBatch::RefreshRequired() {
    if (m_RefreshRequired) return;
    m_RefreshRequired = true;
    SetSleeping(false);
}

void SpriteBatch::SetMaterial(std::shared_ptr<engine::Material> material) {
    if (material == m_Material) return;
    m_Material = std::move(material);
    // Before OnCreate there is no drawer; the stored material is passed on when it is made.
    if (m_Drawer) m_Drawer->SetMaterial(m_Material);
}

void SpriteBatch::OnCreate() {
    m_Drawer = &node().Add<engine::MeshDrawer>(m_Layer, m_Material);
    m_Drawer->SetEnabled(false);
}

// OnDisable switched the drawer off and only Update switches it on again, so a refresh is needed
// even if no sprite has changed.
void SpriteBatch::OnEnable() {
    RefreshRequired();
}

void SpriteBatch::OnDisable() {
    m_Drawer->SetEnabled(false);
}

void SpriteBatch::Update() {
    // Sorting comes first because a rebuild deals out vertices in list order.
    if (m_SortRequired) {
        std::ranges::sort(m_Sprites,
                          [](const auto& a, const auto& b) { return SpriteComparer::Compare(*a, *b) < 0; });
    }
    if (m_RebuildMesh || ShownSetChanged()) {
        RebuildMesh();
    } else {
        PatchMesh();
    }
    // A flag left standing would keep the sprite off the dirty list for good, since only the first
    // flag enters it.
    for (SPRITE* sprite : m_DirtySprites) sprite->ClearDirtyFlags();
    m_DirtySprites.clear();
    m_Drawer->SetEnabled(!m_Drawer->mesh().indices.empty());
    m_SortRequired = m_RefreshRequired = m_RebuildMesh = false;
    SetSleeping(true);
}

// True when a dirty sprite is hidden but has vertices, or is shown but has none. One that was
// hidden and shown again between two refreshes still has its vertices and calls for no rebuild.
bool SpriteBatch::ShownSetChanged() const {
    return std::ranges::any_of(m_DirtySprites, [](const SPRITE* sprite) {
        return sprite->hidden() != (sprite->m_FirstVertex == SPRITE::kNotInMesh);
    });
}

// Hidden sprites stay in the list but take no room in the mesh. Of five sprites with two hidden,
// the shown three start at vertices 0, 4 and 8.
void SpriteBatch::RebuildMesh() {
    engine::Mesh& mesh = m_Drawer->EditMesh();
    ResizeMesh(mesh, m_Sprites.size() - std::ranges::count_if(m_Sprites, &SPRITE::hidden));
    int nextVertex = 0;
    for (const auto& sprite : m_Sprites) {
        sprite->m_FirstVertex = sprite->hidden() ? SPRITE::kNotInMesh : nextVertex;
        if (sprite->hidden()) continue;
        WriteSprite(mesh, nextVertex, *sprite);
        nextVertex += kCorners;
    }
}

// Valid only while the set and order of shown sprites match the last rebuild. The mesh is opened
// for editing at the first sprite that needs writing, so a pass without one leaves it alone.
void SpriteBatch::PatchMesh() {
    engine::Mesh* mesh = nullptr;
    for (const SPRITE* sprite : m_DirtySprites) {
        // A hidden sprite has no vertices to write to. Its changes are not lost, as showing it
        // causes a rebuild that reads all its values. A lone Hidden flag here means it was hidden
        // and shown again, with nothing new to write.
        if (sprite->hidden() || sprite->m_DirtyFlags == SPRITE::Hidden) continue;
        if (!mesh) mesh = &m_Drawer->EditMesh();
        WriteSprite(*mesh, sprite->m_FirstVertex, *sprite);
    }
}

namespace SpriteBatchExtensions {

// The overloads below convert their arguments step by step and end in the batch's own
// CreateSprite, leaving `hidden` at its default.
SPRITE* CreateSprite(SpriteBatch& batch, const Nui::Quad& positions, const Nui::Quad& uvs, Color colour,
                     float depth, int priority) {
    return batch.CreateSprite(positions, uvs, colour, depth, priority);
}

SPRITE* CreateSprite(SpriteBatch& batch, const Nui::Quad& positions, Rect uvs, Color colour, float depth,
                     int priority) {
    return batch.CreateSprite(positions, Nui::QuadOf(uvs), colour, depth, priority);
}

SPRITE* CreateSprite(SpriteBatch& batch, Rect rect, Rect uvs, Color colour, float depth, int priority) {
    return CreateSprite(batch, Nui::QuadOf(rect), uvs, colour, depth, priority);
}

SPRITE* CreateSprite(SpriteBatch& batch, const Nui::Quad& positions, Vec2 minUV, Vec2 maxUV, Color colour,
                     float depth, int priority) {
    return CreateSprite(batch, positions, Nui::RectBetween(minUV, maxUV), colour, depth, priority);
}

SPRITE* CreateSprite(SpriteBatch& batch, Rect rect, Rect uvs, float depth, int priority) {
    return CreateSprite(batch, rect, uvs, SPRITE::DefaultColour, depth, priority);
}

SPRITE* CreateSprite(SpriteBatch& batch, Rect rect, Vec2 minUV, Vec2 maxUV, float depth, int priority) {
    return CreateSprite(batch, rect, Nui::RectBetween(minUV, maxUV), depth, priority);
}

SPRITE* CreateSprite(SpriteBatch& batch, Vec2 centre, Vec2 size, Rect uvs, float depth, int priority) {
    return CreateSprite(batch, Nui::RectAround(centre, size), uvs, depth, priority);
}

SPRITE* CreateSprite(SpriteBatch& batch, Vec2 centre, Vec2 size, Vec2 minUV, Vec2 maxUV, float depth,
                     int priority) {
    return CreateSprite(batch, Nui::RectAround(centre, size), minUV, maxUV, depth, priority);
}

// Without texture coordinates the sprite shows the whole texture, from 0 to 1 both ways.
SPRITE* CreateSprite(SpriteBatch& batch, Rect rect, float depth, int priority) {
    return CreateSprite(batch, rect, kWholeTexture, depth, priority);
}

SPRITE* CreateSprite(SpriteBatch& batch, Vec2 centre, Vec2 size, float depth, int priority) {
    return CreateSprite(batch, Nui::RectAround(centre, size), depth, priority);
}

}  // namespace SpriteBatchExtensions
