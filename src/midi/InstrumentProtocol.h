#pragma once
// The instrument's System Exclusive protocol at the level of whole messages:
// the dump requests, the dispatch of what arrives, the device inquiry reply.
// The bytes of every message are core/Sysex.h's.
#include <cstdint>
#include <string>
#include <vector>

namespace InstrumentProtocol {
using Bytes = std::vector<std::uint8_t>;

inline constexpr int RequestProgram = 5;
inline constexpr int RequestEditBuffer = 6;
inline constexpr int RequestGlobals = 14;

// Builds request 5, 6 or 14 into LastSysexBuilt and sends it with echo. Bank and
// program are read for request 5 only; any other code sends nothing.
void SendRequest(int request, int bank, int program);
// Dispatches one complete received message with the re-entry guard set: the
// identity reply to the MIDI Setup status, program and edit-buffer dumps of
// either model to Outlets::ProgramDumps, the global dump to Outlets::GlobalDump.
// Messages too short for the bytes read are ignored.
void DispatchSysex(const Bytes& message);
// Shows the identity reply as the MIDI Setup status text.
void ShowIdentity(const Bytes& message);
// The name fitted to 16 bytes: blank padded, or its last 16 bytes.
std::string FitName(const std::string& name);
// "F0 1 25 3 F7": each byte in upper-case hex without leading zeros.
std::string HexText(const Bytes& bytes);
}
