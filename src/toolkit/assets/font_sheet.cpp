#include "toolkit/assets/font_sheet.h"

#include <fmt/core.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/text.h"

namespace {

// The key=value pairs of one line. Reading a key that is absent leaves the field alone; the last of two wins.
class Fields {
public:
    explicit Fields(const std::vector<std::string_view>& tokens) {
        for (const std::string_view token : tokens) {
            const auto pieces = engine::Split(token, '=', engine::Empties::Drop);
            if (pieces.size() == 2) pairs_.emplace_back(pieces[0], pieces[1]);
        }
    }

    template <typename T>
    void Read(std::string_view wanted, T& field) const {
        for (const auto& [key, value] : pairs_) {
            if (key == wanted) field = Parse<T>(key, value);
        }
    }

    void ReadQuoted(std::string_view wanted, std::string& field) const {
        Read(wanted, field);
        field = std::string(engine::Trim(field, "\""));
    }

private:
    template <typename T>
    static T Parse(std::string_view key, std::string_view value) {
        if constexpr (std::is_same_v<T, std::string>) {
            return std::string(value);
        } else if constexpr (std::is_same_v<T, bool>) {
            return Parse<int>(key, value) != 0;
        } else {
            const std::optional<int> number = engine::ParseInt(value);
            if (!number || !std::in_range<T>(*number))
                throw std::runtime_error(fmt::format("{} cannot be {}", key, value));
            return static_cast<T>(*number);
        }
    }

    std::vector<std::pair<std::string_view, std::string_view>> pairs_;
};

void ReadInfo(const Fields& fields, FontSheet::Info& info) {
    fields.ReadQuoted("face", info.face);
    fields.Read("size", info.size);
    fields.Read("bold", info.bold);
    fields.Read("italic", info.italic);
    fields.ReadQuoted("charset", info.charset);
    fields.Read("unicode", info.unicode);
    fields.Read("stretchH", info.stretchH);
    fields.Read("smooth", info.smooth);
    fields.Read("aa", info.aa);
    fields.Read("padding", info.padding);
    fields.Read("spacing", info.spacing);
    fields.Read("outline", info.outline);
}

void ReadCommon(const Fields& fields, FontSheet::Common& common) {
    fields.Read("lineHeight", common.lineHeight);
    fields.Read("base", common.baseValue);
    fields.Read("scaleW", common.scaleW);
    fields.Read("scaleH", common.scaleH);
    fields.Read("pages", common.pages);
    fields.Read("packed", common.packed);
    fields.Read("alphaChnl", common.alphaChnl);
    fields.Read("redChnl", common.redChnl);
    fields.Read("greenChnl", common.greenChnl);
    fields.Read("blueChnl", common.blueChnl);
}

void ReadPage(const Fields& fields, FontSheet::Page& page) {
    fields.Read("id", page.id);
    fields.ReadQuoted("file", page.file);
}

FontSheet::Char ReadChar(const Fields& fields, Vec2 sheetSize) {
    FontSheet::Char glyph;
    fields.Read("id", glyph.id);
    fields.Read("x", glyph.x);
    fields.Read("y", glyph.y);
    fields.Read("width", glyph.width);
    fields.Read("height", glyph.height);
    fields.Read("xoffset", glyph.xoffset);
    fields.Read("yoffset", glyph.yoffset);
    fields.Read("xadvance", glyph.xadvance);
    fields.Read("page", glyph.page);
    fields.Read("chnl", glyph.chnl);
    glyph.uvMin = {glyph.x / sheetSize.x, 1 - (glyph.y + glyph.height) / sheetSize.y};
    glyph.uvMax = {(glyph.x + glyph.width) / sheetSize.x, 1 - glyph.y / sheetSize.y};
    return glyph;
}

}  // namespace

FontSheet::FontSheet(std::string_view descriptor) {
    for (const std::string_view line : engine::SplitLines(descriptor)) {
        const auto tokens = engine::Split(line, ' ', engine::Empties::Drop);
        if (tokens.empty()) continue;
        const std::string_view kind = tokens.front();
        if (kind == "info") ReadInfo(Fields(tokens), m_Info);
        if (kind == "common") ReadCommon(Fields(tokens), m_Common);
        if (kind == "page") ReadPage(Fields(tokens), m_Page);
        if (kind == "char") AddChar(ReadChar(Fields(tokens), {width(), height()}));
    }
}

void FontSheet::AddChar(Char glyph) {
    std::unique_ptr<CharArray>& block = m_Chars[glyph.id / kBlockSize];
    if (!block) block = std::make_unique<CharArray>();
    block->chars[glyph.id % kBlockSize] = glyph;
    if (!m_DefaultChar) m_DefaultChar = glyph;
}

std::string FontSheet::Info::ToString() const {
    using engine::BoolText;
    return fmt::format(
        "[FontSheet.Info] face={0}, size={1}, bold={2}, italic={3}, charset={4}, unicode={5}, stretchH={6}, "
        "smooth={7}, aa={8}, padding={9}, spacing={10}, outline={11}",
        face, size, BoolText(bold), BoolText(italic), charset, BoolText(unicode), stretchH, BoolText(smooth),
        aa, padding, spacing, outline);
}

std::string FontSheet::Common::ToString() const {
    return fmt::format(
        "[FontSheet.Common] lineHeight={0}, baseValue={1}, scaleW={2}, scaleH={3}, pages={4}, packed={5}, "
        "alphaChnl={6}, redChnl={7}, greenChnl={8}, blueChnl={9}",
        lineHeight, baseValue, scaleW, scaleH, pages, packed, alphaChnl, redChnl, greenChnl, blueChnl);
}

std::string FontSheet::Page::ToString() const {
    return fmt::format("[FontSheet.Page] id={0}, file={1}", id, file);
}

std::string FontSheet::Char::ToString() const {
    return fmt::format(
        "[FontSheet.Char] id={0}, x={1}, y={2}, width={3}, height={4}, xoffset={5}, yoffset={6}, "
        "xadvance={7}, "
        "page={8}, chnl={9}, uvMin={10}, uvMax={11}",
        id, x, y, width, height, xoffset, yoffset, xadvance, page, chnl, Nui::ToString(uvMin),
        Nui::ToString(uvMax));
}
