#pragma once
// The instrument's System Exclusive protocol at the level of whole messages:
// the dump requests, the dispatch of what arrives, the device inquiry reply.
//   program request      F0 01 <model> 05 <bank> <program> F7
//   edit-buffer request  F0 01 <model> 06 F7
//   global request       F0 01 <model> 0E F7
//   identity reply       F0 7E <ch> 06 02 <maker> <family lo> <family hi>
//                        <member lo> <member hi> <main> <voice lo> <voice hi> <rev> F7
#include <cstdint>
#include <string>
#include <vector>

namespace VEV_MIDI_Module {
using Bytes = std::vector<std::uint8_t>;

inline constexpr int RequestProgram = 5;
inline constexpr int RequestEditBuffer = 6;
inline constexpr int RequestGlobals = 14;

// Where the dispatcher hands complete messages; the dump intake and the global
// settings wire themselves in. Every default does nothing.
class SysexTargets {
public:
    virtual ~SysexTargets() = default;
    // Program (02) and edit-buffer (03) dumps, by the message's own device byte.
    virtual void Sound_DumpDK(const Bytes& /*message*/) {}
    virtual void Sound_DumpKB(const Bytes& /*message*/) {}
    // Global dump (0F) of either model.
    virtual void Main_Dump(const Bytes& /*message*/) {}
};
// nullptr for the do-nothing default.
void SetTargets(SysexTargets* targets);

// Builds request 5, 6 or 14 into MIDIOutXBuffer and sends it with echo. Bank and
// program are read for request 5 only; any other code sends nothing.
void Dump_Reqest(int request, int bank, int program);
// Dispatches one complete received message with the re-entry guard set.
// Messages too short for the bytes read are ignored.
void MIDIExclRec(const Bytes& message);
// Shows the identity reply as the MIDI Setup status text.
void DeviceInq(const Bytes& message);
// The name fitted to 16 bytes: blank padded, or its last 16 bytes.
std::string Format_Name(const std::string& name);
// "F0 1 25 3 F7": each byte in upper-case hex without leading zeros.
std::string Display_Excl(const Bytes& bytes);
}
