// The MIDI settings file qelzuzmid.ini: ten lines at fixed positions.
//   0-2  input, output, keyboard port numbers (decimal, -1 = none)
//   3-5  input, keyboard, output port display names (note the order)
//   6-9  ForwardSystem, RealTimeOption, VirtualSysex, WindowsXpDriver as "on" / "off"
// Lines past these are ignored. Lines may end in LF, CRLF or CR; we write LF.
#include <sstream>
#include <string_view>

#include "core/DataFolderFiles.h"
#include "core/Session.h"
#include "core/SettingsLines.h"
#include "midi/MidiMessages.h"

namespace MidiMessages {
namespace {
constexpr const char* FileName = "qelzuzmid.ini";
constexpr std::size_t KnownLines = 10;
constexpr std::size_t LargestFile = 1u << 20;

const char* onOff(bool value) { return value ? "on" : "off"; }

bool readSettings() {
    // A file that cannot be read is kept aside and counts as missing.
    const WholeFile::FileRead file =
        DataFolderFiles::Read(FileName, LargestFile, "The editor starts without stored MIDI ports.");
    if (!file) return true;
    ApplyMIDISettings(std::string_view(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()));
    return true;
}

bool writeSettings() { return DataFolderFiles::Save(FileName, FormatMIDISettings(), "the MIDI settings"); }
}

std::string FormatMIDISettings() {
    std::ostringstream text;
    text << MIDI_IN_NUMBER << '\n'
         << MIDI_OUT_NUMBER << '\n'
         << MIDI_KBD_NUMBER << '\n'
         << SettingsLines::OneLine(MIDI_IN_STRING) << '\n'
         << SettingsLines::OneLine(MIDI_KBD_STRING) << '\n'
         << SettingsLines::OneLine(MIDI_OUT_STRING) << '\n'
         << onOff(ForwardSystem) << '\n'
         << onOff(RealTimeOption) << '\n'
         << onOff(VirtualSysex) << '\n'
         << onOff(Session::WindowsXpDriver) << '\n';
    return text.str();
}

void ApplyMIDISettings(std::string_view text) {
    std::vector<std::string> lines = SettingsLines::Split(text, KnownLines);
    lines.resize(KnownLines);  // missing lines count as empty

    MIDI_IN_NUMBER = SettingsLines::Number(lines[0]);
    MIDI_OUT_NUMBER = SettingsLines::Number(lines[1]);
    MIDI_KBD_NUMBER = SettingsLines::Number(lines[2]);
    MIDI_IN_STRING = lines[3];
    MIDI_KBD_STRING = lines[4];
    MIDI_OUT_STRING = lines[5];
    if (lines[6] == "on") ForwardSystem = true;  // anything else leaves it as it was
    RealTimeOption = lines[7] != "off";         // anything else, an empty line too, is on
    VirtualSysex = lines[8] == "on";
    Session::WindowsXpDriver = lines[9] == "on";
}

bool ReadWriteMIDI(const std::string& mode) {
    if (mode == "R") return readSettings();
    if (mode == "W") return writeSettings();
    return false;
}
}
