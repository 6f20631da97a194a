#pragma once
// Timers that the test fires by hand, a view that counts what it is asked, and
// questions answered by a script.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "commands/WindowTimer.h"
#include "commands/WindowView.h"
#include "core/Asker.h"

class FakeTimer : public WindowTimer {
public:
    void SetPeriod(std::chrono::milliseconds value) override { period = value; }
    void StartOnce() override {
        running = true;
        repeating = false;
    }
    void StartRepeating() override {
        running = true;
        repeating = true;
    }
    void Stop() override { running = false; }
    bool Running() const override { return running; }

    // Fires it as the event loop would: a single shot stops first.
    template <class Action>
    void Fire(Action action) {
        ASSERT_TRUE(running);
        if (!repeating) running = false;
        action();
    }

    std::chrono::milliseconds period{0};
    bool running = false;
    bool repeating = false;
};

class CountingView : public WindowView {
public:
    void CloseWindow() override { ++closed; }
    int closed = 0;
};

class ScriptedAsker : public Asker {
public:
    void Notice(const std::string& text) override { notices.push_back(text); }
    int Ask(const std::string& text) override {
        questions.push_back(text);
        return answer ? answer() : 0;
    }
    // With defer, questions asked without waiting stay open until the test answers them.
    void AskWithoutWaiting(const std::string& text, std::function<void(int)> answered) override {
        if (!defer) return Asker::AskWithoutWaiting(text, std::move(answered));
        questions.push_back(text);
        open.push_back(std::move(answered));
    }
    std::function<int()> answer;
    bool defer = false;
    std::vector<std::function<void(int)>> open;
    std::vector<std::string> questions;
    std::vector<std::string> notices;
};
