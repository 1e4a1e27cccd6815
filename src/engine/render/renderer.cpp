/*
 * Draws a DrawList with OpenGL ES 2 and repaints only the changed part of the screen where that
 * pays. Begin picks the target: a canvas that keeps the last picture for a small change, or the
 * window itself for a large one. It also sets the box that every later scissor stays within, so
 * Draw has to come after it. End then copies the canvas into the window if it was the target. One
 * vertex buffer, bound in the constructor, serves all of this, and each upload replaces its
 * contents.
 */
#include "engine/render/renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "engine/application.h"

namespace engine {
namespace {

// Pixels become clip coordinates: on a screen 800 wide, x = 200 gives 200 / 800 * 2 - 1 = -0.5.
// The clamp keeps triangles with a z beyond 256 from being clipped away: z = 512 lands at 0.99.
// Flipping v makes uv.y = 1 read the first row of the texture.
constexpr const char* kVertexShader = R"(
    uniform vec2 screenSize;
    attribute vec3 position;
    attribute vec2 uv;
    attribute vec4 colour;
    varying vec2 texel;
    varying vec4 tint;
    void main() {
        gl_Position = vec4(position.xy / screenSize * 2.0 - 1.0, clamp(position.z / 256.0, -1.0, 0.99), 1.0);
        texel = vec2(uv.x, 1.0 - uv.y);
        tint = colour;
    })";

// The bias keeps small text crisp: it picks the larger of two mipmaps more often.
constexpr const char* kFragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec2 texel;
    varying vec4 tint;
    void main() {
        gl_FragColor = texture2D(picture, texel, -0.35) * tint;
    })";

// The values serve as attribute locations, so LinkProgram and DescribeAttribute must both use
// them.
enum Attribute : GLuint { kPosition, kUv, kColour };

// Zero before the first renderer and after one is destroyed. Each new renderer takes the next
// number, so a number remembered from an earlier one does not match.
int generation = 0;
int lastGeneration = 0;

void AttachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader for deletion; it lives on while the program holds it.
    glDeleteShader(shader);
}

GLuint LinkProgram() {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, kVertexShader);
    AttachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
    // Locations take effect at linking, so they are bound before it.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kUv, "uv");
    glBindAttribLocation(program, kColour, "colour");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A shader that did not compile is noticed here too, because the program cannot link with it.
    if (!linked) throw std::runtime_error("the graphics driver refused the game's shaders");
    glUseProgram(program);
    // glUniform2f writes to the program in use, so this has to follow glUseProgram.
    glUniform2f(glGetUniformLocation(program, "screenSize"), static_cast<float>(screen::Width()),
                static_cast<float>(screen::Height()));
    return program;
}

void DescribeAttribute(Attribute attribute, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Colour bytes are normalised, so that 255 reads as 1.0 in the shader. The offset counts from
    // the start of the buffer bound at this moment, so buffer_ must be bound first.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(DrawVertex),
                          reinterpret_cast<void*>(offset));
}

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

}  // namespace

Renderer::Renderer() : white_("white", Image{1, 1, {255, 255, 255, 255}}), program_(LinkProgram()) {
    generation = ++lastGeneration;
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    DescribeAttribute(kPosition, 3, GL_FLOAT, offsetof(DrawVertex, position));
    DescribeAttribute(kUv, 2, GL_FLOAT, offsetof(DrawVertex, uv));
    DescribeAttribute(kColour, 4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, colour));
    // The second pair of factors leaves the target's alpha as it was, so translucent triangles do
    // not make the picture itself translucent.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    // A triangle at the same z as a mask still shows; only a larger z is hidden.
    glDepthFunc(GL_LEQUAL);
}

Renderer::~Renderer() {
    generation = 0;
    DeleteCanvas();
    glDeleteBuffers(1, &buffer_);
    glDeleteProgram(program_);
}

