/*
 * Sets a text control's looks and stores its text. Both ask for a sync, except that a text equal
 * to the stored one changes nothing.
 */
#include "toolkit/controls/nui_text_base.h"

#include "engine/log.h"
#include "toolkit/drawing/nui_control_renderer.h"

void NuiTextBase::Style(Vec2 scale, Color colour, float depth) {
    if (!m_Renderer->fontSheet()) engine::LogError("The text '{}' is on a layer without a font", id());
    m_Scale = scale;
    m_Colour = colour;
    m_Depth = depth;
    SyncRequired();
}

bool NuiTextBase::StoreText(std::string_view text) {
    if (m_Text == text) return false;
    m_Text = text;
    SyncRequired();
    return true;
}
