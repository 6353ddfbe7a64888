/*
 * Checks that OrderedMap iterates in insertion order, copies independently and faults on misuse.
 */
#include "platform/core/ordered_map.h"

#include <gtest/gtest.h>

namespace {

TEST(OrderedMapTest, KeepsInsertionOrderThroughChangesAndCopies) {
    OrderedMap<int, std::string> map = {{3, "c"}, {1, "a"}, {2, "b"}};
    const auto copy = map;
    // Assigning to an existing key keeps its place, whereas erasing and adding again moves it to
    // the end: 3, 2, 1.
    map[3] = "changed";
    map.erase(1);
    map[1] = "again";
    EXPECT_EQ(map.Values(), (std::vector<std::string>{"changed", "b", "again"}));
    map.EraseIf([](int key, const std::string&) { return key != 2; });
    EXPECT_EQ(map.Keys(), std::vector{2});
    EXPECT_EQ(copy.Keys(), (std::vector{3, 1, 2}));
    EXPECT_EQ(copy.at(3), "c");
}

TEST(OrderedMapTest, MisuseIsAFault) {
    OrderedMap<int, int> map = {{1, 1}, {2, 2}};
    EXPECT_THROW(map.at(3), Fault);
    EXPECT_THROW(map.Add(1, 0), Fault);
    // Changing the map inside a loop over it is detected and faults.
    EXPECT_THROW(for (const auto& entry : map) map.erase(entry.first), Fault);
}

}  // namespace
