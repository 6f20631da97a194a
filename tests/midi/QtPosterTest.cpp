// The hop from a MIDI service's thread to the event thread.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <thread>

#include "MidiTestSupport.h"
#include "midi/QtPoster.h"

TEST(QtPoster, TasksPostedFromAnotherThreadRunOnTheEventThreadInOrder) {
    QObject context;
    QtPoster poster(&context);
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    std::thread service([&] {
        for (int k = 0; k < 3; ++k)
            poster.Post([&, k] {
                order.push_back(k);
                threads.push_back(std::this_thread::get_id());
            });
    });
    // The join comes before the check, so all three posts have finished and still nothing has run:
    // the tasks wait for the event loop.
    service.join();
    EXPECT_TRUE(order.empty());  // nothing runs before the event loop gets to it
    QElapsedTimer clock;
    clock.start();
    while (order.size() < 3 && clock.elapsed() < 2000) QCoreApplication::processEvents();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    // Every task ran on the thread that processes events, not on the thread that posted it.
    for (const auto& id : threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST(QtPoster, QtTimersKeepThePauseAfterSystemExclusive) {
    ResetSharedState();
    QObject context;
    // The output's pause is driven by Qt timers here, so time passes only while events are
    // processed.
    DrainOutputWithQtTimers(&context);
    const milliseconds never{0};
    RecordingPort port(never);
    MidiMessages::Output().SetPort(&port);
    QElapsedTimer clock;
    clock.start();
    MidiMessages::Send_sysex(false, SysexOfLength(8));
    MidiMessages::Send_CC(false, 0xB0, 7, 1);
    // Only the System Exclusive message goes out at once; the control change waits behind the
    // pause.
    EXPECT_EQ(port.sent.size(), 1u);
    while (port.sent.size() < 2 && clock.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    ASSERT_EQ(port.sent.size(), 2u);
    // At least 50 ms passed before the control change was sent.
    EXPECT_GE(clock.elapsed(), 50);
    // Shared state is reset before the local port and context go out of scope.
    ResetSharedState();
}
