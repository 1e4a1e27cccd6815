// The window of squares: their sprites, and what loads, shows, places and colours them.
//
// Nobody colours a square directly. They leave a request in its colstate, which is applied once a frame.
#pragma once

#include <array>

#include "data/packs.h"
#include "play/squares/geometry.h"
#include "toolkit/drawing/vk_sprite.h"

namespace Grid {

enum class ColourRequest { None, Plain, Selected, OwnColour, SelectedSolved, Themed };

struct gridTile {
    // The answer's letter or kBlock; in a cryptogram's number rows, the code number.
    char16_t letter = 0;
    VkSprite* numbersprite = nullptr;
    VkSprite* numbersprite2 = nullptr;
    VkSprite* textsprite = nullptr;
    VkSprite* textback = nullptr;
    VkSprite* squareoutline = nullptr;
    Color col;
    ColourRequest colstate = ColourRequest::None;
    // The unscaled size of the glyph on show.
    float charwidth = 0;
    float charheight = 0;

    bool isBlock() const { return letter == kBlock; }
    void ShowGlyph(char16_t character, float scale = 1);
    // Switches the letter and its back, and the outline where the style has one.
    void SetShown(bool shown);
};

struct Squares {
    std::array<gridTile, kMaxSquares> tile{};

    // The pitch of a 13-square window, the top-left square's place, and the letters' scale.
    float m_xStep = 0;
    float m_yStep = 0;
    float m_gridXco = 0;
    float m_gridYco = 0;
    float m_gridScale = 0;
    float yAdjBodge = 34;
    // The last layout was made between the two views, so one more is due.
    bool lastviewmodenotone = false;
};

void SetGlyph(VkSprite* sprite, char16_t character, float scale = 1);
// The parent of every square sprite and map icon.
engine::Node& SquareContainer();

void CreateSquares();
// Fills the window from the current section. It sets letters and glyphs, nothing else.
void getGridLetters();

// Switches the squares of the active kind on or off. In seven words it fills the panel instead.
void SetgridContainerHiddenRecursive(bool hidden);
void wordslideswitchonoffsideletters();

// Places the squares. It does nothing once the puzzle view has settled.
void ProcessLetterSprites();
void AnimateGridLetters();
float getletteranimscale(float timer);

// Applies the colour requests, and the marks of given and wrong letters.
void UpdateMeshForGridText();

}  // namespace Grid
