/*
 * Maps each tick to a start-up step using a counter that skips 4 to 6, so ticks 1 to 6 give counts
 * 1, 2, 3, 7, 8 and 9.
 */
#include "shell/SplashSchedule.h"

namespace SplashSchedule {
namespace {
constexpr int MenusTick = 2;
constexpr int BuildTick = 3;
constexpr int JumpFrom = 4;
constexpr int JumpTo = 7;
constexpr int MainWindowTick = 9;
}

Step Schedule::Tick() {
    // Once the counter reaches 9 it stops, so any later ticks return Nothing.
    if (g3_ >= MainWindowTick) return Step::Nothing;
    ++g3_;
    if (g3_ == JumpFrom) g3_ = JumpTo;
    if (g3_ == MenusTick) return Step::MakeMenus;
    if (g3_ == BuildTick) return Step::BuildMainWindow;
    if (g3_ == MainWindowTick) return Step::ShowMainWindow;
    return Step::Nothing;
}
}
