#pragma once
// Hands work to the event thread. MIDI services call back on threads of their
// own; they copy the bytes and post them here, so that parsing and every piece
// of shared state stay on the one event thread.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

class Poster {
public:
    virtual ~Poster() = default;
    // Safe from any thread; the task runs later on the event thread.
    virtual void Post(std::function<void()> task) = 0;
};

// A poster with its own queue, for programs without a Qt event loop (tests, the
// simulated instrument): the owner thread runs what is due.
class QueuedPoster : public Poster {
public:
    using Clock = std::chrono::steady_clock;

    void Post(std::function<void()> task) override;
    // Runs the task once its time has come.
    void PostAfter(std::chrono::milliseconds delay, std::function<void()> task);
    // Runs every task that is due, in posting order; returns how many ran.
    std::size_t RunPending();
    // Runs due tasks as they come until the condition holds or the time is over;
    // returns the condition's last answer.
    bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout);

private:
    struct Task {
        Clock::time_point due;
        std::function<void()> work;
    };
    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Task> tasks_;
};
