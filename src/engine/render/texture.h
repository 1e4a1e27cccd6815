// A picture to draw with. Texture coordinates run from 0 to 1 with v pointing up.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources.h"

namespace engine {

// RGBA bytes with straight alpha, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

struct PictureSides {
    int width = 0;
    int height = 0;
};
// The sides that the decoder would find in a PNG or JPEG, read from its header without decoding anything;
// none for anything else, for a header that the decoder would refuse or that does not open a PNG, and for a
// side that is not between 1 and 8192 pixels.
std::optional<PictureSides> PictureSize(std::string_view bytes);

// Reads PNG and JPEG. None for anything else, and for a picture over 8192 pixels on a side.
std::optional<Image> DecodeImage(std::string_view bytes);
bool SavePng(const Image& image, const std::string& path);

class Texture : public Asset {
public:
    // The file is decoded when the texture is first drawn or measured.
    Texture(std::string name, std::string path);
    Texture(std::string name, Image image);
    ~Texture() override;

    // Starts decoding on another thread, so that the first drawing does not wait.
    void Prefetch() const;

    int width() const;
    int height() const;

    // Tells textures apart even when one reuses the address of another.
    int serial() const { return serial_; }
    // Makes this the current texture of the graphics context, uploading it the first time.
    void Bind() const;

private:
    struct Storage;
    std::unique_ptr<Storage> storage_;
    int serial_ = 0;
};

// What the textures uploaded so far and not yet destroyed take on the graphics card, mipmaps included.
std::int64_t UploadedTextureBytes();

}  // namespace engine
