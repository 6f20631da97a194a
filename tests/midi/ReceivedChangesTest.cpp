/*
 * Tests for ReceivedChanges, a queue of parameter pairs and program changes that is read by index
 * from the oldest entry (index 0) and popped from the front by Remove. The tests cover Remove on
 * an empty queue, keeping thousands of entries in order, program changes keeping their place among
 * pairs, Merge and MakeRoom on a full queue. Fill and Entries turn short strings into queue
 * contents and back, so each Merge case reads as two lists.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "midi/ReceivedChanges.h"

TEST(ReceivedChanges, RemoveOnAnEmptyQueueChangesNothing) {
    ReceivedChanges queue;
    // Remove on an empty queue must do nothing rather than fail, and the same holds once the only
    // entry is gone.
    queue.Remove();
    EXPECT_EQ(queue.Count(), 0);
    queue.Add(1, 2);
    queue.Remove();
    EXPECT_EQ(queue.Count(), 0);
    EXPECT_EQ(queue.A(0), 0);  // no pair there
}

TEST(ReceivedChanges, PairsLeaveInArrivalOrderPastTheOldCapacity) {
    ReceivedChanges queue;
    // 2500 entries are added with none removed, so the queue must grow to hold them all; A counts
    // up while B counts down, so a lost or swapped entry shows in both fields.
    for (int k = 0; k < 2500; ++k) queue.Add(k, 2500 - k);
    ASSERT_EQ(queue.Count(), 2500);
    for (int k = 0; k < 2500; ++k) {
        // Reading index 0 and then removing checks first-in-first-out order: at k = 3 the head
        // must be the pair (3, 2497).
        ASSERT_EQ(queue.A(0), k);
        ASSERT_EQ(queue.B(0), 2500 - k);
        queue.Remove();
    }
    EXPECT_EQ(queue.Count(), 0);
}

TEST(ReceivedChanges, ProgramChangesKeepTheirPlaceAmongPairs) {
    ReceivedChanges queue;
    queue.Add(10, 1);
    queue.AddProgramChange(2, 127);
    queue.Add(11, 2);
    // Each row gives what index 0 must hold before the next Remove; a program change reports its
    // two arguments through A and B, as a pair does.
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
    // Once the queue is empty, IsProgramChange(0) is expected to read false.
    EXPECT_FALSE(queue.IsProgramChange(0));
}

namespace {
// The queue's entries, oldest first: "p=v" for a pair, "PC b:p" for a program change.
std::vector<std::string> Entries(const ReceivedChanges& queue) {
    std::vector<std::string> entries;
    // Walks indexes 0 to Count()-1, so the list runs oldest first, as the expected lists are
    // written.
    for (int k = 0; k < queue.Count(); ++k)
        entries.push_back(queue.IsProgramChange(k) ? "PC " + std::to_string(queue.A(k)) + ":" + std::to_string(queue.B(k))
                                                   : std::to_string(queue.A(k)) + "=" + std::to_string(queue.B(k)));
    return entries;
}

// "p=v" adds a pair, "PC b:p" a program change.
void Fill(ReceivedChanges& queue, const std::vector<std::string>& entries) {
    for (const std::string& e : entries) {
        int a = 0, b = 0;
        // The "PC" form is tried first, and "5=1" fails that scan and falls to the pair form; a
        // string matching neither form adds nothing.
        if (std::sscanf(e.c_str(), "PC %d:%d", &a, &b) == 2) queue.AddProgramChange(a, b);
        else if (std::sscanf(e.c_str(), "%d=%d", &a, &b) == 2) queue.Add(a, b);
    }
}
}

TEST(ReceivedChanges, MergeKeepsEachParametersLastPairInItsPlaceWithinARunBetweenProgramChanges) {
    const struct {
        const char* name;
        std::vector<std::string> queued, merged;
    } cases[] = {
        {"a repeat goes to its last place", {"5=1", "6=1", "5=2", "7=1"}, {"6=1", "5=2", "7=1"}},
        {"a long run of one parameter", {"5=1", "5=2", "5=3", "5=4"}, {"5=4"}},
        {"never across a program change",
         {"5=1", "5=2", "PC 1:3", "5=3", "PC 1:4", "PC 1:4", "5=4", "5=5"},
         {"5=2", "PC 1:3", "5=3", "PC 1:4", "PC 1:4", "5=5"}},
        {"numbers the parser cannot make are kept as they are", {"-1=1", "-1=2", "70000=1", "70000=2"},
         {"-1=1", "-1=2", "70000=1", "70000=2"}},
        {"the largest number the parser makes", {"32895=1", "32895=2"}, {"32895=2"}},
        {"nothing to merge", {"1=1", "PC 0:0", "2=2"}, {"1=1", "PC 0:0", "2=2"}},
    };
    // Each case fills a fresh queue, merges, then merges again; the second Merge must change
    // nothing. For example, {5=1, 6=1, 5=2, 7=1} drops 5=1 and keeps 5=2 after 6=1. Pairs for
    // parameters -1 and 70000 must stay as they are, while pairs for 32895 merge.
    for (const auto& c : cases) {
        ReceivedChanges queue;
        Fill(queue, c.queued);
        queue.Merge();
        EXPECT_EQ(Entries(queue), c.merged) << c.name;
        queue.Merge();
        EXPECT_EQ(Entries(queue), c.merged) << c.name << ", merged twice";
    }
}

TEST(ReceivedChanges, AFullQueueMergesForRoomAndAtWorstDropsItsOldestNeverTheNewest) {
    ReceivedChanges queue;
    // Full of one parameter after the head of the ring has moved: merging makes room.
    queue.Add(1, 1);
    queue.Remove();
    for (int k = 0; k < ReceivedChanges::Capacity; ++k) queue.Add(9, k);
    ASSERT_EQ(queue.Count(), ReceivedChanges::Capacity);
    // MakeRoom returns true when merging frees space: Capacity pairs for parameter 9 collapse to
    // the newest one, 9=Capacity-1.
    EXPECT_TRUE(queue.MakeRoom());
    EXPECT_EQ(Entries(queue), (std::vector<std::string>{"9=" + std::to_string(ReceivedChanges::Capacity - 1)}));

    // Full of program changes: nothing merges, so a long flood keeps the newest
    // entries, in order, and never holds more than its room.
    ReceivedChanges flooded;
    // Program changes alternate with pairs whose parameters are all different, so Merge has
    // nothing to drop and a full queue has to lose its oldest entries instead.
    for (int k = 0; k < 3 * ReceivedChanges::Capacity + 7; ++k) {
        if (k % 2 == 0) flooded.AddProgramChange(0, k % 128);
        else flooded.Add(k, k);
        ASSERT_LE(flooded.Count(), ReceivedChanges::Capacity);
    }
    EXPECT_FALSE(flooded.MakeRoom());
    // last is the final k, 3*Capacity+6. It is even, so the newest entry is a program change with
    // B = last % 128, and the entry before it is the pair from k = last-1.
    const int last = 3 * ReceivedChanges::Capacity + 6;
    EXPECT_TRUE(flooded.IsProgramChange(flooded.Count() - 1));
    EXPECT_EQ(flooded.B(flooded.Count() - 1), last % 128);
    EXPECT_EQ(flooded.A(flooded.Count() - 2), last - 1);
    // One entry is kept per k and Capacity entries remain, so the oldest kept entry comes from k =
    // last - Capacity + 1.
    EXPECT_EQ(flooded.A(0), last - ReceivedChanges::Capacity + 1);
}
