#include "assetgen/drawings.h"

#include <fmt/core.h>
#include <glib.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace assetgen {
namespace {

constexpr int deepestNesting = 32;

Element ParseXml(const std::string& source) {
    using Stack = std::vector<Element>;
    const GMarkupParser handlers{
        .start_element =
            [](GMarkupParseContext*, const char* name, const char** keys, const char** values, void* stack,
               GError**) {
                Element& element = static_cast<Stack*>(stack)->emplace_back(Element{.name = name});
                for (; *keys; ++keys, ++values) element.attributes.emplace_back(*keys, *values);
            },
        .end_element =
            [](GMarkupParseContext*, const char*, void* data, GError**) {
                Stack& stack = *static_cast<Stack*>(data);
                stack[stack.size() - 2].children.push_back(std::move(stack.back()));
                stack.pop_back();
            },
        .text =
            [](GMarkupParseContext*, const char* text, gsize length, void* stack, GError**) {
                std::string run(text, length);
                if (run.find_first_not_of(" \n") == std::string::npos) return;
                static_cast<Stack*>(stack)->back().children.push_back({.text = std::move(run)});
            },
    };
    Stack stack(1);
    const Owned<GMarkupParseContext, g_markup_parse_context_free> parser(
        g_markup_parse_context_new(&handlers, GMarkupParseFlags{}, &stack, nullptr));
    GError* failure = nullptr;
    if (!g_markup_parse_context_parse(parser.get(), source.data(), source.size(), &failure) ||
        !g_markup_parse_context_end_parse(parser.get(), &failure)) {
        throw std::runtime_error(Owned<GError, g_error_free>(failure)->message);
    }
    if (stack.front().children.empty()) throw std::runtime_error("there is no <svg> element");
    return std::move(stack.front().children.front());
}

std::string Take(Variables& variables, const std::string& name, const std::string& otherwise) {
    const auto node = variables.extract(name);
    return node ? node.mapped() : otherwise;
}

std::string Escape(const std::string& text) {
    return Owned<char, g_free>(g_markup_escape_text(text.data(), text.size())).get();
}

// Expands drawings into plain SVG.
class Expander {
public:
    explicit Expander(const Drawings& drawings) : drawings(drawings) {}

    void Draw(const std::string& name, Variables parameters, const Variables& caller) {
        const auto symbol = drawings.symbols.find(name);
        if (symbol == drawings.symbols.end()) throw std::runtime_error("there is no drawing " + name);
        if (++depth > deepestNesting) throw std::runtime_error(name + " draws itself");
        std::string transform = Placement(parameters);
        const std::string opacity = Take(parameters, "opacity", "1");
        const Variables scope = Scope(symbol->second, std::move(parameters), caller);
        if (const auto box = scope.find("box"); box != scope.end()) {
            const double side = scope.contains("size")
                                    ? ToNumber(scope.at("size"))
                                    : std::min(ToNumber(scope.at("w")), ToNumber(scope.at("h")));
            transform += fmt::format(" scale({})", side / ToNumber(box->second));
        }
        body += fmt::format("<g transform='{}' opacity='{}'>", transform, opacity);
        ExpandChildren(symbol->second, scope);
        body += "</g>";
        --depth;
    }

    std::string body;
    Definitions definitions;

private:
    static std::string Placement(Variables& parameters) {
        return fmt::format("translate({} {}) rotate({}) scale({})", Take(parameters, "x", "0"),
                           Take(parameters, "y", "0"), Take(parameters, "rotate", "0"),
                           Take(parameters, "scale", "1"));
    }

    Variables Scope(const Element& symbol, Variables scope, const Variables& caller) {
        for (auto& [name, value] : scope) value = FromPalette(value);
        scope.insert(drawings.palette.begin(), drawings.palette.end());
        scope.insert({{"w", caller.at("w")}, {"h", caller.at("h")}});
        scope["id"] = fmt::format("use{}", uses++);
        for (const auto& [name, text] : symbol.attributes) {
            if (!scope.contains(name)) scope.emplace(name, Value(text, scope));
        }
        return scope;
    }

    std::string FromPalette(const std::string& value) const {
        const auto colour = drawings.palette.find(value);
        return colour == drawings.palette.end() ? value : colour->second;
    }

    std::string Value(const std::string& text, const Variables& scope) {
        return FromPalette(Interpolate(text, scope, definitions));
    }

    void ExpandChildren(const Element& parent, const Variables& scope) {
        for (const Element& child : parent.children) Expand(child, scope);
    }

    void Expand(const Element& element, const Variables& scope) {
        if (element.name.empty()) {
            body += Escape(Interpolate(element.text, scope, definitions));
            return;
        }
        Variables attributes;
        for (const auto& [name, text] : element.attributes) {
            attributes[name] = Value(text, scope);
            if (name == "if" && ToNumber(attributes[name]) == 0) return;
        }
        attributes.erase("if");
        if (element.name == "repeat") return Repeat(element, std::move(attributes), scope);
        if (element.name == "draw") {
            const std::string name = Take(attributes, "what", "");
            if (!name.empty()) Draw(name, std::move(attributes), scope);
            return;
        }
        if (std::isupper(element.name.front())) return Draw(element.name, std::move(attributes), scope);

        body += "<" + element.name;
        for (const auto& [name, value] : attributes) body += fmt::format(" {}='{}'", name, Escape(value));
        body += ">";
        ExpandChildren(element, scope);
        body += "</" + element.name + ">";
    }

    // <repeat i="8"> runs i from 0 to 7.
    void Repeat(const Element& element, Variables attributes, Variables scope) {
        if (attributes.size() != 1) throw std::runtime_error("<repeat> takes one counter");
        const auto& [counter, count] = *attributes.begin();
        for (int i = 0; i < ToNumber(count); ++i) {
            scope[counter] = std::to_string(i);
            ExpandChildren(element, scope);
        }
    }

    const Drawings& drawings;
    int depth = 0;
    int uses = 0;
};

}  // namespace

void Drawings::Add(const std::string& source) {
    for (Element& element : ParseXml(source).children) {
        Variables attributes(element.attributes.begin(), element.attributes.end());
        if (element.name == "palette") palette.merge(attributes);
        if (element.name != "symbol") continue;
        const std::string name = Take(attributes, "id", "");
        if (!symbols.emplace(name, std::move(element)).second)
            throw std::runtime_error(name + " is drawn twice");
    }
}

std::string Drawings::Document(const std::string& drawing, const Variables& parameters, Size size) const {
    Expander expander(*this);
    expander.Draw(drawing, parameters, {{"w", std::to_string(size.w)}, {"h", std::to_string(size.h)}});
    return fmt::format(
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='{} {} {} {}' preserveAspectRatio='none' "
        "stroke-linecap='round' stroke-linejoin='round' font-family='Dosis' font-weight='800' "
        "text-anchor='middle'><defs>{}</defs>{}</svg>",
        -size.w / 2.0, -size.h / 2.0, size.w, size.h, expander.definitions.Text(), expander.body);
}

}  // namespace assetgen
