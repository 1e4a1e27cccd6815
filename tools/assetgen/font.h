// What comes from installed fonts: the game's glyph sheet, and the emoji that drawings use.
#pragma once

#include <string>

namespace assetgen {

struct Sheet;

// White glyphs with their description in the BMFont text format.
Sheet BuildFont(const std::string& pictureName);

// The colour picture of the text's first character, as a data: URI for an <image>.
std::string EmojiUri(const std::string& text);

}  // namespace assetgen
