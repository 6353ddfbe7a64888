/*
 * Splits a line of a table into words and turns each word into a JSON value. Splitting only finds
 * where a word ends, so a quoted or bracketed word is checked as JSON later, in ParseCell.
 */
#include "packer/tables/cells.h"

#include <fmt/format.h>

namespace packer {
namespace {

size_t CellLength(Origin origin, std::string_view text) {
    // Quotes and brackets count only in a word that begins with one; elsewhere they are plain
    // characters.
    bool isJson = text.find_first_of("\"[{") == 0;
    bool quoted = false;
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (!quoted && depth == 0 && (c == ' ' || c == '\t')) return i;
        if (!isJson) continue;
        // Skips the escaped character, so that \" does not end the string.
        if (quoted && c == '\\') ++i;
        if (c == '"') quoted = !quoted;
        if (!quoted) depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
    if (quoted || depth != 0) origin.Fail("a quote or bracket is not closed");
    return text.size();
}

// Exponents do not pass, so "1e5" stays text.
bool LooksNumeric(std::string_view word) {
    if (word.starts_with('-')) word.remove_prefix(1);
    return word.find_first_of("0123456789") == 0 && word.find_first_not_of("0123456789_.") == word.npos;
}

}  // namespace

std::vector<std::string_view> SplitCells(const SourceLine& line) {
    std::vector<std::string_view> words;
    for (std::string_view rest = line.text; !rest.empty();) {
        std::string_view word = rest.substr(0, CellLength(line.origin, rest));
        // Only a lone "#" starts a comment; "#fff" is an ordinary cell.
        if (word == "#") break;
        words.push_back(word);
        rest.remove_prefix(std::min(rest.find_first_not_of(" \t", word.size()), rest.size()));
    }
    return words;
}

Json ParseCell(Origin origin, std::string_view word, bool asText) {
    // Holds even in a text column; a dash itself is written "-" with its quotes.
    if (word == "-") return nullptr;
    if (word.find_first_of("\"[{") == 0) {
        Json value = Json::parse(word, nullptr, false);
        if (value.is_discarded()) origin.Fail(fmt::format("{} is not a JSON value", word));
        return value;
    }
    if (LooksNumeric(word)) {
        std::string digits(word);
        std::erase(digits, '_');
        Json number = Json::parse(digits, nullptr, false);
        if (number.is_discarded()) return word;  // "007", "1.2.3"
        // As a number, an amount beyond 64 bits would lose its last digits.
        bool isHuge = number.is_number_float()
                          ? digits.find('.') == digits.npos
                          : number.is_number_unsigned() && number.get<uint64_t>() > INT64_MAX;
        return asText || isHuge ? Json(digits) : number;
    }
    if (!asText && (word == "true" || word == "false")) return word == "true";
    return word;
}

}  // namespace packer
