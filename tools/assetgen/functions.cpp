// The functions that formulas can call.
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>

#include "assetgen/expression.h"
#include "assetgen/font.h"

namespace assetgen {
namespace {

struct Call {
    const std::vector<std::string>& text;
    Definitions& definitions;

    double operator[](std::size_t index) const { return ToNumber(text[index]); }
};

using Colour = std::array<double, 4>;

Colour ToColour(const std::string& text) {
    const bool isHex = text.find_first_not_of("0123456789abcdef", 1) == std::string::npos;
    if (!text.starts_with('#') || !isHex || (text.size() != 7 && text.size() != 9)) {
        throw std::runtime_error(fmt::format("'{}' is not a colour", text));
    }
    Colour colour{0, 0, 0, 255};
    for (std::size_t i = 0; i < text.size() / 2; ++i)
        colour[i] = std::stoi(text.substr(1 + 2 * i, 2), nullptr, 16);
    return colour;
}

std::string FromColour(const Colour& colour) {
    std::string text = "#";
    for (const double channel : colour)
        text += fmt::format("{:02x}", std::clamp(std::lround(channel), 0L, 255L));
    return text;
}

// Raises each channel to a power. Unlike mixing with white or black, this keeps a colour vivid.
std::string Tone(const std::string& text, double power, double gain, double lift) {
    Colour colour = ToColour(text);
    for (int i = 0; i < 3; ++i)
        colour[i] = std::lerp(255 * gain * std::pow(colour[i] / 255, power), 255, lift);
    return FromColour(colour);
}

std::string Mix(const Call& call) {
    Colour colour = ToColour(call.text[0]);
    const Colour other = ToColour(call.text[1]);
    for (int i = 0; i < 4; ++i) colour[i] = std::lerp(colour[i], other[i], call[2] / 100);
    return FromColour(colour);
}

std::string Alpha(const Call& call) {
    Colour colour = ToColour(call.text[0]);
    colour[3] = call[1] * 2.55;
    return FromColour(colour);
}

// The colours are spread evenly, except that a number after one puts it at that per cent.
std::string Gradient(const Call& call, std::string_view tag, const std::string& geometry) {
    const auto isColour = [](const std::string& text) { return text.starts_with('#'); };
    const double gaps = std::ranges::count_if(call.text, isColour) - 1;
    std::string stops;
    for (std::size_t i = 0, stop = 0; i < call.text.size(); ++i, ++stop) {
        const std::string colour = FromColour(ToColour(call.text[i]));
        const bool placed = i + 1 < call.text.size() && !isColour(call.text[i + 1]);
        stops += fmt::format("<stop offset='{}' stop-color='{}'/>", placed ? call[++i] / 100 : stop / gaps,
                             colour);
    }
    return call.definitions.Add(tag, geometry, stops);
}

std::string Filter(const Call& call, const std::string& content) {
    return call.definitions.Add(
        "filter", "x='-60%' y='-60%' width='220%' height='220%' color-interpolation-filters='sRGB'", content);
}

// librsvg draws nothing for feDropShadow, so it is put together from its steps.
std::string Shadow(const Call& call) {
    return Filter(call, fmt::format("<feGaussianBlur in='SourceAlpha' stdDeviation='{}'/>"
                                    "<feOffset dy='{}' result='cast'/><feFlood flood-color='{}'/>"
                                    "<feComposite in2='cast' operator='in'/>"
                                    "<feMerge><feMergeNode/><feMergeNode in='SourceGraphic'/></feMerge>",
                                    call[1], call[0], call.text[2]));
}

// The same seed always gives the same number, between the two limits.
std::string Scatter(const Call& call) {
    std::uint64_t bits = std::llround(call[0] * 16) * 0x9e3779b97f4a7c15ULL + 1;
    for (int round = 0; round < 2; ++round) bits = (bits ^ (bits >> 29)) * 0xbf58476d1ce4e5b9ULL;
    return FromNumber(std::lerp(call[1], call[2], double(bits >> 40) / (1 << 24)));
}

// The corners of a star with the given number of points, outer radius and inner radius.
std::string StarPoints(const Call& call) {
    std::string points;
    for (int corner = 0; corner < 2 * call[0]; ++corner) {
        const double angle = corner * std::numbers::pi / call[0];
        const double radius = call[1 + corner % 2];
        points += fmt::format("{:.2f},{:.2f} ", radius * std::sin(angle), -radius * std::cos(angle));
    }
    return points;
}

// The word of a blank-separated list at an index that wraps round.
std::string Pick(const Call& call) {
    std::vector<std::string> words(1);
    for (const char c : call.text[0]) c == ' ' ? void(words.emplace_back()) : words.back().push_back(c);
    return words[std::size_t(std::abs(call[1])) % words.size()];
}

constexpr double degree = std::numbers::pi / 180;

struct Function {
    std::string_view name;
    std::size_t leastArguments;
    std::string (*body)(const Call&);
};

constexpr Function functions[] = {
    {"sin", 1, [](const Call& c) { return FromNumber(std::sin(c[0] * degree)); }},
    {"cos", 1, [](const Call& c) { return FromNumber(std::cos(c[0] * degree)); }},
    {"min", 2, [](const Call& c) { return FromNumber(std::min(c[0], c[1])); }},
    {"max", 2, [](const Call& c) { return FromNumber(std::max(c[0], c[1])); }},
    {"abs", 1, [](const Call& c) { return FromNumber(std::abs(c[0])); }},
    {"floor", 1, [](const Call& c) { return FromNumber(std::floor(c[0])); }},
    {"if", 3, [](const Call& c) { return c.text[c[0] != 0 ? 1 : 2]; }},
    {"two", 1, [](const Call& c) { return fmt::format("{:02}", std::lround(c[0])); }},
    {"scatter", 3, Scatter},
    {"star", 3, StarPoints},
    {"pick", 2, Pick},
    {"light", 2, [](const Call& c) { return Tone(c.text[0], 1 - c[1] / 150, 1, c[1] / 100 * c[1] / 100); }},
    {"dark", 2, [](const Call& c) { return Tone(c.text[0], 1 + c[1] / 100, 1 - c[1] / 160, 0); }},
    {"mix", 3, Mix},
    {"alpha", 2, Alpha},
    {"down", 2, [](const Call& c) { return Gradient(c, "linearGradient", "x2='0' y2='1'"); }},
    {"across", 2, [](const Call& c) { return Gradient(c, "linearGradient", ""); }},
    {"slant", 2, [](const Call& c) { return Gradient(c, "linearGradient", "x2='1' y2='1'"); }},
    {"radial", 2, [](const Call& c) { return Gradient(c, "radialGradient", ""); }},
    {"ball", 2, [](const Call& c) { return Gradient(c, "radialGradient", "cx='.38' cy='.28' r='.8'"); }},
    {"blur", 1,
     [](const Call& c) { return Filter(c, fmt::format("<feGaussianBlur stdDeviation='{}'/>", c[0])); }},
    {"shadow", 3, Shadow},
    {"emoji", 1, [](const Call& c) { return EmojiUri(c.text[0]); }},
};

}  // namespace

std::string CallFunction(std::string_view name, const std::vector<std::string>& arguments,
                         Definitions& definitions) {
    const Function* function = std::ranges::find(functions, name, &Function::name);
    if (function == std::end(functions)) throw std::runtime_error(fmt::format("no function '{}'", name));
    if (arguments.size() < function->leastArguments) {
        throw std::runtime_error(fmt::format("'{}' takes {} arguments", name, function->leastArguments));
    }
    return function->body({arguments, definitions});
}

}  // namespace assetgen
