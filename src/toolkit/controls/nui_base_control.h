// The base of every control. A control sits on a node of its own and is never destroyed before its scene.
//
// Setters only compare, store and mark: the control turns its state into sprites and touch rectangles in one
// Sync, in its next step. A control that is neither marked nor touchable sleeps and costs nothing.
//
// Only position and rotation pass from parent to child. Scale and colour do not, and the three flags only
// through their recursive setters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/event.h"
#include "engine/node.h"
#include "toolkit/geometry.h"
#include "toolkit/nui_component.h"
#include "toolkit/touch/touch_box.h"

class NuiControlRenderer;
class SPRITE;

class NuiBaseControl : public NuiComponent {
public:
    // Ids need not be unique. An empty one becomes the type's name and the instance number.
    const std::string& id() const { return m_Id; }
    int instanceId() const { return m_InstanceId; }
    NuiControlRenderer* controlRenderer() const { return m_Renderer; }
    const std::vector<SPRITE*>& sprites() const { return m_Sprites; }
    const std::vector<TouchBox>& touchBoxes() const { return m_TouchBoxes; }

    NuiBaseControl* parent() const { return m_Parent; }
    const std::vector<NuiBaseControl*>& children() const { return m_Children; }
    // Keeps the local position and rotation.
    virtual void SetParent(NuiBaseControl* parent);
    // Takes the list of children anew from the scene.
    void FindChildren();

    // In world space.
    Vec2 position() const { return Vec2(node().position()); }
    void SetPosition(Vec2 position);
    void SetPosition(float x, float y) { SetPosition({x, y}); }

    Vec2 localPosition() const { return Vec2(node().localPosition()); }
    float localPositionX() const { return node().localPosition().x; }
    float localPositionY() const { return node().localPosition().y; }
    void SetLocalPosition(Vec2 position);
    void SetLocalPosition(float x, float y) { SetLocalPosition({x, y}); }
    void SetLocalPositionX(float x) { SetLocalPosition(x, localPositionY()); }
    void SetLocalPositionY(float y) { SetLocalPosition(localPositionX(), y); }

    // Degrees anticlockwise. Reads back from 0 up to 360.
    float localRotation() const { return node().localAngle(); }
    void SetLocalRotation(float degrees);

    Vec2 size() const { return m_Size; }
    void SetSize(Vec2 size) { Change(m_Size, size); }
    void SetSize(float width, float height) { SetSize({width, height}); }

    // A negative factor mirrors.
    Vec2 scale() const { return m_Scale; }
    void SetScale(Vec2 scale) { Change(m_Scale, scale); }
    void SetScale(float x, float y) { SetScale({x, y}); }
    void SetScale(float both) { SetScale({both, both}); }

    // Buttons ignore this: they have a colour for each state.
    Color colour() const { return m_Colour; }
    void SetColour(Color colour) { Change(m_Colour, colour); }
    void SetAlpha(float alpha) { SetColour(m_Colour.WithAlpha(alpha)); }

    // The sprites' z. It does not order them; it only matters behind a depth mask.
    float depth() const { return m_Depth; }
    void SetDepth(float depth) { Change(m_Depth, depth); }

    // Which point of the control's own quad sits on its position.
    Nui::HorizontalAnchor horizontalAnchor() const { return m_HorizontalAnchor; }
    Nui::VerticalAnchor verticalAnchor() const { return m_VerticalAnchor; }
    Vec2 anchorOffset() const { return m_AnchorOffset; }
    void SetHorizontalAnchor(Nui::HorizontalAnchor anchor) { Change(m_HorizontalAnchor, anchor); }
    void SetVerticalAnchor(Nui::VerticalAnchor anchor) { Change(m_VerticalAnchor, anchor); }
    void SetAnchorOffset(Vec2 offset) { Change(m_AnchorOffset, offset); }

