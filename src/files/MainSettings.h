#pragma once
// The main settings file "kestrune.ini" in the data folder: 50 lines, a value's
// meaning is its line number (0-based):
//   0, 1, 48  kept as read            29      MIDI channel 0-15
//   2, 3, 4   MIDI in, out, keyboard  30, 31  Cubase and Cakewalk export paths
//   5-28      category names 0-23     32      piano velocity
//   33-47     empty                   49      model 37 or 39
#include <array>
#include <string>
#include <string_view>

namespace MainSettings {
// The lines of the file as read at start-up; lines 0, 1 and 48 go back unchanged.
extern std::array<std::string, 50> LinesAsRead;
}

namespace MainSettings {
inline constexpr const char* MainSettingsFileName = "kestrune.ini";
inline constexpr std::size_t MainSettingsLines = 50;

// The model the next start is to use when it differs from the running one
// (a model change the user did not restart for); 0 for none.
extern int NextStartModel;

// The largest settings file read; a larger one cannot be ours.
inline constexpr std::size_t LargestSettingsFile = 1u << 20;

// "R" reads the file into the settings (a missing file changes nothing; one
// that cannot be read changes nothing either and is kept aside, the user
// told), "W" writes them, telling a failure. False only when nothing was written.
bool ReadWriteIni(std::string_view mode);
// Takes the settings from the file's text.
void ApplyIni(std::string_view text);
// The file's text for the current settings.
std::string FormatIni();
// Keeps the model for the next start and writes the settings at once; the
// running editor goes on with the model it started with. Nothing is kept in a
// run that shares its data folder.
bool SaveModelForNextStart(int model);

void ResetIni();
}
