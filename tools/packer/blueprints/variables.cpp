/*
 * Works out the text of attributes: parameters, sums and ranges in braces, the lists of `repeat`
 * and the conditions of `if`. Substitute copies text up to a brace, then tries the body as a
 * Range, keeps a format item as it is, or calls Evaluate, which looks up a plain word and gives
 * the rest to Arithmetic. What a parameter puts in is not searched for braces again. Variables are
 * text and become numbers where a sum needs them.
 */
#include "packer/blueprints/variables.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <optional>

#include <fmt/format.h>

#include "packer/core/strings.h"

namespace packer::blueprints {
namespace {

constexpr int kMaxRepeats = 2000;

bool IsWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
}

// "size" is the whole value; "size.x" or "size.1" its first word, and so on, "size.10" its tenth.
std::string Lookup(std::string_view word, const Variables& variables, Origin origin) {
    size_t dot = std::min(word.find('.'), word.size());
    auto variable = variables.find(word.substr(0, dot));
    if (variable == variables.end())
        origin.Fail(fmt::format("there is no parameter `{}` here", word.substr(0, dot)));
    if (dot == word.size()) return variable->second;

    std::string_view part = word.substr(dot + 1);
    // "y" and "2" both give index 1, as numbers count from one. Any other part, "0" included,
    // leaves npos and fails below.
    size_t index = part.size() == 1 ? std::string_view("xyz").find(part) : part.npos;
    if (!part.empty() && part.front() != '0' && part.find_first_not_of("0123456789") == part.npos)
        index = std::stoul(std::string(part)) - 1;
    const std::string& value = variable->second;
    // A value with "|" is split there alone, so its parts may hold spaces.
    auto words = value.find('|') == value.npos ? Split(value) : Split(value, "|");
    if (part == "y" && words.size() == 1) return value;  // one number stands for both lengths
    if (index >= words.size()) origin.Fail(fmt::format("\"{}\" has no part `{}`", value, part));
    return words[index];
}

// Sum, Product and Term eat their piece from the front of `rest_`, and the looser one calls the
// tighter one. So 2+3*4 is 14, and 10-4-3 is 3, as equal ranks group from the left.
class Arithmetic {
public:
    Arithmetic(std::string_view text, const Variables& variables, Origin origin)
        : text_(text), rest_(text), variables_(variables), origin_(origin) {}

    double Evaluate() {
        double value = Sum();
        // Refuses leftovers, such as the second number in "1 2", and an infinite or undefined
        // result, such as that of 4/0.
        if (!Trim(rest_).empty() || !std::isfinite(value)) Fail();
        return value;
    }

private:
    double Sum() {
        for (double value = Product();;) {
            if (Take('+'))
                value += Product();
            else if (Take('-'))
                value -= Product();
            else
                return value;
        }
    }

    double Product() {
        for (double value = Term();;) {
            if (Take('*'))
                value *= Term();
            else if (Take('/'))
                value /= Term();
            else if (Take('%'))
                value = std::fmod(value, Term());
            else
                return value;
        }
    }

    double Term() {
        if (Take('-')) return -Term();
        if (Take('(')) {
            double value = Sum();
            if (!Take(')')) Fail();
            return value;
        }
        // A dot belongs to the word, so "2.5" and "size.x" are read in one go.
        std::string_view word =
            rest_.substr(0, std::ranges::find_if_not(rest_, IsWordCharacter) - rest_.begin());
        rest_.remove_prefix(word.size());
        if (word.empty()) Fail();
        if (auto number = ParseNumber(word)) return *number;
        // A function takes just the next term, with angles in degrees: sin 90 / 2 is 0.5. These
        // names go before the lookup, so a parameter called `floor` is hidden in a sum.
        if (word == "sin") return std::sin(Term() * std::numbers::pi / 180);
        if (word == "cos") return std::cos(Term() * std::numbers::pi / 180);
        if (word == "floor") return std::floor(Term());
        if (word == "min" || word == "max") return Extreme(word == "max");
        auto number = ParseNumber(Lookup(word, variables_, origin_));
        if (!number) origin_.Fail(fmt::format("`{}` is not a number in {{{}}}", word, text_));
        return *number;
    }

    double Extreme(bool isMax) {
        if (!Take('(')) Fail();
        // One value is enough, and commas may add more.
        double value = Sum();
        while (Take(',')) value = isMax ? std::max(value, Sum()) : std::min(value, Sum());
        if (!Take(')')) Fail();
        return value;
    }

