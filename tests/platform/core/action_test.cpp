/*
 * Checks how actions, lists of them and scheduled calls treat their owner. An Action pairs an
 * owner with a method or closure, and that pair is its identity: ActionList uses it to remove
 * entries and Scheduler to find pending calls. Counter is the owner throughout, and its total
 * shows which calls ran.
 */
#include "platform/core/action.h"

#include <gmock/gmock.h>

#include "platform/core/action_list.h"
#include "platform/core/ref.h"
#include "platform/core/scheduler.h"
#include "support/frames.h"
#include "support/incidents.h"

namespace {

struct Counter : Object {
    void Add(int amount) { total += amount; }
    void Bump() { ++total; }
    void Drop() { --total; }

    int total = 0;
};

void Ignore(int) {}

TEST(Action, ComparesByOwnerAndMethod) {
    Counter a;
    Counter b;
    // Each call wraps a new closure, so two results differ although owner and code are the same.
    // Only a copy of one equals it.
    const auto closure = [&] { return Action<int>(&a, [&a] { a.Bump(); }); };
    const Action<int> first = closure();

    EXPECT_TRUE(Action<int>(&a, &Counter::Add) == Action<int>(&a, &Counter::Add));
    EXPECT_FALSE(Action<int>(&a, &Counter::Add) == Action<int>(&b, &Counter::Add));
    EXPECT_FALSE(Action<int>(&a, &Counter::Add) == Action<int>(&a, &Counter::Bump));
    EXPECT_TRUE(Action<int>(&Ignore) == Action<int>(&Ignore));
    EXPECT_TRUE(first == Action<int>(first));
    EXPECT_FALSE(first == closure());
}

TEST(Action, KeepsItsOwnerThroughACallAndIsSkippedAfterwards) {
    auto counter = New<Counter>();
    int calls = 0;
    const Action<> action(counter.get(), [&, self = counter.get()] {
        // This drops the test's only reference to the owner during the call, so self stays usable
        // only because the action holds the owner until the call returns.
        counter = nullptr;
        self->Bump();
        ++calls;
    });
    action();
    action();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(action);
}

TEST(ActionList, MayBeChangedOrDestroyedWhileRaised) {
    Counter counter;
    auto list = New<ActionList<int>>();
    list->Add(&counter, [&] {
        list->Add(&counter, &Counter::Drop);
        EXPECT_TRUE(list->Remove(&counter, &Counter::Add));
        // The second AddOnce added nothing, so closure and Add, plus Drop, less Add, leaves 2. The
        // raise under way still calls Add(5) but not the new Drop, hence a total of 5.
        EXPECT_EQ(list->size(), 2);
        list = nullptr;
    });
    list->AddOnce(&counter, &Counter::Add);
    list->AddOnce(&counter, &Counter::Add);
    list->Raise(5);
    EXPECT_EQ(counter.total, 5);
}

TEST(ActionList, OnlyAGuardedRaiseGoesOnAfterAFault) {
    ExpectFault("Empty Ref<int>");
    Counter counter;
    ActionList<> list;
    list.Add([] { ++*Ref<int>(); });
    list.Add(&counter, &Counter::Bump);
    EXPECT_THROW(list.Raise(), Fault);
    list.RaiseGuarded("a test");
    EXPECT_EQ(counter.total, 1);
}

TEST(TimedCall, FiresRepeatsAndIsCancelledByIdentity) {
    Counter counter;
    Scheduler::CallAfter(0.5f, {&counter, &Counter::Bump}, 1);
    Scheduler::CallAfter(1, {&counter, &Counter::Drop});
    Scheduler::CallAfter(2, {&counter, &Counter::Drop});
    Scheduler::CancelCalls({&counter, &Counter::Drop});
    RunSeconds(2.5);
    // Bump runs at 0.5, 1.5 and 2.5 seconds. One cancel with an equal action removed both Drops.
    EXPECT_EQ(counter.total, 3);
    EXPECT_TRUE(Scheduler::IsCallPending({&counter, &Counter::Bump}));
    Scheduler::CancelCallsOf(&counter);
    RunSeconds(2);
    EXPECT_EQ(counter.total, 3);
}

}  // namespace
