#pragma once
// The instrument's System Exclusive messages, one codec per kind: each builds its
// message, and parses one back into its contents or the reason it is not one.
// Everything the editor sends or takes in passes through here.
//
//   program dump         F0 01 <model> 02 <bank> <program> <293 packed bytes> F7   300 bytes
//   edit-buffer dump     F0 01 <model> 03 <293 packed bytes> F7                      298 bytes
//   program request      F0 01 <model> 05 <bank> <program> F7
//   edit-buffer request  F0 01 <model> 06 F7
//   global request       F0 01 <model> 0E F7
//   global dump          F0 01 <model> 0F <value bytes> F7
//   device inquiry       F0 7E 7F 06 01 F7
//   identity reply       F0 7E <ch> 06 02 <maker> <family lo> <family hi> <member lo> <member hi>
//                        <main> <voice lo> <voice hi> <rev> F7; bytes up to 12 are read
// Data bytes are masked to 7 bits where they are built, so no status byte can
// ever stand inside a message.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Sysex {
using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline constexpr std::uint8_t Start = 0xF0;
inline constexpr std::uint8_t End = 0xF7;
inline constexpr std::uint8_t Maker = 0x01;

inline constexpr std::uint8_t ProgramDumpCommand = 0x02;
inline constexpr std::uint8_t EditBufferDumpCommand = 0x03;
inline constexpr std::uint8_t ProgramRequestCommand = 0x05;
inline constexpr std::uint8_t EditBufferRequestCommand = 0x06;
inline constexpr std::uint8_t GlobalRequestCommand = 0x0E;
inline constexpr std::uint8_t GlobalDumpCommand = 0x0F;

inline constexpr std::size_t ProgramDumpSize = 300;
inline constexpr std::size_t EditBufferDumpSize = 298;
inline constexpr std::size_t HeaderSize = 4;  // F0 01 <model> <command>

// What a parse gives: the message's contents, or the reason it is not that message.
template <class T>
struct Parsed {
    std::optional<T> value;
    std::string reason;

    static Parsed Ok(T contents) { return {std::move(contents), {}}; }
    static Parsed Fail(std::string why) { return {std::nullopt, std::move(why)}; }
    explicit operator bool() const { return value.has_value(); }
    const T& operator*() const { return *value; }
    const T* operator->() const { return &*value; }
};

// A byte as two upper-case hexadecimal digits: "0F".
std::string Hex(int value);

// F0 01 <model>: the start of every message of the instrument's own protocol.
Bytes Header(int model);
// The model (device) byte and the command byte of a message of the instrument's
// protocol, or the reason it is not one.
struct Kind {
    int model;
    int command;
};
Parsed<Kind> KindOf(ByteView message);

struct ProgramDump {
    int model;
    int bank;
    int program;
    Bytes block;  // the unpacked 256 bytes
};
Bytes BuildProgramDump(int model, int bank, int program, ByteView block);
Parsed<ProgramDump> ParseProgramDump(ByteView message);

struct EditBufferDump {
    int model;
    Bytes block;
};
Bytes BuildEditBufferDump(int model, ByteView block);
Parsed<EditBufferDump> ParseEditBufferDump(ByteView message);

// Requests: command 05 carries a bank and a program, 06 and 0E nothing.
struct Request {
    int model;
    int command;
    int bank;
    int program;
};
Bytes BuildProgramRequest(int model, int bank, int program);
Bytes BuildEditBufferRequest(int model);
Bytes BuildGlobalRequest(int model);
Parsed<Request> ParseRequest(ByteView message);

// The global dump's values are decoded by globals/GlobalDump.h.
Bytes BuildGlobalDump(int model, ByteView data);

Bytes DeviceInquiry();
bool IsDeviceInquiry(ByteView message);

struct IdentityReply {
    int family;       // byte 6: the model code on a Zuziv
    int mainVersion;  // byte 10: two digits, one in each nibble
    int voiceLow;     // byte 11
    int voiceHigh;    // byte 12
};
Bytes BuildIdentityReply(const IdentityReply& reply);
// True for a universal identity message (F0 7E <ch> 06 ...), whatever its length.
bool IsIdentityMessage(ByteView message);
Parsed<IdentityReply> ParseIdentityReply(ByteView message);
}