    bool Take(char symbol) {
        // Spaces go even if the symbol is not there. Term relies on that to find its word at the
        // very front.
        rest_ = Trim(rest_);
        if (!rest_.starts_with(symbol)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    [[noreturn]] void Fail() const { origin_.Fail(fmt::format("cannot work out {{{}}}", text_)); }

    std::string_view text_, rest_;
    const Variables& variables_;
    Origin origin_;
};

// "{0}" and "{1:N0}" are places in a text that the game formats.
bool IsFormatItem(std::string_view body) {
    // "{5}" stays as it is, while "{5+1}" becomes 6. A colon or comma needs digits before it, so
    // "{n:00}" is worked out here.
    size_t end = body.find_first_not_of("0123456789");
    return end == body.npos || (end > 0 && (body[end] == ':' || body[end] == ','));
}

std::string Evaluate(std::string_view body, const Variables& variables, Origin origin) {
    size_t colon = std::min(body.find(':'), body.size());
    // A plain word gives the parameter's text unchanged, so it need not be a number.
    if (colon == body.size() && std::ranges::all_of(body, IsWordCharacter))
        return Lookup(body, variables, origin);

    double value = Arithmetic(body.substr(0, colon), variables, origin).Evaluate();
    // Four decimals are kept: {1/3} gives 0.3333. Adding 0.0 turns a negative zero, which would
    // print with its sign, into a plain one.
    if (colon == body.size()) return fmt::format("{}", std::round(value * 1e4) / 1e4 + 0.0);
    std::string_view zeros = body.substr(colon + 1);
    if (zeros.empty() || zeros.find_first_not_of('0') != zeros.npos)
        origin.Fail(fmt::format("only zeros may follow the colon of {{{}}}", body));
    // "{n+1:00}" with n = 4 gives "05": the value is rounded to a whole number, and the count of
    // zeros is its least width.
    return fmt::format("{:0{}}", std::llround(value), zeros.size());
}

std::optional<std::vector<std::string>> Range(std::string_view text, Origin origin) {
    size_t dots = text.find("..");
    if (dots == text.npos) return std::nullopt;
    auto first = ParseNumber(Trim(text.substr(0, dots))), last = ParseNumber(Trim(text.substr(dots + 2)));
    if (!first || !last) return std::nullopt;
    // 1..2000 passes with its 2000 items, and 0..2000 fails.
    if (std::abs(*last - *first) >= kMaxRepeats) origin.Fail(fmt::format("\"{}\" is too long a range", text));

    std::vector<std::string> items;
    // Runs both ways in steps of one: 3..1 gives 3, 2, 1, and 0.5..2 gives 0.5 and 1.5.
    for (int i = 0; i <= std::abs(*last - *first); ++i)
        items.push_back(fmt::format("{}", *first + (*last < *first ? -i : i)));
    return items;
}

}  // namespace

std::string Substitute(std::string_view text, const Variables& variables, Origin origin) {
    std::string result;
    for (size_t open; (open = text.find('{')) != text.npos;) {
        result += text.substr(0, open);
        text.remove_prefix(open);
        if (text.starts_with("{{")) {
            result += '{';
            text.remove_prefix(2);
            continue;
        }
        size_t close = text.find('}');
        if (close == text.npos) origin.Fail("a \"{\" is not closed (write \"{{\" for the character)");
        std::string_view body = text.substr(1, close - 1);
        text.remove_prefix(close + 1);

        if (auto range = Range(body, origin)) {
            // "Bg, Reel{1..3}/Top" lists the item that holds the range once for each number.
            size_t start = result.rfind(',') + 1, end = std::min(text.find(','), text.size());
            // In that example the result so far is "Bg, Reel" and the remaining text "/Top", so
            // `before` is "Reel" and `after` is "/Top". The last item then becomes
            // "Reel1/Top,Reel2/Top,Reel3/Top". With no comma before it, rfind gives npos and
            // `start` wraps to 0.
            std::string before(Trim(std::string_view(result).substr(start)));
            std::string after = Substitute(text.substr(0, end), variables, origin);
            text.remove_prefix(end);
            for (std::string& item : *range) item = before + item + after;
            result.replace(start, result.npos, fmt::format("{}", fmt::join(*range, ",")));
        } else {
            result += IsFormatItem(body) ? fmt::format("{{{}}}", body) : Evaluate(body, variables, origin);
        }
    }
    return result.append(text);
}

// Gets text whose braces are already filled in, so "1..{count}" arrives as "1..5" and is read as a
// range here. "1..3 7" gives 1, 2, 3, 7. Once there is a comma, spaces no longer split: "Big
// win,Small" is two items.
std::vector<std::string> RepeatItems(std::string_view text, Origin origin) {
    std::vector<std::string> items;
    for (std::string& item : text.find(',') == text.npos ? Split(text) : Split(text, ",")) {
        if (auto range = Range(item, origin))
            items.insert(items.end(), range->begin(), range->end());
        else
            items.push_back(std::move(item));
    }
    return items;
}

// Both sides are compared as text, so 1 and 1.0 differ. An empty side is allowed: "{title}!="
// holds when the title is not empty, since "Shop!=" compares "Shop" with nothing.
bool Holds(std::string_view condition) {
    size_t equals = condition.find('=');
    if (equals == condition.npos) return !condition.empty() && condition != "0" && condition != "false";
    // The test for `equals > 0` keeps the index in range when the condition starts with "=".
    bool negated = equals > 0 && condition[equals - 1] == '!';
    return (Trim(condition.substr(0, equals - negated)) == Trim(condition.substr(equals + 1))) != negated;
}

}  // namespace packer::blueprints
