// The formulas between braces in drawings and tables, such as {w/2-4} or {fade(light(c,30),c)}.
//
// Every value is text; arithmetic reads it as a number and the colour functions as #rrggbb or #rrggbbaa.
// docs/art.md lists the functions. A faulty formula throws std::runtime_error.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

using Variables = std::map<std::string, std::string, std::less<>>;

// The gradients and filters that formulas have asked for, to be written into the document's <defs>.
class Definitions {
public:
    // Gives the url() by which attributes refer to the element. Equal elements are kept once.
    std::string Add(std::string_view tag, const std::string& attributes, const std::string& content);
    const std::string& Text() const { return text; }

private:
    std::map<std::string, std::string> urls;
    std::string text;
};

// Replaces every {formula} in `text` by its value.
std::string Interpolate(std::string_view text, const Variables& variables, Definitions& definitions);

std::string CallFunction(std::string_view name, const std::vector<std::string>& arguments,
                         Definitions& definitions);

double ToNumber(std::string_view text);
std::string FromNumber(double number);

}  // namespace assetgen
