/*
 * Checks the free helpers for node trees, numbers, dates and texts against small fixed inputs, and
 * then which reads of a two-key map leave an inner map behind.
 */
#include "framework/common_global.h"

#include <gtest/gtest.h>

#include "framework/component_ex.h"
#include "framework/multi_key_dictionary.h"

namespace {

using namespace CommonGlobal;
using Nodes = std::vector<Handle<Node>>;

TEST(CommonGlobal, WalksTreesWithAndWithoutHiddenNodes) {
    const auto a = Node::Create("A");
    const auto b = CreateChild(a, "B");
    const auto c = CreateChild(b, "C");
    const auto d = CreateChild(a, "D");
    AttachComponent<ComponentEx>(c);
    // Hiding B hides C as well, though C's own flag stays on. The calls below differ in whether
    // they still reach these two.
    b->SetActive(false);

    Nodes all;
    GetChildsIncludingInactiveObject(all, a);
    EXPECT_EQ(all, (Nodes{b, c, d}));
    EXPECT_EQ(GetSceneNodesToAll(a), (Nodes{a, d}));
    EXPECT_EQ(GetChildsByOneStep(a), Nodes{d});
    EXPECT_EQ(FindSceneNodesOfAttachedComponent<ComponentEx>(), Nodes{c});
    EXPECT_TRUE(IsContainsComponent(c, "ComponentEx"));
    EXPECT_EQ(GetParentPath(a, c, true), "A/B/");
    EXPECT_EQ(GetParentPath(a, c, false), "B/");
}

TEST(CommonGlobal, NumbersAnglesAndTexts) {
    // Digits are read downwards from the hundreds place: one gives 3 and two give 34. Asking for
    // five gives 345, since three are left.
    EXPECT_EQ(GetDigits(12345, 100, 1), 3);
    EXPECT_EQ(GetDigits(12345, 100, 2), 34);
    EXPECT_EQ(GetDigits(12345, 100, 5), 345);
    EXPECT_EQ(GetArc({}, {1, 1}, 0), 45);
    EXPECT_EQ(GetArc({}, {-1, -1}, 0), 225);
    EXPECT_EQ(GetArc({}, {1, 1, 9}, 2), -1);
    EXPECT_EQ(GetDateYMDDays(0), "1970-01-01(목)");
    // The input is in milliseconds: 90,060 seconds are 25 hours and 1 minute, so the date moves on
    // by one day.
    EXPECT_EQ(GetDateYYMMDDHHMM(90'060'000), "70-01-02 01:01");
    EXPECT_EQ(MakePath({"/a/", "b", "c/"}), "a/b/c/");
    EXPECT_EQ(GetThreeDigitCommaStringFormat(-1234), "-1,234");
}

TEST(MultiKeyDictionary, OnlyReadingAddsAnInnerMap) {
    MultiKeyDictionary<int, char, int> map;
    EXPECT_FALSE(map.ContainsKey(1, 'a'));
    EXPECT_TRUE(map.empty());
    map[1]['a'] = 7;
    EXPECT_TRUE(map.ContainsKey(1, 'a'));
    EXPECT_FALSE(map.ContainsKey(1, 'b'));
    // The subscript adds the inner map for 2 before at() fails, so the key remains after the
    // throw.
    EXPECT_THROW(map[2].at('a'), Fault);
    EXPECT_TRUE(map.contains(2));
}

}  // namespace
