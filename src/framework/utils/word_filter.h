#pragma once

#include <string>
#include <string_view>
#include <vector>

// Keeps rude words out of what players write.
namespace Utils {

// The words of the resource "Filter", each between two spaces.
const std::vector<std::string>& GetFilter();

// These two find a listed word only where it stands between spaces or at an end of the text.
void ChangeFilterText(std::string& text);
bool CheckFilterText(std::string_view text);

// Finds a word of the table "slang" anywhere, also inside another word.
bool IsIncludeSlang(std::string_view text);

// In characters; -1 when `value` does not occur at or after `startIndex`.
int IndexOf(std::u32string_view text, std::u32string_view value, int startIndex, bool ignoreCase);

}  // namespace Utils
