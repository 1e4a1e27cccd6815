/*
 * Keeps a control's place in the tree, its flags and its transform, and decides when it has work
 * to do. Setters mark the control through SyncRequired, which also wakes it; Update then runs the
 * pending Sync and either routes touches or goes back to sleep. Moving, turning or reparenting
 * marks the shown descendants too, since their world positions change with it.
 */
#include "toolkit/controls/nui_base_control.h"

#include <fmt/core.h>

#include "engine/render/mesh_drawer.h"
#include "toolkit/drawing/nui_control_renderer.h"
#include "toolkit/touch/nui_helper.h"

engine::Node& NuiBaseControl::CreateNode(std::string_view id, Vec2 localPosition) {
    engine::Node& node = engine::Node::Create(std::string(id));
    node.SetLocalPosition({localPosition, 0});
    return node;
}

void NuiBaseControl::OnCreate() {
    m_InstanceId = nextInstanceId();
    if (node().name().empty()) node().SetName(fmt::format("{} [{}]", typeName(), m_InstanceId));
    m_Id = node().name();
}

void NuiBaseControl::SetParent(NuiBaseControl* parent) {
    if (parent == m_Parent) return;
    node().SetParent(parent ? &parent->node() : nullptr, false);
    // The node has moved by now, so the old parent's rescan no longer finds this control. Before
    // the move it would be listed again.
    if (m_Parent) m_Parent->FindChildren();
    if (parent) parent->m_Children.push_back(this);
    m_Parent = parent;
    SyncRequired(true);
}

void NuiBaseControl::FindChildren() {
    m_Children.clear();
    for (const engine::Node* child : node().children()) {
        if (auto* control = child->Get<NuiBaseControl>()) m_Children.push_back(control);
    }
}

void NuiBaseControl::SetPosition(Vec2 newPosition) {
    if (Nui::Same(position(), newPosition)) return;
    node().SetPosition({newPosition, 0});
    SyncRequired(true);
}

void NuiBaseControl::SetLocalPosition(Vec2 newPosition) {
    if (Nui::Same(localPosition(), newPosition)) return;
    node().SetLocalPosition({newPosition, 0});
    SyncRequired(true);
}

void NuiBaseControl::SetLocalRotation(float degrees) {
    const engine::Rotation current = node().localRotation();
    // With x and y both zero the tilt is taken as zero, not read back from the angles. Otherwise
    // the existing tilt is kept and only the turn about z is replaced.
    const bool tilted = current.x != 0 || current.y != 0;
    const Vec2 tilt = tilted ? Vec2(current.angles()) : Vec2(0);
    const engine::Rotation wanted = engine::Rotation::FromAngles({tilt, degrees});
    if (wanted == current) return;
    node().SetLocalRotation(wanted);
    SyncRequired(true);
}

void NuiBaseControl::SetHidden(bool hidden) {
    if (m_Hidden == hidden) return;
    Change(m_Hidden, hidden);
    // Showing switches the mesh on at once, while hiding leaves that to SyncIfRequired, after the
    // Sync.
    if (!hidden) SwitchOwnDrawer(true);
    onHiddenChanged.Raise(*this);
}

void NuiBaseControl::SetDisabled(bool disabled) {
    if (m_Disabled == disabled) return;
    Change(m_Disabled, disabled);
    onDisabledChanged.Raise(*this);
}

void NuiBaseControl::SetLocked(bool locked) {
    if (m_Locked == locked) return;
    Change(m_Locked, locked);
    onLockedChanged.Raise(*this);
}

// Earlier states are not remembered: a child hidden on its own is shown by a later recursive show.
void NuiBaseControl::SetHiddenRecursive(bool hidden) {
    SetHidden(hidden);
    for (NuiBaseControl* child : m_Children) child->SetHiddenRecursive(hidden);
}

