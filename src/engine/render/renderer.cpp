#include "engine/render/renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>

#include "engine/application.h"

namespace engine {
namespace {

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

enum Attribute : GLuint { kPosition, kUv, kColour };

int generation = 0;
int lastGeneration = 0;

void AttachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint LinkProgram() {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, kVertexShader);
    AttachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kUv, "uv");
    glBindAttribLocation(program, kColour, "colour");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("the graphics driver refused the game's shaders");
    return program;
}

void DescribeAttribute(Attribute attribute, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(DrawVertex),
                          reinterpret_cast<void*>(offset));
}

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

void Scissor(Rect pixels) {
    const int left = RoundToInt(pixels.x), bottom = RoundToInt(pixels.y);
    glScissor(left, bottom, std::max(RoundToInt(pixels.xMax()) - left, 0),
              std::max(RoundToInt(pixels.yMax()) - bottom, 0));
}

}  // namespace

Renderer::Renderer() : white_("white", Image{1, 1, {255, 255, 255, 255}}), program_(LinkProgram()) {
    generation = ++lastGeneration;
    glUseProgram(program_);
    glUniform2f(glGetUniformLocation(program_, "screenSize"), static_cast<float>(screen::Width()),
                static_cast<float>(screen::Height()));
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    DescribeAttribute(kPosition, 3, GL_FLOAT, offsetof(DrawVertex, position));
    DescribeAttribute(kUv, 2, GL_FLOAT, offsetof(DrawVertex, uv));
    DescribeAttribute(kColour, 4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, colour));
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDepthFunc(GL_LEQUAL);
}

Renderer::~Renderer() {
    generation = 0;
    glDeleteBuffers(1, &buffer_);
    glDeleteProgram(program_);
}

void Renderer::Begin(Rect picture, Color background) {
    picture_ = picture;
    glViewport(ToInt(picture.x), ToInt(picture.y), ToInt(picture.width), ToInt(picture.height));
    glDepthMask(GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    Scissor(picture);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::Draw(const DrawList& list) {
    if (list.calls().empty()) return;
    glBufferData(GL_ARRAY_BUFFER, std::ssize(list.vertices()) * sizeof(DrawVertex), list.vertices().data(),
                 GL_STREAM_DRAW);
    for (const DrawCall& call : list.calls()) {
        const GLboolean drawsColour = call.state.blend != Blend::DepthMask;
        Apply(call.state);
        glDepthMask(!drawsColour);
        if (!drawsColour) glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glDrawArrays(GL_TRIANGLES, call.firstVertex, call.vertexCount);
        if (!drawsColour) glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
}

void Renderer::Apply(const DrawState& state) const {
    const float scale = picture_.width / static_cast<float>(screen::Width());
    const Rect& clip = state.clip;
    Scissor(
        {picture_.x + clip.x * scale, picture_.y + clip.y * scale, clip.width * scale, clip.height * scale});
    Switch(GL_BLEND, state.blend == Blend::Alpha);
    Switch(GL_DEPTH_TEST, state.masked);
    (state.texture ? *state.texture : white_).Bind();
}

Image Renderer::ReadPicture() const {
    Image image{ToInt(picture_.width), ToInt(picture_.height)};
    const int rowBytes = image.width * 4;
    image.pixels.resize(static_cast<std::size_t>(rowBytes) * image.height);
    glReadPixels(ToInt(picture_.x), ToInt(picture_.y), image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    for (int y = 0; y < image.height / 2; ++y) {
        const auto row = image.pixels.begin() + y * rowBytes;
        std::swap_ranges(row, row + rowBytes, image.pixels.end() - (y + 1) * rowBytes);
    }
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) image.pixels[alpha] = 255;
    return image;
}

int GraphicsGeneration() {
    return generation;
}

}  // namespace engine
