// The glyphs of a bitmap font on one texture, read from a descriptor in the BMFont text format. Kerning is
// ignored. A sheet never changes once it is built.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/geometry.h"

class FontSheet {
public:
    struct Info {
        std::string face;
        int size = 0;
        bool bold = false;
        bool italic = false;
        std::string charset;
        bool unicode = false;
        int stretchH = 0;
        bool smooth = false;
        int aa = 0;
        std::string padding;
        std::string spacing;
        int outline = 0;

        std::string ToString() const;
    };

    struct Common {
        int lineHeight = 0;
        int baseValue = 0;
        int scaleW = 0;
        int scaleH = 0;
        int pages = 0;
        int packed = 0;
        int alphaChnl = 0;
        int redChnl = 0;
        int greenChnl = 0;
        int blueChnl = 0;

        std::string ToString() const;
    };

    struct Page {
        int id = 0;
        std::string file;

        std::string ToString() const;
    };

    // In font pixels. The offsets lead from the pen, at the top of the line, to the glyph's top-left corner.
    struct Char {
        std::uint16_t id = 0;
        std::int16_t x = 0;
        std::int16_t y = 0;
        std::int16_t width = 0;
        std::int16_t height = 0;
        std::int16_t xoffset = 0;
        std::int16_t yoffset = 0;
        std::int16_t xadvance = 0;
        std::uint8_t page = 0;
        std::uint8_t chnl = 0;
        Vec2 uvMin{0};
        Vec2 uvMax{0};

        std::string ToString() const;
    };

    // Throws a std::exception when a number does not parse or does not fit its field.
    explicit FontSheet(std::string_view descriptor);

    // A code without a glyph answers the space; null only in a font that lacks that too.
    const Char* GetChar(char16_t code) const {
        const Char* glyph = Find(code);
        return glyph ? glyph : Find(u' ');
    }

    const Info& info() const { return m_Info; }
    const Common& common() const { return m_Common; }
    const Page& page() const { return m_Page; }
    // The first glyph of the descriptor.
    const std::optional<Char>& defaultChar() const { return m_DefaultChar; }
    int width() const { return m_Common.scaleW; }
    int height() const { return m_Common.scaleH; }

private:
    static constexpr int kBlockSize = 256;

    struct CharArray {
        std::array<std::optional<Char>, kBlockSize> chars;
    };

    const Char* Find(char16_t code) const {
        const CharArray* block = m_Chars[code / kBlockSize].get();
        return block && block->chars[code % kBlockSize] ? &*block->chars[code % kBlockSize] : nullptr;
    }
    void AddChar(Char glyph);

    Info m_Info;
    Common m_Common;
    Page m_Page;
    std::optional<Char> m_DefaultChar;
    std::array<std::unique_ptr<CharArray>, kBlockSize> m_Chars;
};
