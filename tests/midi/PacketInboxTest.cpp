// The hop from a MIDI service's thread to the event thread, a batch at a time.
#include <gtest/gtest.h>

#include <thread>

#include "midi/PacketInbox.h"

namespace {
using Bytes = std::vector<std::uint8_t>;

// Counts the tasks posted, and runs them when asked.
class CountingPoster : public QueuedPoster {
public:
    // Counts each task before handing it on to the queue, so the test can set the number of posted
    // tasks against the number of batches received.
    void Post(std::function<void()> task) override {
        ++posted;
        QueuedPoster::Post(std::move(task));
    }
    // It is atomic because Post is called on the service thread while the test thread reads the
    // count.
    std::atomic<int> posted{0};
};

TEST(PacketInbox, AFloodFromAnotherThreadArrivesWholeInOrderInFewHandOvers) {
    CountingPoster poster;
    auto inbox = PacketInbox::Make(poster);
    std::vector<Bytes> received;
    int batches = 0;
    inbox->SetReceiver([&](const MidiPorts::PacketList& batch) {
        ++batches;
        received.insert(received.end(), batch.begin(), batch.end());
    });
    // Each packet carries its index in its two data bytes. For example, k = 300 gives {0xB0, 2,
    // 44}, because 300 >> 7 is 2 and 300 & 0x7F is 44.
    constexpr int Packets = 20000;
    std::thread service([&] {
        for (int k = 0; k < Packets; ++k)
            inbox->Deliver({0xB0, static_cast<std::uint8_t>(k >> 7 & 0x7F), static_cast<std::uint8_t>(k & 0x7F)});
    });
    while (static_cast<int>(received.size()) < Packets) poster.RunUntil([&] { return false; }, std::chrono::milliseconds(1));
    // Runs any task still queued after the loop, so every posted task has had its turn before
    // posted and batches are compared.
    service.join();
    poster.RunPending();

    ASSERT_EQ(received.size(), static_cast<std::size_t>(Packets));
    // Index k must hold a packet whose third byte is k & 0x7F, so any drop or reordering fails at
    // the first index out of place.
    for (int k = 0; k < Packets; ++k) ASSERT_EQ(received[static_cast<std::size_t>(k)][2], k & 0x7F) << k;
    EXPECT_EQ(poster.posted.load(), batches) << "one posted task for each batch, none empty";
    // Fewer batches than packets shows that packets arriving close together were grouped into one
    // handover.
    EXPECT_LT(batches, Packets);
}

TEST(PacketInbox, WhatComesWhileABatchIsHandedOverWaitsForTheNextTurn) {
    QueuedPoster poster;
    auto inbox = PacketInbox::Make(poster);
    std::vector<std::vector<int>> batches;
    inbox->SetReceiver([&](const MidiPorts::PacketList& batch) {
        std::vector<int> firsts;
        for (const Bytes& packet : batch) firsts.push_back(packet[0]);
        batches.push_back(firsts);
        // The receiver's own work brings more: it is not handed over in this turn.
        if (batches.size() == 1) inbox->Deliver({3});
    });
    inbox->Deliver({1});
    inbox->Deliver({2});
    // Two deliveries before the queue runs produce a single task that carries both packets.
    EXPECT_EQ(poster.RunPending(), 1u);
    EXPECT_EQ(batches, (std::vector<std::vector<int>>{{1, 2}}));
    // The packet delivered from inside the receiver got a task of its own, and it runs only in
    // this second turn.
    EXPECT_EQ(poster.RunPending(), 1u);
    EXPECT_EQ(batches, (std::vector<std::vector<int>>{{1, 2}, {3}}));
    // Nothing is left over: no task was posted for an empty inbox.
    EXPECT_EQ(poster.RunPending(), 0u);
}

TEST(PacketInbox, NothingArrivesOnceClosedOrGone) {
    QueuedPoster poster;
    int received = 0;
    auto inbox = PacketInbox::Make(poster);
    inbox->SetReceiver([&](const MidiPorts::PacketList& batch) { received += static_cast<int>(batch.size()); });
    inbox->Deliver({1});
    // Closing after a delivery has already been posted means the queued task still runs at the
    // next RunPending but hands nothing over, and the Deliver that follows is dropped.
    inbox->Close();
    inbox->Deliver({2});
    poster.RunPending();
    EXPECT_EQ(received, 0);

    auto gone = PacketInbox::Make(poster);
    gone->SetReceiver([&](const MidiPorts::PacketList& batch) { received += static_cast<int>(batch.size()); });
    gone->Deliver({1});
    gone.reset();  // the task posted for it finds it expired
    poster.RunPending();
    EXPECT_EQ(received, 0);
}
}
