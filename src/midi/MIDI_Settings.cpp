// The MIDI settings file qelzuzmid.ini: ten lines at fixed positions.
//   0-2  input, output, keyboard port numbers (decimal, -1 = none)
//   3-5  input, keyboard, output port display names (note the order)
//   6-9  ClockOn, RealTmCnt, VsysexOn, XP_ON as "on" / "off"
// Lines past these are ignored. Lines may end in LF, CRLF or CR; we write LF.
#include <filesystem>
#include <sstream>

#include "core/Declarations.h"
#include "core/SettingsLines.h"
#include "core/WholeFile.h"
#include "midi/MIDI_Module.h"

namespace MIDI_Module {
namespace {
constexpr const char* FileName = "qelzuzmid.ini";
constexpr std::size_t KnownLines = 10;

std::string settingsPath() { return Declarations::App_App_Path + FileName; }

const char* onOff(bool value) { return value ? "on" : "off"; }

bool readSettings() {
    if (!std::filesystem::exists(settingsPath())) return true;
    const std::vector<std::uint8_t> bytes = ZZZZZ::Open_File(settingsPath());
    std::vector<std::string> lines = SettingsLines::Split(std::string(bytes.begin(), bytes.end()), KnownLines);
    lines.resize(KnownLines);  // missing lines count as empty

    MIDI_IN_NUMBER = SettingsLines::Number(lines[0]);
    MIDI_OUT_NUMBER = SettingsLines::Number(lines[1]);
    MIDI_KBD_NUMBER = SettingsLines::Number(lines[2]);
    MIDI_IN_STRING = lines[3];
    MIDI_KBD_STRING = lines[4];
    MIDI_OUT_STRING = lines[5];
    if (lines[6] == "on") ClockOn = true;  // anything else leaves it as it was
    RealTmCnt = lines[7] != "off";         // anything else, an empty line too, is on
    VsysexOn = lines[8] == "on";
    Declarations::XP_ON = lines[9] == "on";
    return true;
}

bool writeSettings() {
    std::ostringstream text;
    text << MIDI_IN_NUMBER << '\n'
         << MIDI_OUT_NUMBER << '\n'
         << MIDI_KBD_NUMBER << '\n'
         << MIDI_IN_STRING << '\n'
         << MIDI_KBD_STRING << '\n'
         << MIDI_OUT_STRING << '\n'
         << onOff(ClockOn) << '\n'
         << onOff(RealTmCnt) << '\n'
         << onOff(VsysexOn) << '\n'
         << onOff(Declarations::XP_ON) << '\n';
    return ZZZZZ::Save_File(settingsPath(), text.str());
}
}

bool ReadWriteMIDI(const std::string& mode) {
    if (mode == "R") return readSettings();
    if (mode == "W") return writeSettings();
    return false;
}
}
