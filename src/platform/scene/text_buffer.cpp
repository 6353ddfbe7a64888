/*
 * Applies keystrokes to a text and keeps the caret as a byte offset into it. Apply sends typed
 * text through Insert, which filters and limits it, and uses BeforeCaret and AfterCaret to step
 * over whole code points.
 */
#include "platform/scene/text_buffer.h"

#include "platform/core/text.h"

void TextBuffer::set_text(std::string_view text) {
    text_ = limit > 0 ? Utf16Cut(text, limit) : std::string(text);
    caret_ = text_.size();
}

bool TextBuffer::Apply(const Keystroke& stroke) {
    const size_t sizeBefore = text_.size();
    switch (stroke.key) {
        case Key::None: Insert(stroke.text); break;
        case Key::Return: Insert("\n"); break;
        case Key::Left: caret_ = BeforeCaret(); break;
        case Key::Right: caret_ = AfterCaret(); break;
        case Key::Home: caret_ = 0; break;
        case Key::End: caret_ = text_.size(); break;
        case Key::Delete: text_.erase(caret_, AfterCaret() - caret_); break;
        case Key::Backspace: {
            const size_t from = BeforeCaret();
            text_.erase(from, caret_ - from);
            caret_ = from;
            break;
        }
        default: break;
    }
    // Comparing sizes is enough, because a stroke either inserts or erases, never both.
    return text_.size() != sizeBefore;
}

void TextBuffer::Insert(std::string_view typed) {
    std::string accepted;
    for (const char32_t c : CodePoints(typed)) {
        const bool isControl = c < U' ' || c == 0x7f;
        if (!isControl || (c == U'\n' && isMultiline)) AppendCodePoint(accepted, c);
    }
    // Cuts the typed part, not the text already there: a limit of 10 with 8 units used leaves room
    // for 2.
    if (limit > 0) accepted = Utf16Cut(accepted, std::max(0, limit - Utf16Length(text_)));
    text_.insert(caret_, accepted);
    caret_ += accepted.size();
}

size_t TextBuffer::BeforeCaret() const {
    // Walks from the start, keeping the last code point that begins before the caret; at 0 it
    // stays 0.
    size_t start = 0;
    for (size_t next = 0; next < caret_; NextCodePoint(text_, next)) start = next;
    return start;
}

size_t TextBuffer::AfterCaret() const {
    size_t next = caret_;
    if (next < text_.size()) NextCodePoint(text_, next);
    return next;
}