void NuiBaseControl::SetDisabledRecursive(bool disabled) {
    SetDisabled(disabled);
    for (NuiBaseControl* child : m_Children) child->SetDisabledRecursive(disabled);
}

void NuiBaseControl::SetLockedRecursive(bool locked) {
    SetLocked(locked);
    for (NuiBaseControl* child : m_Children) child->SetLockedRecursive(locked);
}

// A control's node may carry a mesh of its own, which shows and hides with it.
void NuiBaseControl::SwitchOwnDrawer(bool on) {
    if (node().components().size() == 1) return;
    if (auto* drawer = node().Get<engine::MeshDrawer>()) drawer->SetEnabled(on);
}

void NuiBaseControl::SyncRequired(bool syncChildren) {
    if (!m_SyncRequired) {
        m_SyncRequired = true;
        SetSleeping(false);
    }
    // Done even when this control was already marked, because the earlier mark may have left the
    // children out.
    if (syncChildren) MarkShownDescendants();
}

void NuiBaseControl::MarkShownDescendants() {
    for (NuiBaseControl* child : m_Children) {
        if (!child->m_Hidden) child->SyncRequired();
        // A hidden child is still walked through, since its own children may be shown: hiding does
        // not pass down.
        child->MarkShownDescendants();
    }
}

void NuiBaseControl::SyncIfRequired() {
    if (!m_SyncRequired) return;
    Sync();
    m_SyncRequired = false;
    if (m_Hidden) SwitchOwnDrawer(false);
}

void NuiBaseControl::Update() {
    SyncIfRequired();
    // The Sync above comes first, so touches meet up-to-date boxes. A touchable control stays
    // awake to look at the touches in each step.
    if (touchable()) {
        RouteTouches();
    } else {
        SetSleeping(true);
    }
}

void NuiBaseControl::RouteTouches() {
    const std::span<const CustomTouch> snapshot = CustomInput::touches();
    // The empty case is kept apart because first(1) needs at least one element.
    const auto heeded = m_MultiTouch || snapshot.empty() ? snapshot : snapshot.first(1);
    for (TouchBox& box : m_TouchBoxes) box.Update(heeded, snapshot);
}

Nui::Quad NuiBaseControl::CalculatePositions() const {
    const Vec2 right(node().right());
    const Vec2 up(node().up());
    // The offset is subtracted along the node's own axes: at (100, 50), unturned, an offset of
    // (10, 0) puts the origin at (90, 50).
    const Vec2 origin = position() - right * m_AnchorOffset.x - up * m_AnchorOffset.y;
    Nui::Quad corners = Nui::QuadOf(AnchoredRect());
    for (Vec2& corner : corners) corner = origin + right * corner.x + up * corner.y;
    return corners;
}

Rect NuiBaseControl::AnchoredRect() const {
    // Size 40 at scale 2 gives 80, and a share of 0.5 places it from -40 to 40. A negative scale
    // makes the extent negative, which swaps the sides.
    const Vec2 extent = m_Size * m_Scale;
    return {-extent.x * ShareBefore(m_HorizontalAnchor), -extent.y * ShareBefore(m_VerticalAnchor), extent.x,
            extent.y};
}

TouchBox& NuiBaseControl::AddTouchBox() {
    // The handle is tested before use because the camera's event may outlive the control.
    m_Renderer->renderingCamera()->onPositionChanged.Subscribe([self = engine::Handle(this)](NuiCamera&) {
        if (self) self->SyncTouchBoxes();
    });
    return m_TouchBoxes.emplace_back();
}

void NuiBaseControl::PlaceTouchBox(Rect rect, const Nui::TouchOffset& offset) {
    // Needs an earlier AddTouchBox. While the control is blocked the box keeps its old rectangle.
    TouchBox& box = m_TouchBoxes.front();
    box.SetDisabled(blocked());
    if (!blocked()) box.SetRect(NuiHelper::TransformTouchBoxRect(offset.Grow(rect), *m_Renderer));
}
