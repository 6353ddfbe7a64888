#pragma once

#include <string_view>

class UxLabel;

namespace UI {

// Shows what a player wrote on a one-line label too narrow for all of it: what fits at the label's own size,
// ending in "..", rather than squeezed unreadably small. The words are shown as written, markup and all;
// `before` is markup of ours put ahead of them, such as the bold of something unread.
void ShowFittedLine(UxLabel& label, std::string_view words, std::string_view before = {});
// The same for a text of ours with markup, which keeps its styles in what is shown and is cut only between
// the characters that are read.
void ShowFittedMarkup(UxLabel& label, std::string_view markup, std::string_view before = {});

}  // namespace UI
