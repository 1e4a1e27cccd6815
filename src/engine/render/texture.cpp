/*
 * Decodes PNG and JPEG files into RGBA levels and uploads them to OpenGL only when needed.
 * Prefetch decodes on a worker thread; otherwise width, height or Bind does it on first use. Bind
 * uploads again when GraphicsGeneration has changed, reading the file anew because its pixels are
 * dropped after an upload. lastSerial and uploadedBytes have no lock, so textures must be made,
 * bound and destroyed on one thread.
 */
#include "engine/render/texture.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_image.h>

#include <bit>
#include <future>
#include <mutex>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// Nothing is drawn at less than an eighth of its size.
constexpr int kSmallerLevels = 3;
constexpr GLenum kTextureMaxLevel = 0x813D;

int lastSerial = 0;
std::int64_t uploadedBytes = 0;

std::int64_t BytesOf(const std::vector<Image>& levels) {
    std::int64_t bytes = 0;
    for (const Image& image : levels) bytes += std::int64_t{image.width} * image.height * 4;
    return bytes;
}

Image Halve(const Image& source) {
    Image half{std::max(source.width / 2, 1), std::max(source.height / 2, 1)};
    half.pixels.resize(static_cast<std::size_t>(half.width) * half.height * 4);
    // Byte steps to the right and lower neighbours. A side of one pixel has no neighbour, so its
    // step is 0 and the same pixel counts twice.
    const int right = source.width > 1 ? 4 : 0, below = source.height > 1 ? source.width * 4 : 0;
    std::uint8_t* out = half.pixels.data();
    for (int y = 0; y < half.height; ++y) {
        const std::uint8_t* in = source.pixels.data() + static_cast<std::size_t>(y) * 2 * source.width * 4;
        for (int x = 0; x < half.width; ++x, in += 8) {
            // Adding 2 rounds to nearest: 1, 2, 2 and 2 sum to 7, and (7 + 2) / 4 gives 2 rather
            // than 1.
            for (int c = 0; c < 4; ++c)
                *out++ = (in[c] + in[c + right] + in[c + below] + in[c + below + right] + 2) / 4;
        }
    }
    return half;
}

// The picture and, where its sides are powers of two, its mipmaps.
std::vector<Image> WithMipmaps(Image image) {
    // Plain OpenGL ES 2 samples mipmaps only for such sides, and only when the chain is complete
    // down to 1 by 1: 8 by 2 is followed by 4 by 1, 2 by 1 and 1 by 1.
    const bool canHalve =
        std::has_single_bit<unsigned>(image.width) && std::has_single_bit<unsigned>(image.height);
    std::vector<Image> levels;
    levels.push_back(std::move(image));
    while (canHalve && levels.back().width * levels.back().height > 1) levels.push_back(Halve(levels.back()));
    return levels;
}

// Also runs on other threads, which may not log.
std::vector<Image> DecodeFile(const std::string& path) {
    // An empty result stands for failure; Decode logs it on the thread that asks.
    auto image = DecodeImage(ReadBounded(path, Outside::ShippedPicture).content.value_or(""));
    return image ? WithMipmaps(std::move(*image)) : std::vector<Image>();
}

// The decoder of the kind whose header PictureSize read, where SDL_image would guess the kind by rules of its
// own. Only a PNG or a JPEG has a size.
SDL_Surface* DecodeOfItsKind(std::string_view bytes) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = bytes.starts_with("\xFF\xD8") ? IMG_LoadJPG_RW(source) : IMG_LoadPNG_RW(source);
    // The loaders leave the source open, so it is closed here whether or not they succeed.
    SDL_RWclose(source);
    return surface;
}

// Leaves the new texture bound, which Bind relies on after an upload.
GLuint Upload(const std::vector<Image>& levels) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    levels.size() > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Keeps a frame squeezed flat from sampling its neighbours; drivers that do not know the setting ignore
    // it.
    glTexParameteri(GL_TEXTURE_2D, kTextureMaxLevel, kSmallerLevels);
    for (int level = 0; const Image& image : levels) {
        glTexImage2D(GL_TEXTURE_2D, level++, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.pixels.data());
    }
    return name;
}

}  // namespace