    // Hidden: not drawn, not touchable. Disabled: not touchable. Locked: not touchable, and a button shows
    // it.
    bool hidden() const { return m_Hidden; }
    bool disabled() const { return m_Disabled; }
    bool locked() const { return m_Locked; }
    virtual void SetHidden(bool hidden);
    virtual void SetDisabled(bool disabled);
    virtual void SetLocked(bool locked);
    void SetHiddenRecursive(bool hidden);
    void SetDisabledRecursive(bool disabled);
    void SetLockedRecursive(bool locked);

    // Has a touch rectangle, and is shown, enabled and unlocked.
    bool touchable() const { return !m_TouchBoxes.empty() && !blocked(); }
    // Off, the control looks at the first touch only.
    bool multiTouch() const { return m_MultiTouch; }
    void SetMultiTouch(bool multiTouch) { m_MultiTouch = multiTouch; }

    bool syncRequired() const { return m_SyncRequired; }
    // Hidden descendants are passed over: showing a control marks it anyway.
    void SyncRequired(bool syncChildren = false);
    // Runs a pending Sync now.
    void SyncIfRequired();

    void AddGizmos() { node().Add<NuiGizmos>(); }

    engine::Event<NuiBaseControl&> onHiddenChanged;
    engine::Event<NuiBaseControl&> onDisabledChanged;
    engine::Event<NuiBaseControl&> onLockedChanged;

protected:
    NuiBaseControl() : NuiComponent(engine::StepPhase::Controls) {}

    // Makes a control without a parent.
    template <typename T>
    static T* Create(std::string_view id, NuiControlRenderer* layer, Vec2 localPosition) {
        T& control = CreateNode(id, localPosition).Add<T>();
        control.m_Renderer = layer;
        return &control;
    }

    virtual std::string_view typeName() const = 0;
    // A mark made inside Sync is dropped.
    virtual void Sync() {}
    virtual void SyncTouchBoxes() {}

    void OnCreate() override;
    void Update() override;

    template <typename T>
    void Change(T& field, const T& value) {
        if (Nui::Same(field, value)) return;
        field = value;
        SyncRequired();
    }

    bool blocked() const { return m_Hidden || m_Disabled || m_Locked; }

    // The scaled size, placed around the origin by the anchors.
    Rect AnchoredRect() const;
    // That rectangle in world space: turned with the node, and shifted by the anchor offset.
    Nui::Quad CalculatePositions() const;

    // Gives the control its touch box, which follows the layer's camera through SyncTouchBoxes.
    TouchBox& AddTouchBox();
    // Takes the rectangle in the layer's world coordinates. A blocked control's box is switched off instead.
    void PlaceTouchBox(Rect rect, const Nui::TouchOffset& offset);

    NuiControlRenderer* m_Renderer = nullptr;
    std::vector<SPRITE*> m_Sprites;
    std::vector<TouchBox> m_TouchBoxes;
    Vec2 m_Size{0};
    Vec2 m_Scale{1};
    float m_Depth = 0;
    Color m_Colour = engine::kWhite;

private:
    static engine::Node& CreateNode(std::string_view id, Vec2 localPosition);
    static int nextInstanceId() { return m_NextInstanceId++; }
    void MarkShownDescendants();
    void SwitchOwnDrawer(bool on);
    void RouteTouches();

    static inline int m_NextInstanceId = 1;

    bool m_SyncRequired = false;
    bool m_Hidden = false;
    bool m_Disabled = false;
    bool m_Locked = false;
    bool m_MultiTouch = false;
    std::vector<NuiBaseControl*> m_Children;
    NuiBaseControl* m_Parent = nullptr;
    Nui::HorizontalAnchor m_HorizontalAnchor = Nui::HorizontalAnchor::Centre;
    Nui::VerticalAnchor m_VerticalAnchor = Nui::VerticalAnchor::Centre;
    Vec2 m_AnchorOffset{0};
    int m_InstanceId = 0;
    std::string m_Id;
};
