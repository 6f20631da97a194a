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
    for (int k = 0; k < 2500; ++k) queue.Add(k, 2500 - k);
    ASSERT_EQ(queue.Count(), 2500);
    for (int k = 0; k < 2500; ++k) {
        ASSERT_EQ(queue.A(0), k);
        ASSERT_EQ(queue.B(0), 2500 - k);
        queue.Remove();
    }
    EXPECT_EQ(queue.Count(), 0);
}
