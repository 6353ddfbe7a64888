/*
 * Checks how a ring buffer wraps its positions and refuses a size of zero, and that a queue hands
 * out its oldest message first.
 */
#include <gtest/gtest.h>

#include "framework/containers/circular_buffer.h"
#include "framework/containers/message_queue.h"

TEST(CircularBuffer, WrapsInBothDirections) {
    CircularBuffer<int> ring(10);
    // Twelve puts into ten slots leave 11 and 12 in slots 0 and 1. Position -1 wraps to slot 9,
    // and 12 wraps to slot 2.
    for (int i = 1; i <= 12; ++i) ring.Put(i);
    EXPECT_EQ((std::array{ring.Last(), ring.GetAt(0), ring.GetAt(-1), ring.GetAt(12)}),
              (std::array{12, 11, 10, 3}));

    int pos = 0;
    ring.RefBackward(pos);
    EXPECT_EQ(pos, 9);
    EXPECT_THROW(CircularBuffer<int>(0), std::invalid_argument);
}

TEST(MessageQueue, GivesTheOldestFirstAndNothingWhenEmpty) {
    MessageQueue<int> queue;
    queue.Enqueue(1);
    queue.Enqueue(2);
    EXPECT_EQ(queue.Dequeue(), 1);
    EXPECT_EQ(queue.Dequeue(), 2);
    EXPECT_FALSE(queue.hasMessage());
    EXPECT_THROW(queue.Dequeue(), Fault);
}
