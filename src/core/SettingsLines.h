#pragma once
// The plain-text form shared by the settings files: one value a line at a
// fixed line number, read with LF, CRLF or CR line ends, written with LF.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace SettingsLines {
// At most `keep` lines; lines past them are ignored. An empty file is one empty line.
std::vector<std::string> Split(std::string_view text, std::size_t keep);
// The decimal integer a line begins with (after blanks, with an optional sign);
// 0 when it begins with no number. Values past the int range are held at its ends.
int Number(std::string_view line);
// A text value on one line: line breaks inside it become blanks.
std::string OneLine(std::string_view text);
}
