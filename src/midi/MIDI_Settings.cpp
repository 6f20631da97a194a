// The MIDI settings file qelzuzmid.ini: ten lines at fixed positions.
//   0-2  input, output, keyboard port numbers (decimal, -1 = none)
//   3-5  input, keyboard, output port display names (note the order)
//   6-9  ClockOn, RealTmCnt, VsysexOn, XP_ON as "on" / "off"
// Lines past these are ignored. Lines may end in LF, CRLF or CR; we write LF.
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "core/Declarations.h"
#include "midi/MIDI_Module.h"

namespace MIDI_Module {
namespace {
constexpr const char* FileName = "qelzuzmid.ini";
constexpr std::size_t KnownLines = 10;

std::string settingsPath() { return Declarations::App_App_Path + FileName; }

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(line));
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

// The decimal integer at the start of the line (after blanks); 0 when there is none.
int leadingNumber(const std::string& line) {
    std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos) return 0;
    if (line[start] == '+') ++start;
    int value = 0;
    const auto [end, error] = std::from_chars(line.data() + start, line.data() + line.size(), value);
    (void)end;
    return error == std::errc{} ? value : 0;
}

const char* onOff(bool value) { return value ? "on" : "off"; }

bool readSettings() {
    std::ifstream file(settingsPath(), std::ios::binary);
    if (!file) return true;
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::vector<std::string> lines = splitLines(text);
    lines.resize(KnownLines);  // missing lines count as empty, later ones are ignored

    MIDI_IN_NUMBER = leadingNumber(lines[0]);
    MIDI_OUT_NUMBER = leadingNumber(lines[1]);
    MIDI_KBD_NUMBER = leadingNumber(lines[2]);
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

    // Write a sibling and rename it over the old file, so a failed write never
    // leaves half a file behind.
    const std::filesystem::path target = settingsPath();
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!(file << text.str()) || !file.flush()) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    return true;
}
}

bool ReadWriteMIDI(const std::string& mode) {
    if (mode == "R") return readSettings();
    if (mode == "W") return writeSettings();
    return false;
}
}
