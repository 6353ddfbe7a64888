#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/scene/input.h"

// A text being edited, and its caret.
class TextBuffer {
public:
    const std::string& text() const { return text_; }
    // Cuts it to the limit and puts the caret at its end.
    void set_text(std::string_view text);

    // In bytes, always between two characters.
    size_t caret() const { return caret_; }
    void set_caret(size_t offset) { caret_ = std::min(offset, text_.size()); }

    // Inserts text, moves the caret or erases. Says whether the text changed.
    bool Apply(const Keystroke& stroke);

    // In UTF-16 units; 0 for none.
    int limit = 0;
    bool isMultiline = false;

private:
    void Insert(std::string_view typed);
    size_t BeforeCaret() const;
    size_t AfterCaret() const;

    std::string text_;
    size_t caret_ = 0;
};
