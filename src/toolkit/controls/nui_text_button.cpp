/*
 * Makes a text button from a line of text and up to three state colours, and keeps its touch box
 * around the glyphs shown. The order within a sync counts: the state's colour is set before the
 * sprites are synced, and the touch box is measured from those sprites last.
 */
#include "toolkit/controls/nui_text_button.h"

#include "toolkit/drawing/sprite.h"

NuiTextButton* NuiTextButton::Create(std::string_view id, NuiControlRenderer* layer, Vec2 localPosition,
                                     std::string_view text, Vec2 scale, std::span<const Color> colours,
                                     float depth) {
    auto* button = CreateText<NuiTextButton>(id, layer, text, localPosition, scale, engine::kWhite, depth);
    if (!colours.empty() && colours.size() <= 3) {
        button->SetUpColour(colours[0]);
        // Two colours, A and B, give up A, down B and locked A.
        button->SetDownColour(colours[colours.size() > 1 ? 1 : 0]);
        button->SetLockedColour(colours[colours.size() > 2 ? 2 : 0]);
    }
    button->CreateTouchBoxes();
    return button;
}

NuiTextButton* NuiTextButton::Create(std::string_view id, NuiControlRenderer* layer, Vec2 localPosition,
                                     std::string_view text, float scale, std::span<const Color> colours,
                                     float depth) {
    return Create(id, layer, localPosition, text, Vec2(scale), colours, depth);
}

void NuiTextButton::Sync() {
    if (blocked()) Release();
    if (!hidden()) SetColour(stateColour());
    SyncSprites();
    SyncTouchBoxes();
}

void NuiTextButton::SyncTouchBoxes() {
    if (const std::optional<Rect> bounds = SpriteExtensions::GetShownRect(m_Sprites)) {
        PlaceTouchBox(*bounds, stateTouchOffset());
    } else {
        // Without a shown glyph there are no bounds to touch.
        m_TouchBoxes.front().SetDisabled(true);
    }
}
