// The named frames of one texture, read from a JSON description in the hash layout. Frames are packed without
// rotation. An atlas never changes once it is built.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "toolkit/geometry.h"

class TextureAtlas {
public:
    struct SubTexture {
        std::string name;
        bool rotated = false;
        bool trimmed = false;
        // In atlas pixels, with y downward.
        Rect frame;
        Rect spriteSourceSize;
        Vec2 sourceSize{0};
        Vec2 uvMin{0};
        Vec2 uvMax{0};

        Vec2 size() const { return {frame.width, frame.height}; }
        std::string ToString() const;
    };

    // Throws a std::exception for an invalid description.
    explicit TextureAtlas(std::string_view json);
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    // Null when there is no such frame. Names are case-sensitive; indexes follow the description's order.
    const SubTexture* GetSubTexture(std::string_view name) const;
    const SubTexture* GetSubTexture(int index) const;
    int GetNumSubTextures() const { return static_cast<int>(m_SubTextures.size()); }

    const std::vector<SubTexture>& subTextures() const { return m_SubTextures; }
    int width() const { return m_Width; }
    int height() const { return m_Height; }
    std::string ToString() const;

private:
    std::vector<SubTexture> m_SubTextures;
    std::unordered_map<std::string_view, const SubTexture*> m_ByName;
    int m_Width = 0;
    int m_Height = 0;
};
