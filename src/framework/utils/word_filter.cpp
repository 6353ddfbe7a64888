/*
 * Masks or detects listed words by comparing the text, padded with a space at both ends, against
 * entries padded the same way. The padding makes a plain search match whole words only, including
 * the first and the last. The list is loaded on first use and then kept in DB.
 */
#include "framework/utils/word_filter.h"

#include <algorithm>

#include "framework/slang_filter.h"
#include "model/db.h"
#include "platform/assets/resources.h"
#include "platform/assets/text_asset.h"
#include "platform/core/text.h"

namespace {

std::string BetweenSpaces(std::string_view text) {
    return " " + std::string(text) + " ";
}

std::u32string Lowered(std::u32string_view text) {
    // Works in code points, so that a position counts characters and not bytes.
    return CodePoints(ToLower(ToUtf8(text)));
}

}  // namespace

const std::vector<std::string>& Utils::GetFilter() {
    auto& entries = DB::filterlist();
    if (entries) return *entries;

    // Set before loading, so that a missing resource leaves an empty list and is not looked for
    // again.
    entries.emplace();
    if (const Ref<TextAsset> list = Resources::Load<TextAsset>("Filter")) {
        // Without the carriage returns of Windows line ends, which would stay inside the entry and
        // keep it from matching.
        for (const std::string& word : Split(Replace(list->text, "\r", ""), '\n', EmptyParts::Skip))
            entries->push_back(BetweenSpaces(word));
    }
    return *entries;
}

int Utils::IndexOf(std::u32string_view text, std::u32string_view value, int startIndex, bool ignoreCase) {
    if (ignoreCase) return IndexOf(Lowered(text), Lowered(value), startIndex, false);
    const size_t position = text.find(value, std::max(startIndex, 0));
    return position == text.npos ? -1 : static_cast<int>(position);
}

void Utils::ChangeFilterText(std::string& text) {
    std::u32string padded = CodePoints(BetweenSpaces(text));
    for (const std::string& listed : GetFilter()) {
        const std::u32string entry = CodePoints(listed);
        // The entry without its two spaces. In " a bad day " the entry " bad " is found at 2, and
        // three stars replace positions 3 to 5.
        const size_t letters = entry.size() - 2;
        // Moves on by one character, not by the entry's length, because the space after one word
        // may also be the one before the next, as in "bad bad".
        for (int at = 0; (at = IndexOf(padded, entry, at, true)) >= 0; ++at)
            padded.replace(at + 1, letters, letters, U'*');
    }
    // Takes the two added spaces off again; the masking has kept the length.
    text = ToUtf8(padded.substr(1, padded.size() - 2));
}

bool Utils::CheckFilterText(std::string_view text) {
    const std::string padded = BetweenSpaces(ToLower(text));
    return std::ranges::any_of(GetFilter(),
                               [&](const std::string& entry) { return Contains(padded, entry); });
}

bool Utils::IsIncludeSlang(std::string_view text) {
    return DB::slangfilter().Filter(text);
}
