// The bitmap font of the standard UI: a BMFont text descriptor and its one picture.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math.h"
#include "engine/render/texture.h"

namespace engine::ui {

class Font {
public:
    // In pixels of the picture. `offset` leads from the pen, at the top of the line, right and down.
    struct Glyph {
        Rect uvs;
        Vec2 size{0};
        Vec2 offset{0};
        float advance = 0;
    };

    Font(std::string_view descriptor, std::shared_ptr<Texture> picture);

    // The game's font, shared among those who hold it. Without its files it has no glyphs.
    static std::shared_ptr<const Font> Main();

    const Texture* texture() const { return texture_.get(); }
    // A code without a glyph gives the blank.
    const Glyph& glyph(char16_t code) const;

    // Units for each pixel of the picture, and the distance between lines, at a font size.
    float ScaleFor(float fontSize) const { return fontSize / size_; }
    float LineHeight(float fontSize) const { return lineHeight_ * ScaleFor(fontSize); }
    float Width(std::u16string_view line, float fontSize) const;

    // Breaks at line feeds and blanks, and inside a word only when that is wider than a whole line.
    std::vector<std::u16string> Wrap(std::string_view text, float fontSize, float width) const;

private:
    std::shared_ptr<Texture> texture_;
    std::unordered_map<char16_t, Glyph> glyphs_;
    Glyph blank_;
    // The first codes, as glyph() gives them, since every frame's text asks for them one by one.
    std::array<Glyph, 128> ascii_{};
    float size_ = 1;
    float lineHeight_ = 1;
};

}  // namespace engine::ui
