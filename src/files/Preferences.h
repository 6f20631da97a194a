#pragma once
// The editor preferences and their file "zuzprf.ini" in the data folder:
// six text lines kept as read, then Values 0-20, one integer a line.
#include <array>
#include <string>
#include <string_view>

#include "controls/ControlListener.h"

namespace Preferences {
inline constexpr const char* PreferencesFileName = "zuzprf.ini";

// 0 mouse-wheel step (1; -1 scrolls the other way; 0 turns nothing), 1 knob motion
// (0 circular, 1 vertical, 2 vertical and horizontal), 2 sequencer control,
// 3-20 kept as read.
extern std::array<int, 21> Values;
// Entries 0-5 carry the file's first six lines.
extern std::array<std::string, 21> KeptLines;

// "R" reads the file (a missing file changes nothing; one that cannot be read
// neither, and it is kept aside, the user told), "W" writes it, telling a
// failure; any other mode does nothing. False only when nothing was written.
bool ReadWritePref(std::string_view mode);
// Takes the preferences from the file's text.
void ApplyPref(std::string_view text);
std::string FormatPref();
// The wheel step and drag mode the painted controls read at every turn.
InputPrefs ControlInput();

void Reset();
}
