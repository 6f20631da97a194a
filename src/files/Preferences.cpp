/*
 * Keeps the editor preferences in Values and KeptLines and turns them into and out of the file's
 * text: six text lines, then 21 integers, one a line. ReadWritePref reads through DataFolderFiles
 * into ApplyPref or saves the text FormatPref builds. ControlInput derives the input settings from
 * the first two values.
 */
#include "files/Preferences.h"

#include <algorithm>

#include "core/DataFolderFiles.h"
#include "core/SettingsLines.h"
#include "files/MainSettings.h"

namespace Preferences {
std::array<int, 21> Values{};
std::array<std::string, 21> KeptLines;

namespace {
constexpr std::size_t TextLines = 6;
// Six text lines plus 21 numbers make 27 lines.
constexpr std::size_t FileLines = TextLines + 21;

void Read() {
    const WholeFile::FileRead file = DataFolderFiles::Read(PreferencesFileName, MainSettings::LargestSettingsFile,
                                                       "The editor starts from its default preferences.");
    // A failed read or an empty file leaves the current preferences as they are.
    if (!file || file.bytes.empty()) return;
    ApplyPref(std::string_view(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()));
}
}

void ApplyPref(std::string_view text) {
    auto lines = SettingsLines::Split(text, FileLines);
    lines.resize(FileLines);  // missing lines read as empty
    // Only entries 0-5 of KeptLines are set here; the rest keep what they held.
    for (std::size_t i = 0; i < TextLines; ++i) KeptLines[i] = lines[i];
    for (std::size_t i = 0; i < Values.size(); ++i) Values[i] = SettingsLines::Number(lines[TextLines + i]);
}

std::string FormatPref() {
    // Lines end with "\n" whatever the platform line break, so the file always has 27 lines.
    std::string text;
    for (std::size_t i = 0; i < TextLines; ++i) text += SettingsLines::OneLine(KeptLines[i]) + "\n";
    for (int value : Values) text += std::to_string(value) + "\n";
    return text;
}

bool ReadWritePref(std::string_view mode) {
    if (mode == "R") Read();
    if (mode == "W") return DataFolderFiles::Save(PreferencesFileName, FormatPref(), "the preferences");
    return true;
}

InputPrefs ControlInput() {
    InputPrefs prefs;
    // The step as the file gives it (0 leaves the wheel doing nothing), bounded
    // past every control's range so that no value plus the step overflows.
    constexpr int WidestRange = 16384;
    prefs.wheelStep = std::clamp(Values[0], -WidestRange, WidestRange);
    prefs.dragMode = Values[1];
    return prefs;
}

void Reset() {
    Values.fill(0);
    KeptLines.fill({});
}
}
