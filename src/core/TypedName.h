#pragma once
// Names the user types. A program name is 16 raw bytes that the instrument
// shows; what the user types reaches it as printable ASCII only.
#include <string>
#include <string_view>

class Zuziv_program;

namespace TypedName {
// The typed UTF-8 text with every character outside printable ASCII (0x20-0x7E)
// replaced by '?': a character of several bytes becomes one '?', and so does
// each byte that starts no valid character. Neither cut nor padded.
std::string Printable(std::string_view typed);
// Printable, then cut or blank-padded to the program's 16 name bytes.
void SetName(Zuziv_program& program, std::string_view typed);
}
