/*
 * Checks a cache that keeps what was read from a file's bytes, found again by content, not by
 * address. Of() runs the given reader only when nothing is kept for those bytes. The kept files'
 * sizes count against a budget.
 */
#include "platform/core/kept_readings.h"

#include <gtest/gtest.h>

#include "platform/core/fault.h"

namespace {

// Reads a file as its length, and counts the readings.
class KeptReadingsTest : public testing::Test {
protected:
    std::shared_ptr<const size_t> Read(std::string_view text) {
        return kept.Of(AsBytes(text), [&] {
            ++readings;
            return text.size();
        });
    }

    // With ten bytes, two four-byte texts fit and a third makes 12, so one must go.
    KeptReadings<size_t> kept{10};
    int readings = 0;
};

TEST_F(KeptReadingsTest, TheSameBytesAreReadOnceWhereverTheyComeFrom) {
    const std::string first = "abcd";
    const std::string again = "abcd";
    const auto reading = Read(first);
    // Comparing the pointers shows that the very same reading came back.
    EXPECT_EQ(Read(again), reading);
    EXPECT_EQ(Read("abce"), Read("abce"));
    EXPECT_EQ(readings, 2);
    EXPECT_EQ(kept.keptBytes(), 8u);
}

TEST_F(KeptReadingsTest, WhatWasReadLeastLongAgoGoesFirstOverTheBudget) {
    Read("aaaa");
    Read("bbbb");
    Read("aaaa");  // now "bbbb" is the one read least long ago
    Read("cccc");
    EXPECT_EQ(readings, 3);
    EXPECT_EQ(kept.keptBytes(), 8u);
    Read("aaaa");
    EXPECT_EQ(readings, 3);
    Read("bbbb");
    EXPECT_EQ(readings, 4);
}

TEST_F(KeptReadingsTest, AFileOverTheBudgetOrOneThatFailsIsNotKept) {
    EXPECT_EQ(*Read("a file of more than ten bytes"), 29u);
    Read("a file of more than ten bytes");
    EXPECT_EQ(readings, 2);
    EXPECT_EQ(kept.keptBytes(), 0u);

    EXPECT_THROW(kept.Of(AsBytes("bad"), []() -> size_t { throw Fault("damaged"); }), Fault);
    EXPECT_EQ(*Read("bad"), 3u);
    // The failed reader did not count itself, so the third reading is the retry of "bad", which
    // shows that the failure was not kept.
    EXPECT_EQ(readings, 3);
}

}  // namespace
