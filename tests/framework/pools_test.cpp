/*
 * Checks three kinds of reuse: a pool of plain items, a pool of node instances made from a
 * blueprint, and a per-class stack of objects. In each, something is taken, given back and taken
 * again.
 */
#include <gtest/gtest.h>

#include "framework/pools/pool_element.h"
#include "framework/pools/pool_target.h"
#include "platform/core/fault.h"
#include "support/blueprints.h"

namespace {

TEST(Pools, ItemsGoOutInTurnAndThePoolGrowsOnlyWhenAllAreOut) {
    int made = 0;
    ObjectPool<int> pool({NoOwner, [&] { return made++; }}, 3);
    // Items 0, 1 and 2 are made up front and go out starting from 1. With all three out, the
    // fourth request makes 3.
    for (const int expected : {1, 2, 0, 3}) EXPECT_EQ(pool.GetItem(), expected);
    pool.ReleaseItem(0);
    pool.ReleaseItem(2);
    // An item the pool does not know is ignored, so 2 of the 4 stay in use.
    pool.ReleaseItem(99);
    EXPECT_EQ(pool.CountUsedItems(), 2);
    EXPECT_EQ(pool.GetItem(), 2);
    EXPECT_EQ(pool.Count(), 4);
}

TEST(Pools, InstancesComeBackHiddenAndAreUsedAgain) {
    const auto coin = FixtureBlueprint(R"(<Node name="Coin"/>)");
    const auto root = Node::Create("Pool");
    const auto table = Node::Create("Table");
    PoolTarget pool;
    pool.Init(root);
    const auto first = pool.SpawnObject(coin, {1, 2, 0}, Vector3::All(2), {}, true);
    const auto second = pool.SpawnObject(coin, true);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->position(), (Vector3{1, 2, 0}));
    // Spawning has already made a pool for this blueprint, and a second one is refused.
    EXPECT_THROW(pool.WarmPool(coin, 1), Fault);

    // Moved away from the root, so the two releases can be told apart: the first returns the node
    // there, the second leaves it.
    for (const auto& instance : {first, second}) instance->SetParent(table);
    pool.ReleaseObject(first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->parent(), root);
    EXPECT_EQ(first->localScale(), Vector3::All(1));
    EXPECT_EQ(pool.SpawnObject(coin, true), first);
    pool.ReleaseNStayObject(second);
    EXPECT_EQ(second->parent(), table);
    EXPECT_EQ(pool.SpawnObject(coin, true), second);
}

TEST(Pools, AClassRecyclesItsObjectsLastInFirstOut) {
    struct Line : PoolElement<Line> {};
    const std::vector lines{Line::Pop(), Line::Pop()};
    PushAll(lines);
    EXPECT_EQ(Line::Pop(), lines[1]);
    Line::Clear();
    // The first object was still waiting in the pool, so getting another one shows that Clear
    // emptied it.
    EXPECT_NE(Line::Pop(), lines[0]);
}

}  // namespace
