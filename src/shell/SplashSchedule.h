#pragma once
// The splash window's start-up schedule, one step per 400 ms tick: on the 2nd
// tick the shared category menu is made, on the 3rd the main window is built
// hidden and its first painting readied, on the 6th it is shown and the splash
// closes. The counter jumps from 4 to 7, so the 6th tick is the one that
// reaches 9.
#include <functional>

namespace SplashSchedule {
inline constexpr int PeriodMs = 400;

enum class Step { Nothing, MakeMenus, BuildMainWindow, ShowMainWindow };

class Schedule {
public:
    // Counts the tick and says what it is for; after the main window, nothing.
    Step Tick();
    int g3() const { return g3_; }

private:
    int g3_ = 0;
};

// A repeating tick: a timer in the application, driven by hand in tests.
class Ticker {
public:
    virtual ~Ticker() = default;
    // Calls tick once every period until Stop.
    virtual void Start(int periodMs, std::function<void()> tick) = 0;
    virtual void Stop() = 0;
};
}
