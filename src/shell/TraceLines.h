#pragma once
// The lines of the developer trace window. A message's hex form is each byte
// in upper-case hexadecimal without leading zeros, followed by a blank
// (F0 01 25 06 F7 gives "F0 1 25 6 F7 "); lines end with CR LF.
#include <cstdint>
#include <span>
#include <string>

namespace TraceLines {
using Bytes = std::span<const std::uint8_t>;

std::string Hex(int value);
std::string HexForm(Bytes message);
// "(" count ") " hex form, CR LF; with first, only the first bytes (all when fewer).
std::string Line(Bytes message);
std::string LineOfFirst(Bytes message, int first);
// A message the editor built: "TRN (" count ") " hex form, CR LF.
std::string SentLine(Bytes message);
// A message received: "REC (" count ") " hex form, CR LF.
std::string ReceivedLine(Bytes message);
// Three values in hex, blank between, then nl.
std::string ValuesLine(int a, int b, int c, const std::string& nl);
}
