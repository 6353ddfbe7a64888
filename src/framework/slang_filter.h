#pragma once

#include <map>
#include <string>
#include <string_view>

// Finds forbidden words anywhere in a text, in any letter case. The words form a tree of UTF-16 units, so a
// check takes no longer for a long list than for a short one.
class SlangFilter {
public:
    void AddSlang(std::string_view slang);
    bool Filter(std::string_view text) const;

    // The length of the longest word with which an upper-case text begins, or 0.
    int Match(std::u16string_view text) const;

    // Overwrites `count` units with stars, and gives the whole as a text.
    static std::string Replace(std::u16string& units, int start, int count);
    // The form in which words and texts are compared.
    static std::u16string ConversionString(std::string_view text);

private:
    struct SlangNode {
        std::map<char16_t, SlangNode> children;
        bool isLeafNode = false;  // a word ends here
    };

    SlangNode root_;
};
