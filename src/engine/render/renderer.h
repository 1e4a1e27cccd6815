// Fills pixels from draw lists with OpenGL ES 2. It needs a current graphics context for all its life. The
// picture is kept on a canvas of its own, so that a frame need only draw again where it changed; End puts the
// canvas in the window.
#pragma once

#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

class Renderer {
public:
    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    // Starts a frame in a window of `windowSize` pixels, of which `picture` stands for the game's screen.
    // Where it can, it clears and draws again only the part of the screen within `changed` (in screen
    // pixels), and keeps the rest of the last picture.
    void Begin(Vec2 windowSize, Rect picture, Color background, const Rect& changed);
    void Draw(const DrawList& list);
    // Shows the frame in the window.
    void End();
    Image ReadPicture() const;

private:
    // Left, bottom, right and top, in window pixels.
    struct Box {
        int left = 0, bottom = 0, right = 0, top = 0;
    };

    void Apply(const DrawState& state) const;
    void KeepTrianglesInRedrawnPart(const DrawList& list);
    Box ToWindow(const Rect& screenPixels) const;
    void Scissor(Box box) const;
    void MakeCanvas(int width, int height);
    void DeleteCanvas();

    Texture white_;
    Rect picture_;
    Box redrawn_;
    // Whether this frame is drawn straight into the window, and whether it is drawn whole.
    bool direct_ = true;
    bool whole_ = true;
    std::vector<DrawVertex> keptVertices_;
    std::vector<DrawCall> keptCalls_;
    unsigned program_ = 0;
    unsigned buffer_ = 0;
    // Where the picture is drawn, or 0 where the driver cannot draw into a texture.
    unsigned canvas_ = 0;
    unsigned canvasPicture_ = 0;
    unsigned canvasDepth_ = 0;
    int canvasWidth_ = 0;
    int canvasHeight_ = 0;
    bool canvasFailed_ = false;
    // Whether the canvas misses a frame that was drawn straight into the window.
    bool canvasStale_ = true;
};

// Differs for each renderer, and is 0 without one. A texture's upload is good for one value only.
int GraphicsGeneration();

}  // namespace engine
