// The library of drawings: the <symbol> elements of our SVG files, which take parameters and use each other.
//
// A drawing has its origin in its middle. An element whose name starts with a capital draws the symbol of
// that name, with its attributes as parameters. docs/art.md describes the rest.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "assetgen/expression.h"
#include "assetgen/picture.h"

namespace assetgen {

// An XML element, or a run of text when it has no name.
struct Element {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Element> children;
    std::string text;
};

struct Drawings {
    std::map<std::string, Element, std::less<>> symbols;
    Variables palette;

    // Takes the symbols and the palette of one SVG file.
    void Add(const std::string& source);

    // A plain SVG document that shows one drawing in a frame of the given size.
    std::string Document(const std::string& drawing, const Variables& parameters, Size size) const;
};

}  // namespace assetgen
