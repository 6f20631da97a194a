/*
 * QueuedPoster keeps timed tasks in one vector guarded by a mutex. Posting appends a task and
 * wakes any waiter. RunPending moves the due tasks out under the lock and runs them only after
 * releasing it. RunUntil alternates running due tasks with sleeping until the next due time or its
 * deadline.
 */
#include "midi/Poster.h"

#include <algorithm>

void QueuedPoster::Post(std::function<void()> task) { PostAfter(std::chrono::milliseconds(0), std::move(task)); }

void QueuedPoster::PostAfter(std::chrono::milliseconds delay, std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back({Clock::now() + delay, std::move(task)});
    }
    wake_.notify_all();
}

std::size_t QueuedPoster::RunPending() {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(mutex_);
        const auto now = Clock::now();
        // stable_partition keeps the posting order among the due tasks.
        const auto waiting = std::stable_partition(tasks_.begin(), tasks_.end(),
                                                   [now](const Task& task) { return task.due <= now; });
        for (auto it = tasks_.begin(); it != waiting; ++it) due.push_back(std::move(it->work));
        tasks_.erase(tasks_.begin(), waiting);
    }
    // Run without the lock held, so a task may post again without deadlocking, and a task it posts
    // waits for the next call.
    for (auto& work : due) work();
    return due.size();
}

bool QueuedPoster::RunUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto end = Clock::now() + timeout;
    while (true) {
        RunPending();
        if (done()) return true;
        const auto now = Clock::now();
        if (now >= end) return false;
        std::unique_lock lock(mutex_);
        auto wakeAt = end;
        // Sleeps until the earliest queued task or the deadline; a Post from another thread
        // notifies and ends the wait early, and the loop absorbs spurious wakes.
        for (const auto& task : tasks_) wakeAt = std::min(wakeAt, task.due);
        wake_.wait_until(lock, wakeAt);
    }
}
