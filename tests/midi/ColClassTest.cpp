/*
 * Tests the queue of integer pairs that MIDI input fills. Remove drops the oldest entry and does
 * nothing on an empty queue. Entries leave in the order they were added, even past 2500 of them.
 * Program changes added with AddProgramChange keep their place among plain pairs and are told
 * apart by IsProgramChange.
 */
#include <gtest/gtest.h>

#include "midi/ColClass.h"

TEST(ColClass, RemoveOnAnEmptyQueueChangesNothing) {
    ColClass queue;
    queue.Remove();
    EXPECT_EQ(queue.Count(), 0);
    queue.Add(1, 2);
    queue.Remove();
    EXPECT_EQ(queue.Count(), 0);
    EXPECT_EQ(queue.A(0), 0);  // no pair there
}

TEST(ColClass, PairsLeaveInArrivalOrderPastTheOldCapacity) {
    ColClass queue;
    // Each pair sums to 2500, so a lost, reordered or swapped entry shows at once.
    for (int k = 0; k < 2500; ++k) queue.Add(k, 2500 - k);
    ASSERT_EQ(queue.Count(), 2500);
    for (int k = 0; k < 2500; ++k) {
        ASSERT_EQ(queue.A(0), k);
        ASSERT_EQ(queue.B(0), 2500 - k);
        queue.Remove();
    }
    EXPECT_EQ(queue.Count(), 0);
}

TEST(ColClass, ProgramChangesKeepTheirPlaceAmongPairs) {
    ColClass queue;
    queue.Add(10, 1);
    queue.AddProgramChange(2, 127);
    queue.Add(11, 2);
    const struct {
        bool programChange;
        int a, b;
    } expected[] = {{false, 10, 1}, {true, 2, 127}, {false, 11, 2}};
    for (const auto& e : expected) {
        EXPECT_EQ(queue.IsProgramChange(0), e.programChange);
        EXPECT_EQ(queue.A(0), e.a);
        EXPECT_EQ(queue.B(0), e.b);
        queue.Remove();
    }
    // Once the queue is empty, index 0 reports no program change.
    EXPECT_FALSE(queue.IsProgramChange(0));
}
