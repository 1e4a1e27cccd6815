/*
 * Copies a named frame's UV corners and size out of a layer's atlas.
 */
#include "toolkit/controls/frame.h"

#include "toolkit/drawing/nui_control_renderer.h"

namespace Nui {

Frame Frame::Find(const NuiControlRenderer& layer, std::string_view name) {
    const TextureAtlas::SubTexture& found = layer.Frame(name);
    return {found.uvMin, found.uvMax, found.size()};
}

Frame Frame::FindScaled(const NuiControlRenderer& layer, std::string_view name) {
    Frame frame = Find(layer, name);
    // Only the size is halved, not the UVs: 64 by 32 becomes 32 by 16.
    if (layer.compoundTexture && layer.compoundTexture->x2()) frame.m_Size *= 0.5f;
    return frame;
}

}  // namespace Nui
