// A text split at line feeds into a column of NuiText children; empty lines are dropped. Its position is the
// top of the first line. The horizontal anchor places the block, the alignment the lines within it.
#pragma once

#include "toolkit/controls/nui_text.h"

class NuiMultilineText : public NuiTextBase {
public:
    static NuiMultilineText* Create(std::string_view id, NuiControlRenderer* layer, std::string_view text,
                                    Vec2 localPosition, Vec2 scale, Color colour, float depth);
    static NuiMultilineText* Create(std::string_view id, NuiControlRenderer* layer, std::string_view text,
                                    Vec2 localPosition, float scale, Color colour, float depth);

    virtual const std::string& text() const { return m_Text; }
    virtual void SetText(std::string_view text);

    Nui::Alignment alignment() const { return m_Alignment; }
    void SetAlignment(Nui::Alignment alignment) { Change(m_Alignment, alignment); }
    // A factor on the font's line height.
    float lineSpacingScale() const { return m_LineSpacingScale; }
    void SetLineSpacingScale(float factor) { Change(m_LineSpacingScale, factor); }
    float characterSpacing() const { return m_CharacterSpacing; }
    void SetCharacterSpacing(float spacing) { Change(m_CharacterSpacing, spacing); }

    // Both as of the last Sync. The width is that of the widest line.
    int numLines() const { return m_NumLines; }
    float Width() const;

protected:
    std::string_view typeName() const override { return "NuiMultilineText"; }
    void Sync() override;

private:
    void DistributeLines();
    void LayOutLines(const FontSheet& font);
    float LineWidth(const NuiText& line) const;

    std::vector<NuiText*> m_TextControls;
    int m_NumLines = 0;
    bool m_TextChanged = false;
    Nui::Alignment m_Alignment = Nui::Alignment::Centered;
    float m_LineSpacingScale = 1;
    float m_CharacterSpacing = 0;
};
