#pragma once
// What the instrument sends that the editor cannot use is dropped and named on
// the main window's status line ("Bad dump: ..."), each kind at most once a
// second, so that a flood of it neither buries the line nor costs a repaint a
// message. The clock is injected so tests can step over the second.
#include <chrono>
#include <functional>
#include <string>

namespace BadMidi {
enum class Kind {
    TooLong,        // System Exclusive past the 1 MiB cap
    NeverEnded,     // System Exclusive that a new F0 cut off before its F7
    CutShort,       // System Exclusive that another status byte cut off
    UnknownDevice,  // a dump of the instrument's maker for a device that is no Zuziv
    ProgramDump,    // a program or edit-buffer dump refused by the intake
    GlobalDump,     // a damaged global dump
};
inline constexpr std::chrono::seconds Quiet{1};

using Clock = std::chrono::steady_clock;
using Now = std::function<Clock::time_point()>;

// "Bad dump: " and the reason, unless this kind was named less than Quiet ago.
void Report(Kind kind, const std::string& reason);
void SetClock(Now now);
// Nothing named yet, on the steady clock.
void Reset();
}