void Renderer::MakeCanvas(int width, int height) {
    DeleteCanvas();
    canvasWidth_ = width;
    canvasHeight_ = height;
    glGenTextures(1, &canvasPicture_);
    glBindTexture(GL_TEXTURE_2D, canvasPicture_);
    // OpenGL ES 2 by itself samples a texture whose sides are not powers of two only with clamped
    // edges and without mipmaps, and a window can have such sides.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenRenderbuffers(1, &canvasDepth_);
    glBindRenderbuffer(GL_RENDERBUFFER, canvasDepth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width, height);
    glGenFramebuffers(1, &canvas_);
    glBindFramebuffer(GL_FRAMEBUFFER, canvas_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, canvasPicture_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, canvasDepth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // Then every frame is drawn whole, straight into the window.
        DeleteCanvas();
        // Begin makes no further canvas once this is set, not even when the window changes size.
        canvasFailed_ = true;
    }
}

void Renderer::DeleteCanvas() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (canvas_) glDeleteFramebuffers(1, &canvas_);
    if (canvasDepth_) glDeleteRenderbuffers(1, &canvasDepth_);
    if (canvasPicture_) glDeleteTextures(1, &canvasPicture_);
    // Begin takes a zero canvas_ as the sign to draw straight into the window, and zeroed names
    // are not deleted twice.
    canvas_ = canvasDepth_ = canvasPicture_ = 0;
}

// Maps screen pixels to window pixels, cut to the picture. With a picture 1600 wide at x = 100 and
// a screen 800 wide, the scale is 2 and screen x = 50 lands at 200.
Renderer::Box Renderer::ToWindow(const Rect& screenPixels) const {
    const float scale = picture_.width / static_cast<float>(screen::Width());
    const auto clamp = [](float value, float low, float high) { return std::clamp(value, low, high); };
    const float left = clamp(picture_.x + screenPixels.x * scale, picture_.x, picture_.xMax());
    const float bottom = clamp(picture_.y + screenPixels.y * scale, picture_.y, picture_.yMax());
    const float right = clamp(picture_.x + screenPixels.xMax() * scale, picture_.x, picture_.xMax());
    const float top = clamp(picture_.y + screenPixels.yMax() * scale, picture_.y, picture_.yMax());
    return {RoundToInt(left), RoundToInt(bottom), RoundToInt(right), RoundToInt(top)};
}

void Renderer::Scissor(Box box) const {
    box = {std::max(box.left, redrawn_.left), std::max(box.bottom, redrawn_.bottom),
           std::min(box.right, redrawn_.right), std::min(box.top, redrawn_.top)};
    // Boxes that do not meet give a size of zero. OpenGL refuses a negative size and would keep
    // the previous scissor.
    glScissor(box.left, box.bottom, std::max(box.right - box.left, 0), std::max(box.top - box.bottom, 0));
}

