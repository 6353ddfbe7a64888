/*
 * Keeps the words in a tree with one UTF-16 unit per step, and searches a text by trying to match
 * a word from each position in turn. Words and texts must both pass through ConversionString,
 * because units are compared exactly.
 */
#include "framework/slang_filter.h"

#include "platform/core/text.h"

void SlangFilter::AddSlang(std::string_view slang) {
    if (slang.empty()) return;
    SlangNode* node = &root_;
    for (const char16_t unit : ConversionString(slang)) node = &node->children[unit];
    node->isLeafNode = true;
}

bool SlangFilter::Filter(std::string_view text) const {
    const std::u16string units = ConversionString(text);
    for (std::u16string_view rest = units; !rest.empty(); rest.remove_prefix(1)) {
        if (Match(rest) > 0) return true;
    }
    return false;
}

int SlangFilter::Match(std::u16string_view text) const {
    int longest = 0;
    const SlangNode* node = &root_;
    for (int i = 0; i < std::ssize(text); ++i) {
        const auto child = node->children.find(text[i]);
        if (child == node->children.end()) break;
        node = &child->second;
        // The walk goes on after a hit to find a longer word: with AB and ABCD listed, ABCX gives
        // 2.
        if (node->isLeafNode) longest = i + 1;
    }
    return longest;
}

std::string SlangFilter::Replace(std::u16string& units, int start, int count) {
    // The caller's units are changed in place, and at() throws when the range leaves the text.
    for (int i = 0; i < count; ++i) units.at(start + i) = u'*';
    return ToUtf8(units);
}

std::u16string SlangFilter::ConversionString(std::string_view text) {
    return ToUtf16(ToUpper(text));
}
