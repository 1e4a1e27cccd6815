// Fills pixels from draw lists with OpenGL ES 2. It needs a current graphics context for all its life.
#pragma once

#include "engine/render/draw_list.h"

namespace engine {

class Renderer {
public:
    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    // Clears the window, and makes `picture` the part of it that stands for the game's screen.
    void Begin(Rect picture, Color background);
    void Draw(const DrawList& list);
    Image ReadPicture() const;

private:
    void Apply(const DrawState& state) const;

    Texture white_;
    Rect picture_;
    unsigned program_ = 0;
    unsigned buffer_ = 0;
};

// Differs for each renderer, and is 0 without one. A texture's upload is good for one value only.
int GraphicsGeneration();

}  // namespace engine
