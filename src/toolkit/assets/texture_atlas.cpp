#include "toolkit/assets/texture_atlas.h"

#include <fmt/core.h>

#include <limits>
#include <stdexcept>

#include "engine/json.h"
#include "engine/text.h"

namespace {

// The frames are listed in the order the text gives them.
using Json = engine::OrderedJson;

// An absent member reads as empty, or as zero.
const Json& Record(const Json& object, const char* name) {
    static const Json kEmpty = Json::object();
    const auto member = object.find(name);
    return member == object.end() || member->is_null() ? kEmpty : *member;
}

const Json& RequiredRecord(const Json& object, const char* name) {
    const auto member = object.find(name);
    if (member == object.end() || !member->is_object())
        throw std::runtime_error(fmt::format("it has no \"{}\"", name));
    return *member;
}

// An absent member reads as zero; a fraction loses its fractional part.
int Pixels(const Json& record, const char* name) {
    const double value = record.value(name, 0.0);
    if (!(value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()))
        throw std::runtime_error(fmt::format("\"{}\" is out of range", name));
    return static_cast<int>(value);
}

Vec2 ReadWH(const Json& record) {
    return {Pixels(record, "w"), Pixels(record, "h")};
}

Rect ReadXYWH(const Json& record) {
    const Vec2 corner(Pixels(record, "x"), Pixels(record, "y"));
    const Vec2 size = ReadWH(record);
    return {corner.x, corner.y, size.x, size.y};
}

TextureAtlas::SubTexture ReadFrame(const std::string& name, const Json& record, Vec2 atlasSize) {
    const Rect frame = ReadXYWH(Record(record, "frame"));
    return {.name = name,
            .rotated = record.value("rotated", false),
            .trimmed = record.value("trimmed", false),
            .frame = frame,
            .spriteSourceSize = ReadXYWH(Record(record, "spriteSourceSize")),
            .sourceSize = ReadWH(Record(record, "sourceSize")),
            .uvMin = {frame.x / atlasSize.x, 1 - frame.yMax() / atlasSize.y},
            .uvMax = {frame.xMax() / atlasSize.x, 1 - frame.y / atlasSize.y}};
}

}  // namespace

TextureAtlas::TextureAtlas(std::string_view json) {
    const Json description = engine::ParseJson<Json>(json);
    const Json& frames = RequiredRecord(description, "frames");
    const Json& size = Record(RequiredRecord(description, "meta"), "size");
    m_Width = Pixels(size, "w");
    m_Height = Pixels(size, "h");

    m_SubTextures.reserve(frames.size());
    for (const auto& [name, record] : frames.items())
        m_SubTextures.push_back(ReadFrame(name, record, {m_Width, m_Height}));
    for (const SubTexture& frame : m_SubTextures) m_ByName.emplace(frame.name, &frame);
}

const TextureAtlas::SubTexture* TextureAtlas::GetSubTexture(std::string_view name) const {
    const auto found = m_ByName.find(name);
    return found == m_ByName.end() ? nullptr : found->second;
}

const TextureAtlas::SubTexture* TextureAtlas::GetSubTexture(int index) const {
    return index >= 0 && index < GetNumSubTextures() ? &m_SubTextures[index] : nullptr;
}

std::string TextureAtlas::SubTexture::ToString() const {
    return fmt::format(
        "[TextureAtlas.SubTexture name={0}, rotated={1}, trimmed={2}, frame={3}, spriteSourceSize={4}, "
        "sourceSize={5}, uvMin={6}, uvMax={7}]",
        name, engine::BoolText(rotated), engine::BoolText(trimmed), Nui::ToString(frame),
        Nui::ToString(spriteSourceSize), Nui::ToString(sourceSize), Nui::ToString(uvMin),
        Nui::ToString(uvMax));
}

std::string TextureAtlas::ToString() const {
    std::string text = "[TextureAtlas ";
    for (const SubTexture& frame : m_SubTextures) text += " " + frame.ToString();
    return text + "]";
}
