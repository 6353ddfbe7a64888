/*
 * Checks text helpers that work on UTF-8 strings: conversion, cutting, case, trimming, splitting
 * and replacing. Positions and lengths count UTF-16 units.
 */
#include "platform/core/text.h"

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

TEST(TextTest, ConvertsBetweenEncodingsAndReplacesWhatIsMalformed) {
    EXPECT_EQ(ToUtf16("aé한😀"), u"aé한😀");
    EXPECT_EQ(ToUtf8(u"aé한😀"), "aé한😀");
    // Each lone surrogate becomes one replacement character, and the letter between survives.
    EXPECT_EQ(ToUtf8(std::u16string{0xD83D, 'a', 0xDE00, 0xD83D}), "\uFFFDa\uFFFD\uFFFD");
    // Each sequence, even one of several bytes, yields a single replacement, and a valid letter
    // after it is not swallowed.
    for (const char* malformed :
         {"\x80", "\xFF", "\xC0\xAF", "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_EQ(CodePoints(malformed), U"\uFFFD");
        EXPECT_EQ(CodePoints(malformed + std::string("x")), U"\uFFFDx");
    }
}

TEST(TextTest, CutsByUtf16UnitsWithoutHalvingACharacter) {
    const std::string text = "a😀한b";
    EXPECT_EQ(Utf16Length(text), 5);
    // The emoji takes units 1 and 2, so a cut after two units would halve it and leaves it out.
    EXPECT_EQ(Utf16Cut(text, 2), "a");
    EXPECT_EQ(Utf16Cut(text, 3), "a😀");
    EXPECT_EQ(Utf16Cut(text, 99), text);
    EXPECT_EQ(Utf16Substring(text, 2), "한b");
    EXPECT_EQ(Utf16Substring(text, 1, 3), "😀한");
}

TEST(TextTest, CasesAndTrimsBeyondAscii) {
    EXPECT_EQ(ToLower("ÉCOLE Ж I"), "école ж i");
    EXPECT_EQ(ToUpper("école ж ß"), "ÉCOLE Ж ß");
    EXPECT_EQ(Trim("\u3000\t a à\u00A0\n"), "a à");
    EXPECT_TRUE(IsBlank(" \u2003"));
}

TEST(TextTest, SplitsAndReplaces) {
    EXPECT_EQ(Split(",a,,b", ','), (Texts{"", "a", "", "b"}));
    EXPECT_EQ(Split("a::::b::", "::", EmptyParts::Skip), (Texts{"a", "b"}));
    EXPECT_EQ(Split("", ','), Texts{""});
    // Inserted text is not searched again, otherwise this would never end.
    EXPECT_EQ(Replace("aXa", "a", "aa"), "aaXaa");
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
}

}  // namespace
