#include "platform/core/object.h"

#include <optional>
#include <thread>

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

#ifndef NDEBUG
// A tie's count is not atomic, so one that is shared must stay on the main thread.
TEST(ObjectDeathTest, ATieSharedOffTheMainThreadStopsADebugBuild) {
    const auto offMain = [](const auto& touch) { std::thread(touch).join(); };
    Counted object;
    Lifeline held(&object);
    EXPECT_DEATH(offMain([&] { const Lifeline copy = held; }), "shared off the main thread");
    EXPECT_DEATH(offMain([&] { const Lifeline ended = std::move(held); }), "shared off the main thread");
    std::optional<Counted> watched(std::in_place);
    const Lifeline watching(&*watched);
    EXPECT_DEATH(offMain([&] { watched.reset(); }), "shared off the main thread");
    // What only its own thread ever sees is no concern.
    offMain([] { const Counted alone; });
}
#endif

}  // namespace
