/*
 * Builds touchable picture buttons out of atlas frames and redraws them when their state changes.
 * The Create overloads of NuiButton end in the one taking ButtonFrameNames, which finds the
 * frames, makes the control and passes both to Init. From then on Sync does the work: it releases
 * a blocked button, lets SyncSprites choose the frames for Show, and fits the touch box to the
 * sprite that results, so these steps can't be reordered. NuiMultiButton changes only where the
 * frames come from, taking them from the row at its index.
 */
#include "toolkit/controls/nui_button.h"

#include "engine/log.h"
#include "toolkit/drawing/nui_control_renderer.h"
#include "toolkit/drawing/sprite_batch.h"

NuiButton* NuiButton::Create(std::string_view id, NuiControlRenderer* layer, Vec2 localPosition,
                             const Nui::ButtonFrameNames& frameNames, float depth) {
    const auto& [upName, downName, lockedName] = frameNames;
    // A name equal to the up name reuses the frame already found, so a button with one picture
    // costs a single lookup.
    const Nui::Frame up = Nui::Frame::FindScaled(*layer, upName);
    const Nui::Frame down = downName == upName ? up : Nui::Frame::FindScaled(*layer, downName);
    const Nui::Frame locked = lockedName == upName ? up : Nui::Frame::FindScaled(*layer, lockedName);
    auto* button = NuiBaseControl::Create<NuiButton>(id, layer, localPosition);
    button->Init({up, down, locked}, depth);
    return button;
}

NuiButton* NuiButton::Create(std::string_view id, NuiControlRenderer* layer, Vec2 localPosition,
                             std::string_view frame, float depth) {
    return Create(id, layer, localPosition, frame, frame, frame, depth);
}

NuiButton* NuiButton::Create(std::string_view id, NuiControlRenderer* layer, Vec2 localPosition,
                             std::string_view up, std::string_view down, float depth) {
    return Create(id, layer, localPosition, up, down, up, depth);
}

NuiButton* NuiButton::Create(std::string_view id, NuiControlRenderer* layer, Vec2 localPosition,
                             std::string_view up, std::string_view down, std::string_view locked,
                             float depth) {
    return Create(id, layer, localPosition, Nui::ButtonFrameNames{up, down, locked}, depth);
}

// Must run before the first Sync, since Show and SyncTouchBoxes dereference the front sprite. The
// size is taken from the up frame at once, because an owner may need it before any Sync, as
// NuiSlider::Init does. The sprite starts with an empty quad and empty UVs, which Show fills in.
void NuiButton::Init(const Frames& frames, float depth) {
    m_Frames = frames;
    m_Size = frames.front().m_Size;
    m_Depth = depth;
    m_Sprites = {m_Renderer->spriteBatch().CreateSprite({}, {}, engine::kWhite, depth)};
    CreateTouchBoxes();
    SyncRequired();
}

void NuiButton::CreateTouchBoxes() {
    // The base call comes first because front() below needs a box to exist.
    Pressable::CreateTouchBoxes();
    const auto held = [this](TouchBox&, const CustomTouch& touch) { onTouchActive.Raise(*this, touch); };
    m_TouchBoxes.front().onTouchStationaryInside.Subscribe(held);
    m_TouchBoxes.front().onTouchMovedInside.Subscribe(held);
}

void NuiButton::Sync() {
    // Comes before the sprites are synced, so that Show picks its frame from the state after the
    // release.
    if (blocked()) Release();
    SyncSprites();
    SyncTouchBoxes();
}

// While hidden, the sprite and m_Size keep what they last had; both are brought up to date by the
// first Sync after the button is shown again.
void NuiButton::Show(const Frames& frames) {
    SPRITE& sprite = *m_Sprites.front();
    sprite.SetHidden(hidden());
    if (!hidden()) {
        const auto& [upFrame, downFrame, lockedFrame] = frames;
        // Locked is tested first, so a button that is both locked and down shows the locked frame.
        const Nui::Frame& frame = locked() ? lockedFrame : isDown() ? downFrame : upFrame;
        m_Size = frame.m_Size;
        sprite.SetColour(stateColour());
        sprite.SetUVs(frame.uvs());
        sprite.SetPositions(CalculatePositions());
        sprite.SetDepth(m_Depth);
    }
    m_Renderer->spriteBatch().RefreshRequired();
}

void NuiButton::SyncTouchBoxes() {
    PlaceTouchBox(SpriteExtensions::GetRect(*m_Sprites.front()), stateTouchOffset());
}

NuiMultiButton* NuiMultiButton::Create(std::string_view id, NuiControlRenderer* layer, Vec2 localPosition,
                                       std::span<const Nui::ButtonFrameNames> rows, float depth) {
    auto* button = NuiBaseControl::Create<NuiMultiButton>(id, layer, localPosition);
    for (const auto& [up, down, locked] : rows) {
        button->m_Rows.push_back(
            {Nui::Frame::Find(*layer, up), Nui::Frame::Find(*layer, down), Nui::Frame::Find(*layer, locked)});
    }
    // The rows are filled before this call because Init takes its size from the first. Without
    // rows, front() would be undefined, so empty frames stand in and the button still gets its
    // sprite and touch box.
    button->Init(rows.empty() ? Frames() : button->m_Rows.front(), depth);
    return button;
}

void NuiMultiButton::SyncSprites() {
    // With two rows, indices 0 and 1 exist; -1 and 2 fall back to empty frames. The error is
    // logged only while the button is visible, so a hidden one may hold a bad index silently.
    const bool exists = m_Index >= 0 && m_Index < std::ssize(m_Rows);
    if (!exists && !hidden()) engine::LogError("The button '{}' has no row {}", id(), m_Index);
    Show(exists ? m_Rows[m_Index] : Frames());
}