std::optional<Image> DecodeImage(std::string_view bytes) {
    static std::once_flag decodersLoaded;
    // Prefetch threads can arrive here together; the others wait until the first has finished.
    std::call_once(decodersLoaded, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
    if (!PictureSize(bytes)) return std::nullopt;
    Surface surface(DecodeOfItsKind(bytes), SDL_FreeSurface);
    // Image wants its bytes in the order R, G, B, A, which RGBA32 means on any machine. A failed
    // conversion leaves null, caught below.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    return Image{
        surface->w, surface->h, {pixels, pixels + static_cast<std::size_t>(surface->pitch) * surface->h}};
}

bool SavePng(const Image& image, const std::string& path) {
    // The surface borrows the image's pixels instead of copying them, and saving only reads them.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

struct Texture::Storage {
    std::string path;
    std::future<std::vector<Image>> decoding;
    // Dropped after the upload when the file can supply them again.
    std::vector<Image> levels;
    // 0 until decoded, then kept when the levels are dropped, so that measuring does not read the
    // file again.
    int width = 0;
    int height = 0;
    GLuint uploaded = 0;
    // The name in uploaded is good only while this equals GraphicsGeneration().
    int generation = 0;
    std::int64_t bytes = 0;

    void Decode() {
        // get() waits for a running prefetch and uses up the future, so a later Decode goes to the
        // file.
        if (levels.empty()) levels = decoding.valid() ? decoding.get() : DecodeFile(path);
        if (levels.empty()) {
            LogError("Cannot read the picture {}", path);
            // One transparent pixel stands in, so that the sizes and Bind still have a level to
            // work with.
            levels.push_back({1, 1, {0, 0, 0, 0}});
        }
        width = levels[0].width;
        height = levels[0].height;
    }
};

Texture::Texture(std::string name, std::string path)
    : Asset(std::move(name)), storage_(std::make_unique<Storage>()), serial_(++lastSerial) {
    storage_->path = std::move(path);
}

// The empty path tells Bind that no file can supply these pixels again, so it keeps them.
Texture::Texture(std::string name, Image image) : Texture(std::move(name), std::string()) {
    storage_->levels = WithMipmaps(std::move(image));
}

Texture::~Texture() {
    uploadedBytes -= storage_->bytes;
    // After a change of renderer the old name may belong to another texture, so it must not be
    // deleted.
    if (storage_->uploaded && storage_->generation == GraphicsGeneration())
        glDeleteTextures(1, &storage_->uploaded);
}

void Texture::Prefetch() const {
    if (storage_->width > 0 || !storage_->levels.empty() || storage_->decoding.valid()) return;
    storage_->decoding = std::async(std::launch::async, DecodeFile, storage_->path);
}

int Texture::width() const {
    if (storage_->width == 0) storage_->Decode();
    return storage_->width;
}

int Texture::height() const {
    if (storage_->height == 0) storage_->Decode();
    return storage_->height;
}

void Texture::Bind() const {
    Storage& storage = *storage_;
    if (storage.generation == GraphicsGeneration()) return glBindTexture(GL_TEXTURE_2D, storage.uploaded);
    storage.Decode();
    storage.uploaded = Upload(storage.levels);
    storage.generation = GraphicsGeneration();
    // Only the difference counts: a first upload of 84 bytes adds 84, and the same picture
    // uploaded for a new renderer adds 0.
    uploadedBytes += BytesOf(storage.levels) - storage.bytes;
    storage.bytes = BytesOf(storage.levels);
    if (!storage.path.empty()) storage.levels.clear();
}

std::int64_t UploadedTextureBytes() {
    return uploadedBytes;
}

}  // namespace engine
