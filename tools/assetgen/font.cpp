#include "assetgen/font.h"

#include <fmt/core.h>
#include <ft2build.h>
#include <glib.h>
#include FT_FREETYPE_H

#include <cmath>
#include <stdexcept>

#include "assetgen/atlas.h"

namespace assetgen {
namespace {

// In units. The screens' layouts count on capitals 50 high whose middle is 49 below the top of the line.
constexpr double em = 68.4;
constexpr int lineHeight = 96;
constexpr int baseline = 74;
constexpr int spaceAdvance = 16;
constexpr int inkPadding = 2;
constexpr int glyphMargin = 2;
constexpr Size sheetSize{1024, 512};
constexpr int density = 2;

constexpr std::u32string_view beyondAscii = U"£€©°×–—‘’“”…•àâäçèéêëíîïñóôöúûüÉ";
constexpr Pixel clearWhite{255, 255, 255, 0};

class Face {
public:
    explicit Face(const char* file) {
        FT_Library newLibrary = nullptr;
        FT_Face newFace = nullptr;
        const bool failed = FT_Init_FreeType(&newLibrary) || FT_New_Face(newLibrary, file, 0, &newFace);
        library.reset(newLibrary);
        face.reset(newFace);
        if (failed) throw std::runtime_error(fmt::format("cannot read {}", file));
    }

    FT_Face Handle() const { return face.get(); }

    // Valid until the next call.
    const FT_GlyphSlotRec& Render(char32_t code, FT_Int32 flags) const {
        const FT_UInt index = FT_Get_Char_Index(Handle(), code);
        if (index == 0 || FT_Load_Glyph(Handle(), index, flags | FT_LOAD_RENDER)) {
            throw std::runtime_error(fmt::format("the font lacks U+{:04X}", unsigned(code)));
        }
        return *face->glyph;
    }

private:
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Owned<FT_FaceRec, FT_Done_Face> face;
};

struct Glyph {
    char32_t code = 0;
    Picture picture;
    Size size;
    Place offset;
    int advance = 0;
};

int UnitsDown(int pixels) {
    return int(std::floor(double(pixels) / density));
}

Glyph DrawGlyph(const Face& face, char32_t code) {
    // The typeface's own zero has a dot in it, which clogs at the size of the grid's digits.
    const FT_GlyphSlotRec& slot = face.Render(code == U'0' ? U'O' : code, FT_LOAD_NO_HINTING);
    const Size ink{int(slot.bitmap.width), int(slot.bitmap.rows)};
    const Place inkCorner{slot.bitmap_left, baseline * density - slot.bitmap_top};

    Glyph glyph{.code = code};
    glyph.advance =
        code == U' ' ? spaceAdvance : int(std::lround(slot.linearHoriAdvance / 65536.0 / density));
    glyph.offset = {UnitsDown(inkCorner.x) - inkPadding, UnitsDown(inkCorner.y) - inkPadding};
    glyph.size = {UnitsDown(inkCorner.x + ink.w + density - 1) + inkPadding - glyph.offset.x,
                  UnitsDown(inkCorner.y + ink.h + density - 1) + inkPadding - glyph.offset.y};
    glyph.picture = Picture({glyph.size.w * density, glyph.size.h * density}, clearWhite);
    const Place start{inkCorner.x - glyph.offset.x * density, inkCorner.y - glyph.offset.y * density};
    for (int y = 0; y < ink.h; ++y) {
        for (int x = 0; x < ink.w; ++x) {
            glyph.picture.At(start.x + x, start.y + y).a = slot.bitmap.buffer[y * slot.bitmap.pitch + x];
        }
    }
    return glyph;
}

std::vector<Glyph> DrawGlyphs() {
    const Face face(TEXT_FONT);
    FT_Set_Char_Size(face.Handle(), 0, std::lround(em * density * 64), 72, 72);
    std::vector<Glyph> glyphs;
    for (char32_t code = U' '; code <= U'~'; ++code) glyphs.push_back(DrawGlyph(face, code));
    for (const char32_t code : beyondAscii) glyphs.push_back(DrawGlyph(face, code));
    return glyphs;
}

}  // namespace

Sheet BuildFont(const std::string& pictureName) {
    const std::vector<Glyph> glyphs = DrawGlyphs();
    std::vector<Size> sizes;
    for (const Glyph& glyph : glyphs) sizes.push_back(glyph.size);
    const std::vector<Place> places = Pack(sizes, sheetSize, glyphMargin);

    // The sheet is a font converted from the typeface, and its licence keeps the typeface's name for the
    // original: the sheet takes a name of its own.
    Sheet font{
        Picture({sheetSize.w * density, sheetSize.h * density}, clearWhite),
        fmt::format(
            "info face=\"Brimvast Letters\" size={0} bold=1 italic=0 unicode=1 stretchH=100 smooth=1 aa=1 "
            "padding={1},{1},{1},{1} spacing={2},{2} outline=0\n"
            "common lineHeight={3} base={4} scaleW={5} scaleH={6} pages=1 packed=0\n"
            "page id=0 file=\"{7}\"\nchars count={8}\n",
            std::lround(em), inkPadding, 2 * glyphMargin, lineHeight, baseline, sheetSize.w, sheetSize.h,
            pictureName, glyphs.size())};
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& glyph = glyphs[i];
        Stamp(font.picture, glyph.picture, places[i].x * density, places[i].y * density, 0);
        font.description += fmt::format(
            "char id={} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={} page=0 chnl=15\n",
            unsigned(glyph.code), places[i].x, places[i].y, glyph.size.w, glyph.size.h, glyph.offset.x,
            glyph.offset.y, glyph.advance);
    }
    return font;
}

std::string EmojiUri(const std::string& text) {
    const Face face(EMOJI_FONT);
    FT_Select_Size(face.Handle(), 0);
    const FT_Bitmap& bitmap = face.Render(g_utf8_get_char(text.c_str()), FT_LOAD_COLOR).bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) throw std::runtime_error(text + " has no colour picture");
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        bitmap.buffer, CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.rows, bitmap.pitch));
    std::vector<unsigned char> png;
    const auto append = [](void* target, const unsigned char* bytes, unsigned count) {
        auto& all = *static_cast<std::vector<unsigned char>*>(target);
        all.insert(all.end(), bytes, bytes + count);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(surface.get(), append, &png);
    return std::string("data:image/png;base64,") +
           Owned<char, g_free>(g_base64_encode(png.data(), png.size())).get();
}

}  // namespace assetgen
