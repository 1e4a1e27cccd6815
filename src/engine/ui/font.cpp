/*
 * Parses a BMFont text descriptor into glyphs, then measures and wraps text with them. The
 * constructor does the parsing and fills a blank glyph and a quick array for the low codes, so
 * later lookups change nothing. Wrap relies on Width, which sums advances in picture pixels and
 * scales the sum once.
 */
#include "engine/ui/font.h"

#include <algorithm>

#include "engine/resources.h"
#include "engine/text.h"

namespace engine::ui {
namespace {

constexpr const char* kMainFont = "fonts/main";

// The '=' after the key keeps "x" from matching "xoffset=3". A key that is absent or has no
// readable number counts as 0.
float Number(const std::vector<std::string_view>& tokens, std::string_view key) {
    for (const std::string_view token : tokens) {
        if (token.starts_with(key) && token.substr(key.size()).starts_with('=')) {
            return static_cast<float>(ParseInt(token.substr(key.size() + 1)).value_or(0));
        }
    }
    return 0;
}

Font::Glyph ReadGlyph(const std::vector<std::string_view>& tokens, Vec2 sheet) {
    const Vec2 size(Number(tokens, "width"), Number(tokens, "height"));
    // The descriptor counts y down from the top, the uvs up from the bottom: on a sheet 256 high,
    // y=10 and height=20 give 256 - 10 - 20 = 226.
    const Vec2 bottomLeft(Number(tokens, "x"), sheet.y - Number(tokens, "y") - size.y);
    return {.uvs = {bottomLeft.x / sheet.x, bottomLeft.y / sheet.y, size.x / sheet.x, size.y / sheet.y},
            .size = size,
            .offset = {Number(tokens, "xoffset"), Number(tokens, "yoffset")},
            .advance = Number(tokens, "xadvance")};
}

}  // namespace

Font::Font(std::string_view descriptor, std::shared_ptr<Texture> picture) : texture_(std::move(picture)) {
    Vec2 sheet(1);
    for (const std::string_view line : SplitLines(descriptor)) {
        const auto tokens = Split(line, ' ', Empties::Drop);
        if (tokens.empty()) continue;
        if (tokens[0] == "info") {
            // A descriptor's size can be negative, and ScaleFor divides by it, hence the absolute
            // value and the floor of 1.
            size_ = std::max(1.f, std::abs(Number(tokens, "size")));
        } else if (tokens[0] == "common") {
            lineHeight_ = Number(tokens, "lineHeight");
            sheet = {Number(tokens, "scaleW"), Number(tokens, "scaleH")};
        } else if (tokens[0] == "char") {
            // The uvs are divided by the sheet's size, so "common" has to come before the "char"
            // lines.
            glyphs_[static_cast<char16_t>(ToInt(Number(tokens, "id")))] = ReadGlyph(tokens, sheet);
        }
    }
    const auto found = [this](char16_t code) {
        const auto glyph = glyphs_.find(code);
        return glyph == glyphs_.end() ? blank_ : glyph->second;
    };
    // Set before the array is filled, because found() falls back to it.
    blank_ = found(u' ');
    for (std::size_t code = 0; code < ascii_.size(); ++code)
        ascii_[code] = found(static_cast<char16_t>(code));
}

std::shared_ptr<const Font> Font::Main() {
    static std::weak_ptr<const Font> shared;
    auto font = shared.lock();
    if (!font) {
        const auto descriptor = resources::LoadText(kMainFont);
        font = std::make_shared<Font>(descriptor ? descriptor->text : "", resources::LoadTexture(kMainFont));
        shared = font;
    }
    return font;
}

const Font::Glyph& Font::glyph(char16_t code) const {
    if (code < ascii_.size()) return ascii_[code];
    const auto found = glyphs_.find(code);
    return found == glyphs_.end() ? blank_ : found->second;
}

float Font::Width(std::u16string_view line, float fontSize) const {
    float width = 0;
    for (const char16_t code : line) width += glyph(code).advance;
    return width * ScaleFor(fontSize);
}

std::vector<std::u16string> Font::Wrap(std::string_view text, float fontSize, float width) const {
    std::vector<std::u16string> lines(1);
    for (const char16_t code : ToUtf16(text)) {
        if (code == u'\n') {
            lines.emplace_back();
            continue;
        }
        std::u16string& line = lines.back();
        line += code;
        // A blank may hang over the edge. A lone character stays however wide it is, or moving it
        // on would leave an empty line behind.
        if (code == u' ' || line.size() == 1 || Width(line, fontSize) <= width) continue;

        const std::size_t blank = line.rfind(u' ');
        const bool hasBlank = blank != std::u16string::npos;
        // With room for four equal characters, "ab cd" overflows at 'd': the line keeps "ab", the
        // blank is dropped and "cd" starts the next line. "abcde" has no blank, so just 'e' moves
        // on.
        std::u16string rest = line.substr(hasBlank ? blank + 1 : line.size() - 1);
        line.resize(hasBlank ? blank : line.size() - 1);
        // Comes after the resize, since growing the vector can leave `line` dangling.
        lines.push_back(std::move(rest));
    }
    return lines;
}

}  // namespace engine::ui
