/*
 * Works out one formula by recursive descent: Evaluate calls Sum, Sum calls Product, and Product
 * calls Atom, which deals with names, literals, calls and parentheses and comes back to Sum for
 * what is inside them. They all eat from the front of `rest_`, so the order of calls is the order
 * of reading, while `text_` stays whole for error messages. Results pass between the steps as text
 * and are parsed again at each operator.
 */
#include "packer/art/formula.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include <fmt/format.h>

#include "packer/core/strings.h"

namespace packer {
namespace {

// Every value is a text; an operator reads it as the number or colour that it needs.
class Formula {
public:
    Formula(std::string_view text, const Parameters& parameters)
        : text_(text), rest_(text), parameters_(parameters) {}

    std::string Evaluate() {
        std::string value = Sum();
        // Pads with zeros on the left: `7:3` gives 007. The colon is looked for only here, so it
        // cannot stand inside parentheses.
        if (Take(':')) value = fmt::format("{:0>{}}", value, int(Number(Atom())));
        if (!Trim(rest_).empty()) Fail(fmt::format("\"{}\" is not understood", rest_));
        return value;
    }

private:
    std::string Sum() {
        std::string value = Product();
        // Without an operator the text passes through untouched, which lets colours and words be
        // results.
        while (char sign = TakeOneOf("+-")) {
            double left = Number(value), right = Number(Product());
            value = Text(sign == '+' ? left + right : left - right);
        }
        return value;
    }

    std::string Product() {
        std::string value = Atom();
        while (char sign = TakeOneOf("*/%")) {
            double left = Number(value), right = Number(Atom());
            // A zero divisor is left to Text, which refuses infinity and NaN. The remainder takes
            // the sign of the left side: -7 % 3 is -1.
            value = Text(sign == '*' ? left * right : sign == '/' ? left / right : std::fmod(left, right));
        }
        return value;
    }

    std::string Atom() {
        if (Take('-')) return Text(-Number(Atom()));
        if (Take('(')) return Arguments().back();
        // A word ends at any operator, so a name cannot contain `-`.
        auto end = std::ranges::find_if(
            rest_, [](char c) { return std::string_view(" +-*/%(),:").find(c) != std::string_view::npos; });
        std::string word(rest_.begin(), end);
        rest_.remove_prefix(word.size());
        if (word.empty()) Fail("a value is missing");
        if (Take('(')) return Call(word, Arguments());
        bool isName = std::isalpha(static_cast<unsigned char>(word[0]));
        // The first character decides: names are looked up, everything else is taken literally.
        return isName ? parameters_.Required(word) : word;
    }

    std::vector<std::string> Arguments() {
        std::vector<std::string> arguments{Sum()};
        while (Take(',')) arguments.push_back(Sum());
        if (!Take(')')) Fail("a \")\" is missing");
        return arguments;
    }

    std::string Call(std::string_view function, const std::vector<std::string>& in) const {
        auto is = [&](std::string_view name, size_t count) { return function == name && in.size() == count; };
        constexpr double kDegree = std::numbers::pi / 180;
        if (is("sin", 1)) return Text(std::sin(Number(in[0]) * kDegree));
        if (is("cos", 1)) return Text(std::cos(Number(in[0]) * kDegree));
        if (is("floor", 1)) return Text(std::floor(Number(in[0])));
        if (is("min", 2)) return Text(std::min(Number(in[0]), Number(in[1])));
        if (is("max", 2)) return Text(std::max(Number(in[0]), Number(in[1])));
        // Looks random but depends on the input alone, so a formula gives the same value each
        // time.
        if (is("noise", 1))
            return Text(std::fmod(std::abs(std::sin(Number(in[0]) * 12.9898 + 1)) * 43758.5453, 1));
        if (is("lighter", 2)) return Mix(in[0], "#fff", Number(in[1]));
        if (is("darker", 2)) return Mix(in[0], "#000", Number(in[1]));
        if (is("mix", 3)) return Mix(in[0], in[1], Number(in[2]));
        // The index loses its sign and fraction and wraps: of three items, 4 picks the second. An
        // empty list would mean a remainder by zero, so it goes to the failure below.
        if (is("pick", 2) && !Trim(in[0]).empty()) {
            std::vector<std::string> items = Split(in[0]);
            return items[size_t(std::abs(Number(in[1]))) % items.size()];
        }
        Fail(fmt::format("there is no function {} of {} value(s)", function, in.size()));
    }

    std::string Mix(const std::string& from, const std::string& to, double amount) const {
        std::array<int, 3> a = Color(from), b = Color(to);
        // Halfway from #000 to #fff is 127.5, rounded to 128, so the result is #808080.
        for (size_t i = 0; i < a.size(); ++i)
            a[i] = std::lround(std::lerp(a[i], b[i], std::clamp(amount, 0.0, 1.0)));
        return fmt::format("#{:02x}", fmt::join(a, ""));
    }

    std::array<int, 3> Color(const std::string& text) const {
        if ((text.size() != 4 && text.size() != 7) || text[0] != '#' ||
            Lower(text).find_first_not_of("0123456789abcdef", 1) != text.npos)
            Fail(fmt::format("\"{}\" is not a colour like #fc3 or #ffcc33", text));
        // A single digit counts as doubled, c as cc: 12 * 17 = 204. After the check above, stoi
        // sees only hex digits.
        size_t digits = text.size() / 3;
        auto channel = [&](size_t i) {
            return std::stoi(text.substr(1 + i * digits, digits), nullptr, 16) * (digits == 1 ? 17 : 1);
        };
        return {channel(0), channel(1), channel(2)};
    }

    double Number(std::string text) const {
        // Underscores may group digits, as in 1_000.
        std::erase(text, '_');
        auto number = ParseNumber(text);
        if (!number) Fail(fmt::format("\"{}\" is not a number", text));
        return *number;
    }

    std::string Text(double number) const {
        if (!std::isfinite(number)) Fail("division by zero");
        // Rounding hides binary noise, so 0.1 + 0.2 gives 0.3; adding 0.0 below turns a negative
        // zero into a plain one.
        if (number != std::trunc(number)) number = std::round(number * 1e6) / 1e6;
        return fmt::to_string(number + 0.0);
    }

    // Returns 0 and takes nothing but surrounding space when no character fits, which ends the
    // loops in Sum and Product.
    char TakeOneOf(std::string_view characters) {
        rest_ = Trim(rest_);
        if (rest_.empty() || characters.find(rest_[0]) == characters.npos) return 0;
        return std::exchange(rest_, rest_.substr(1))[0];
    }

    bool Take(char c) { return TakeOneOf({&c, 1}); }

    [[noreturn]] void Fail(std::string_view message) const {
        parameters_.origin.Fail(fmt::format("in {{{}}}: {}", text_, message));
    }

    std::string_view text_;
    std::string_view rest_;
    const Parameters& parameters_;
};

}  // namespace

std::string EvaluateFormula(std::string_view formula, const Parameters& parameters) {
    return Formula(formula, parameters).Evaluate();
}

}  // namespace packer