void Renderer::Begin(Vec2 windowSize, Rect picture, Color background, const Rect& changed) {
    const int width = ToInt(windowSize.x), height = ToInt(windowSize.y);
    // The canvas still holds the picture at its old place or size, so it cannot be patched.
    if (picture != picture_) canvasStale_ = true;
    if (!canvasFailed_ && (width != canvasWidth_ || height != canvasHeight_)) {
        MakeCanvas(width, height);
        canvasStale_ = true;
    }
    // ToWindow reads picture_, and the part below is cut to the full redrawn_, so both are set
    // before they are used.
    picture_ = picture;
    redrawn_ = {RoundToInt(picture.x), RoundToInt(picture.y), RoundToInt(picture.xMax()),
                RoundToInt(picture.yMax())};
    // One pixel more on each side, for the rounding of the triangles' edges.
    const Box box = ToWindow(changed);
    const Box part{std::max(box.left - 1, redrawn_.left), std::max(box.bottom - 1, redrawn_.bottom),
                   std::min(box.right + 1, redrawn_.right), std::min(box.top + 1, redrawn_.top)};
    const auto area = [](Box box) {
        return std::int64_t{std::max(box.right - box.left, 0)} * std::max(box.top - box.bottom, 0);
    };
    // Copying the canvas into the window costs about as much as drawing a few layers of the whole screen,
    // so a frame that changes much of the screen is drawn whole, straight into the window.
    direct_ = canvas_ == 0 || area(part) > area(redrawn_) / 2;
    // Only a canvas that is up to date can be patched; anything else is painted from nothing.
    whole_ = direct_ || canvasStale_;
    // After a large change goes to the window, the canvas lags behind. The next small change then
    // redraws the canvas whole, and the one after that repaints only its own part.
    canvasStale_ = direct_;
    if (!whole_) redrawn_ = part;

    glBindFramebuffer(GL_FRAMEBUFFER, direct_ ? 0 : canvas_);
    glViewport(ToInt(picture.x), ToInt(picture.y), ToInt(picture.width), ToInt(picture.height));
    // glClear obeys the depth mask, which Draw leaves off after a colour call. Without this line
    // the old depth would survive.
    glDepthMask(GL_TRUE);
    if (whole_) {
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        // With the scissor off, this also blackens the window around the picture. The clear below
        // then fills the picture alone with the background.
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    glEnable(GL_SCISSOR_TEST);
    Scissor(redrawn_);
    glClearColor(background.r, background.g, background.b, 1);
    // A whole frame has had its depth cleared above. Otherwise only the depth within the redrawn
    // part is reset.
    glClear(GL_COLOR_BUFFER_BIT | (whole_ ? 0 : GL_DEPTH_BUFFER_BIT));
}

void Renderer::End() {
    if (direct_) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The canvas is as large as the window, so the copy covers the borders around the picture too.
    glViewport(0, 0, canvasWidth_, canvasHeight_);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glBindTexture(GL_TEXTURE_2D, canvasPicture_);
    // The whole window, texel for pixel.
    const float right = static_cast<float>(screen::Width()), top = static_cast<float>(screen::Height());
    // Corners are in screen pixels because the shader divides by screenSize. The bottom ones have
    // v = 1, which the shader flips to 0, the bottom row of the canvas.
    const DrawVertex corners[] = {{{0, 0, 0}, {0, 1}, kWhite},       {{0, top, 0}, {0, 0}, kWhite},
                                  {{right, top, 0}, {1, 0}, kWhite}, {{0, 0, 0}, {0, 1}, kWhite},
                                  {{right, top, 0}, {1, 0}, kWhite}, {{right, 0, 0}, {1, 1}, kWhite}};
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    // ReadPicture reads from the bound framebuffer, so the canvas is left bound for it.
    glBindFramebuffer(GL_FRAMEBUFFER, canvas_);
}

// Keeps in keptVertices_ and keptCalls_ only the triangles that reach into the part drawn again, which the
// graphics driver would otherwise have to shade and sort.
void Renderer::KeepTrianglesInRedrawnPart(const DrawList& list) {
    const float scale = picture_.width / static_cast<float>(screen::Width());
    // The inverse of ToWindow, so that the vertices can be compared as they are, in screen pixels.
    const Rect part{(static_cast<float>(redrawn_.left) - picture_.x) / scale,
                    (static_cast<float>(redrawn_.bottom) - picture_.y) / scale,
                    static_cast<float>(redrawn_.right - redrawn_.left) / scale,
                    static_cast<float>(redrawn_.top - redrawn_.bottom) / scale};
    keptVertices_.clear();
    keptCalls_.clear();
    for (const DrawCall& call : list.calls()) {
        // Added before its triangles are known, and taken off again below if none of them reach
        // the part. firstVertex has to be renumbered because keptVertices_ has gaps closed.
        DrawCall& kept = keptCalls_.emplace_back(call);
        kept.firstVertex = static_cast<int>(keptVertices_.size());
        const auto first = list.vertices().begin() + call.firstVertex;
        for (auto corner = first; corner != first + call.vertexCount; corner += 3) {
            const Vec3 a = corner[0].position, b = corner[1].position, c = corner[2].position;
            if (std::max({a.x, b.x, c.x}) < part.x || std::min({a.x, b.x, c.x}) > part.xMax() ||
                std::max({a.y, b.y, c.y}) < part.y || std::min({a.y, b.y, c.y}) > part.yMax())
                continue;
            keptVertices_.insert(keptVertices_.end(), corner, corner + 3);
        }
        kept.vertexCount = static_cast<int>(keptVertices_.size()) - kept.firstVertex;
        if (kept.vertexCount == 0) keptCalls_.pop_back();
    }
}

void Renderer::Draw(const DrawList& list) {
    if (list.calls().empty() || redrawn_.right <= redrawn_.left || redrawn_.top <= redrawn_.bottom) return;
    const std::vector<DrawVertex>* vertices = &list.vertices();
    const std::vector<DrawCall>* calls = &list.calls();
    if (!whole_) {
        KeepTrianglesInRedrawnPart(list);
        if (keptCalls_.empty()) return;
        vertices = &keptVertices_;
        calls = &keptCalls_;
    }
    glBufferData(GL_ARRAY_BUFFER, std::ssize(*vertices) * sizeof(DrawVertex), vertices->data(),
                 GL_STREAM_DRAW);
    for (const DrawCall& call : *calls) {
        const GLboolean drawsColour = call.state.blend != Blend::DepthMask;
        Apply(call.state);
        // Only masks write depth. Colour triangles leave it alone, so among themselves the order
        // of the list decides what lies on top.
        glDepthMask(!drawsColour);
        if (!drawsColour) glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glDrawArrays(GL_TRIANGLES, call.firstVertex, call.vertexCount);
        // Restored at once, since the mask would also stop the next colour clear.
        if (!drawsColour) glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
}

void Renderer::Apply(const DrawState& state) const {
    const float scale = picture_.width / static_cast<float>(screen::Width());
    const Rect& clip = state.clip;
    const float x = picture_.x + clip.x * scale, y = picture_.y + clip.y * scale;
    const int left = RoundToInt(x), bottom = RoundToInt(y);
    // The edges are rounded, not the width. With the picture at 0 and a scale of 1.2, a clip from
    // 2 to 4 runs from 2.4 to 4.8 and becomes 2 to 5.
    Scissor({left, bottom, std::max(RoundToInt(x + clip.width * scale), left),
             std::max(RoundToInt(y + clip.height * scale), bottom)});
    Switch(GL_BLEND, state.blend == Blend::Alpha);
    // OpenGL writes no depth while the depth test is off, so a mask takes effect only when its own
    // state has `masked` set.
    Switch(GL_DEPTH_TEST, state.masked);
    (state.texture ? *state.texture : white_).Bind();
}

Image Renderer::ReadPicture() const {
    Image image{ToInt(picture_.width), ToInt(picture_.height)};
    // Four bytes a pixel keep each row a multiple of four, so glReadPixels adds no padding by
    // default.
    const int rowBytes = image.width * 4;
    image.pixels.resize(static_cast<std::size_t>(rowBytes) * image.height);
    glReadPixels(ToInt(picture_.x), ToInt(picture_.y), image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    // OpenGL gives the bottom row first, so rows trade places to put the top first. Of five rows,
    // the middle one stays.
    for (int y = 0; y < image.height / 2; ++y) {
        const auto row = image.pixels.begin() + y * rowBytes;
        std::swap_ranges(row, row + rowBytes, image.pixels.end() - (y + 1) * rowBytes);
    }
    // Triangles drawn without blending leave their own alpha behind, so the image is made opaque
    // here.
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) image.pixels[alpha] = 255;
    return image;
}

int GraphicsGeneration() {
    return generation;
}

}  // namespace engine
