#include "platform/core/object.h"

#include <optional>

#include <gtest/gtest.h>

namespace {

struct Counted : Object {};

int LiveCounted() {
    int count = 0;
    int total = 0;
    Object::VisitLive([&](const Object& object) {
        ++total;
        count += dynamic_cast<const Counted*>(&object) != nullptr;
    });
    EXPECT_EQ(total, Object::liveCount());
    return count;
}

TEST(Object, EachLiveOneIsVisitedOnceWhicheverGoesFirst) {
    std::optional<Counted> first(std::in_place);
    std::optional<Counted> middle(std::in_place);
    std::optional<Counted> last(*middle);
    EXPECT_EQ(LiveCounted(), 3);
    middle.reset();
    EXPECT_EQ(LiveCounted(), 2);
    last.reset();
    EXPECT_EQ(LiveCounted(), 1);
    first.reset();
    EXPECT_EQ(LiveCounted(), 0);
}

}  // namespace
