/*
 * Keeps, for each Kind, the time it was last named, and drops any report that comes within Quiet
 * of that time. lastNamed is indexed by Kind, so Kinds must reach the last enumerator.
 */
#include "midi/BadMidi.h"

#include <array>
#include <optional>
#include <utility>

#include "core/StatusView.h"

namespace BadMidi {
namespace {
constexpr std::size_t Kinds = static_cast<std::size_t>(Kind::GlobalDump) + 1;

Now now = [] { return Clock::now(); };
std::array<std::optional<Clock::time_point>, Kinds> lastNamed;
}

void Report(Kind kind, const std::string& reason) {
    std::optional<Clock::time_point>& last = lastNamed[static_cast<std::size_t>(kind)];
    const Clock::time_point at = now();
    // Example: a TooLong report at 0.0 s is shown, one at 0.5 s is dropped, and one at 1.0 s is
    // shown; a dropped report does not move the stored time.
    if (last && at - *last < Quiet) return;
    last = at;
    Outlets::Status->Show("Bad dump: " + reason);
}

void SetClock(Now clock) { now = std::move(clock); }

void Reset() {
    now = [] { return Clock::now(); };
    lastNamed.fill(std::nullopt);
}
}
