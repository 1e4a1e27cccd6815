#include "assetgen/expression.h"

#include <fmt/core.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace assetgen {
namespace {

double Apply(char sign, double left, double right) {
    switch (sign) {
        case '<': return left < right;
        case '>': return left > right;
        case '=': return left == right;
        case '+': return left + right;
        case '-': return left - right;
        case '*': return left * right;
        case '/': return left / right;
        default: return std::fmod(left, right);
    }
}

class Parser {
public:
    Parser(std::string_view formula, const Variables& variables, Definitions& definitions)
        : rest(formula), variables(variables), definitions(definitions) {}

    std::string Whole() {
        std::string value = Binary(0);
        if (Peek() != '\0') throw std::runtime_error(fmt::format("unexpected '{}'", rest));
        return value;
    }

private:
    static constexpr std::string_view signsByPrecedence[] = {"<>=", "+-", "*/%"};

    char Peek() {
        while (rest.starts_with(' ')) rest.remove_prefix(1);
        return rest.empty() ? '\0' : rest.front();
    }

    bool Accept(char sign) {
        if (Peek() != sign) return false;
        rest.remove_prefix(1);
        return true;
    }

    void Expect(char sign) {
        if (!Accept(sign)) throw std::runtime_error(fmt::format("'{}' is missing", sign));
    }

    std::string Binary(std::size_t level) {
        if (level == std::size(signsByPrecedence)) return Operand();
        std::string value = Binary(level + 1);
        for (char sign = Peek(); signsByPrecedence[level].find(sign) != std::string_view::npos;
             sign = Peek()) {
            Expect(sign);
            value = FromNumber(Apply(sign, ToNumber(value), ToNumber(Binary(level + 1))));
        }
        return value;
    }

    std::string Word() {
        const auto inWord = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '#'; };
        std::size_t length = 0;
        while (length < rest.size() && inWord(rest[length])) ++length;
        if (length == 0) throw std::runtime_error("a value is missing");
        const std::string word(rest.substr(0, length));
        rest.remove_prefix(length);
        return word;
    }

    std::string Operand() {
        if (Accept('-')) return FromNumber(-ToNumber(Operand()));
        if (Accept('(')) {
            std::string value = Binary(0);
            Expect(')');
            return value;
        }
        const std::string word = Word();
        if (!std::isalpha(static_cast<unsigned char>(word.front()))) return word;
        if (Accept('(')) {
            std::vector<std::string> arguments{Binary(0)};
            while (Accept(',')) arguments.push_back(Binary(0));
            Expect(')');
            return CallFunction(word, arguments, definitions);
        }
        const auto variable = variables.find(word);
        if (variable == variables.end()) throw std::runtime_error(fmt::format("'{}' has no value", word));
        return variable->second;
    }

    std::string_view rest;
    const Variables& variables;
    Definitions& definitions;
};

}  // namespace

std::string Definitions::Add(std::string_view tag, const std::string& attributes,
                             const std::string& content) {
    const std::size_t number = urls.size();
    const auto [entry, isNew] =
        urls.try_emplace(fmt::format("{}{}{}", tag, attributes, content), fmt::format("url(#def{})", number));
    if (isNew) text += fmt::format("<{0} id='def{1}' {2}>{3}</{0}>", tag, number, attributes, content);
    return entry->second;
}

std::string Interpolate(std::string_view text, const Variables& variables, Definitions& definitions) {
    std::string result;
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) throw std::runtime_error(fmt::format("no '}}' in {}", text));
        const std::string_view formula = text.substr(open + 1, close - open - 1);
        result += text.substr(0, open);
        try {
            result += Parser(formula, variables, definitions).Whole();
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{{{}}}: {}", formula, error.what()));
        }
        text.remove_prefix(close + 1);
    }
    return result += text;
}

double ToNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::runtime_error(fmt::format("'{}' is not a number", text));
    }
    return number;
}

std::string FromNumber(double number) {
    if (!std::isfinite(number)) throw std::runtime_error("the result is not a number");
    return fmt::format("{}", std::round(number * 1e5) / 1e5 + 0.0);
}

}  // namespace assetgen
