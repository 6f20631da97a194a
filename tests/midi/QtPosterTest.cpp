// The hop from a MIDI service's thread to the event thread.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <thread>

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
    service.join();
    EXPECT_TRUE(order.empty());  // nothing runs before the event loop gets to it
    QElapsedTimer clock;
    clock.start();
    while (order.size() < 3 && clock.elapsed() < 2000) QCoreApplication::processEvents();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    for (const auto& id : threads) EXPECT_EQ(id, std::this_thread::get_id());
}
