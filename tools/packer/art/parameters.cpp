/*
 * Stores named texts and reads them back as text, as numbers or with their formulas evaluated.
 * Values stay strings until a reader asks for numbers, so mistakes in them surface at that point,
 * through `origin`. Repeat builds on Expand and copies the whole set for each round.
 */
#include "packer/art/parameters.h"

#include <fmt/format.h>

#include "packer/art/formula.h"
#include "packer/core/strings.h"

namespace packer {

void Parameters::SetSize(double width, double height) {
    Set("w", fmt::to_string(width));
    Set("h", fmt::to_string(height));
}

// Values of the same name are overwritten, but `origin` stays as it was.
void Parameters::SetAll(const Parameters& other) {
    for (const auto& [name, value] : other.values_) Set(name, value);
}

std::string Parameters::Text(std::string_view name, std::string_view fallback) const {
    auto found = values_.find(name);
    return found != values_.end() ? found->second : std::string(fallback);
}

std::string Parameters::Required(std::string_view name) const {
    if (!Has(name)) origin.Fail(fmt::format("`{}` is not given", name));
    return Text(name, "");
}

double Parameters::Number(std::string_view name, double fallback) const {
    return Has(name) ? Numbers(name, 1)[0] : fallback;
}

std::vector<double> Parameters::Numbers(std::string_view name, size_t count,
                                        std::string_view fallback) const {
    std::vector<std::string> words = Split(Text(name, fallback));
    std::vector<double> numbers;
    for (size_t i = 0; i < count; ++i) {
        // The count must be a multiple of the words given: for 4 numbers "2 3" reads as 2, 3, 2,
        // 3, while "1 2 3" is an error. The test for no words comes first, since it guards the
        // remainder from a zero divisor.
        auto number =
            words.empty() || count % words.size() != 0 ? std::nullopt : ParseNumber(words[i % words.size()]);
        if (!number)
            origin.Fail(fmt::format("`{}` takes {} number(s), not \"{}\"", name, count, Text(name, "")));
        numbers.push_back(*number);
    }
    return numbers;
}

// Consumes the text from the left. A formula ends at the first "}", and its value is not searched
// for braces again.
std::string Parameters::Expand(std::string_view text) const {
    std::string result;
    for (size_t open; (open = text.find('{')) != text.npos;) {
        size_t close = text.find('}', open);
        if (close == text.npos) origin.Fail("a \"{\" is not closed");
        result.append(text.substr(0, open))
            .append(EvaluateFormula(text.substr(open + 1, close - open - 1), *this));
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

std::vector<Parameters> Parameters::Repeat(std::string_view repeat) const {
    // Without a repeat there is one round, and `i` and `n` are not set by it.
    if (repeat.empty()) return {*this};
    std::string range = Expand(repeat);
    std::vector<std::string> items;
    if (size_t dots = range.find(".."); dots != range.npos) {
        auto first = ParseNumber(range.substr(0, dots)), last = ParseNumber(range.substr(dots + 2));
        if (!first || !last || *last - *first > 10'000) origin.Fail("`repeat` takes \"1..6\" or \"a, b, c\"");
        // Steps by one from the first number: "0.5..3" gives 0.5, 1.5 and 2.5, and "2..1" gives no
        // rounds at all.
        for (int i = 0; *first + i <= *last; ++i) items.push_back(fmt::to_string(*first + i));
    } else {
        items = Split(range, ",");
    }

    std::vector<Parameters> rounds(items.size(), *this);
    for (size_t i = 0; i < items.size(); ++i) {
        // In nested repeats the enclosing `i` stays reachable as `outer`. `n` counts the rounds
        // from 0.
        if (Has("i")) rounds[i].Set("outer", Required("i"));
        rounds[i].Set("i", items[i]);
        rounds[i].Set("n", fmt::to_string(i));
    }
    return rounds;
}

}  // namespace packer
