/*
 * Builds and parses every System Exclusive message the editor exchanges with the instrument.
 * Message and the dump builders start from Header, mask each data byte to 7 bits and close with
 * F7. Parsers first run KindOf to check the frame, the maker and the command byte. Dumps then go
 * through Block, which checks the exact length and unpacks the data through Packing. Failures come
 * back as Parsed values carrying a readable reason instead of contents.
 */
#include "core/Sysex.h"

#include <string_view>

#include "core/Packing.h"

namespace Sysex {
std::string Hex(int value) {
    static const char digits[] = "0123456789ABCDEF";
    // Only the low eight bits are shown: 0x1F3 gives "F3".
    return {digits[(value >> 4) & 0x0F], digits[value & 0x0F]};
}

namespace {
constexpr std::uint8_t Universal = 0x7E;
constexpr std::uint8_t GeneralInformation = 0x06;
constexpr std::uint8_t IdentityRequest = 0x01;
constexpr std::uint8_t IdentityReplyCode = 0x02;
constexpr std::size_t IdentityBytesRead = 13;
constexpr std::size_t ProgramDumpData = 6;
constexpr std::size_t EditBufferDumpData = 4;

// Keeps bit 7 clear so no data byte can read as a status byte: 0x85 is sent as 0x05.
std::uint8_t DataByte(int value) { return static_cast<std::uint8_t>(value & 0x7F); }

// Header, command, the masked data bytes in order, then F7. The program request for bank 1,
// program 5 is F0 01 <model> 05 01 05 F7.
Bytes Message(int model, std::uint8_t command, std::initializer_list<int> data) {
    Bytes message = Header(model);
    message.push_back(command);
    for (const int value : data) message.push_back(DataByte(value));
    message.push_back(End);
    return message;
}

// The packed block of a dump, the command checked and the length exact.
Parsed<Bytes> Block(ByteView message, std::uint8_t command, std::size_t size, std::size_t dataAt,
                    const char* what) {
    // KindOf's check guarantees at least five bytes, framed by F0 and F7.
    const Parsed<Kind> kind = KindOf(message);
    if (!kind) return Parsed<Bytes>::Fail(kind.reason);
    if (kind->command != command) {
        // Picks the article from the name's first letter: "is not an edit-buffer dump", but "is
        // not a program dump".
        const bool vowel = std::string_view("aeiou").find(what[0]) != std::string_view::npos;
        return Parsed<Bytes>::Fail(std::string("command ") + Hex(kind->command) + (vowel ? " is not an " : " is not a ") +
                                   what);
    }
    // The length is checked after the command, so a message of the wrong kind reports its command
    // rather than its size.
    if (message.size() != size)
        return Parsed<Bytes>::Fail(std::string(what) + " of " + std::to_string(message.size()) + " bytes, " +
                                   std::to_string(size) + " expected");
    // The packed data starts at dataAt: 6 for a program dump, after the bank and program bytes,
    // and 4 for an edit-buffer dump.
    Bytes block = Packing::UnPackData(message.subspan(dataAt, Packing::PackedSize));
    return Parsed<Bytes>::Ok(std::move(block));
}
}

Bytes Header(int model) { return {Start, Maker, DataByte(model)}; }

Parsed<Kind> KindOf(ByteView message) {
    // HeaderSize + 1 = 5 bytes, enough for F0 01 <model> <command> F7, so message[3] can be read.
    if (message.size() < HeaderSize + 1) return Parsed<Kind>::Fail("only " + std::to_string(message.size()) + " bytes");
    if (message.front() != Start || message.back() != End) return Parsed<Kind>::Fail("not a whole F0 ... F7 message");
    if (message[1] != Maker) return Parsed<Kind>::Fail("maker " + Hex(message[1]) + " is not the instrument's");
    // The model and command are returned as received; neither is checked against the session's
    // header.
    return Parsed<Kind>::Ok({message[2], message[3]});
}

Bytes BuildProgramDump(int model, int bank, int program, ByteView block) {
    Bytes dump = Header(model);
    // The reserve matches the documented total of 300 bytes, so appending the packed block needs
    // no reallocation.
    dump.reserve(ProgramDumpSize);
    dump.insert(dump.end(), {ProgramDumpCommand, DataByte(bank), DataByte(program)});
    const Bytes packed = Packing::PackData(block);
    dump.insert(dump.end(), packed.begin(), packed.end());
    dump.push_back(End);
    return dump;
}

Parsed<ProgramDump> ParseProgramDump(ByteView message) {
    Parsed<Bytes> block = Block(message, ProgramDumpCommand, ProgramDumpSize, ProgramDumpData, "program dump");
    if (!block) return Parsed<ProgramDump>::Fail(block.reason);
    // Bank and program are taken from bytes 4 and 5, the two bytes just before the packed data.
    return Parsed<ProgramDump>::Ok({message[2], message[4], message[5], std::move(*block.value)});
}

Bytes BuildEditBufferDump(int model, ByteView block) {
    Bytes dump = Header(model);
    // 298 bytes in all, being two fewer than a program dump because there is no bank or program
    // byte.
    dump.reserve(EditBufferDumpSize);
    dump.push_back(EditBufferDumpCommand);
    const Bytes packed = Packing::PackData(block);
    dump.insert(dump.end(), packed.begin(), packed.end());
    dump.push_back(End);
    return dump;
}

Parsed<EditBufferDump> ParseEditBufferDump(ByteView message) {
    Parsed<Bytes> block =
        Block(message, EditBufferDumpCommand, EditBufferDumpSize, EditBufferDumpData, "edit-buffer dump");
    if (!block) return Parsed<EditBufferDump>::Fail(block.reason);
    return Parsed<EditBufferDump>::Ok({message[2], std::move(*block.value)});
}

Bytes BuildProgramRequest(int model, int bank, int program) {
    return Message(model, ProgramRequestCommand, {bank, program});
}
Bytes BuildEditBufferRequest(int model) { return Message(model, EditBufferRequestCommand, {}); }
Bytes BuildGlobalRequest(int model) { return Message(model, GlobalRequestCommand, {}); }

Parsed<Request> ParseRequest(ByteView message) {
    const Parsed<Kind> kind = KindOf(message);
    if (!kind) return Parsed<Request>::Fail(kind.reason);
    switch (kind->command) {
    case ProgramRequestCommand:
        // F0 01 <model> 05 <bank> <program> F7 is exactly 7 bytes.
        if (message.size() != 7) return Parsed<Request>::Fail("program request of " + std::to_string(message.size()) + " bytes");
        return Parsed<Request>::Ok({kind->model, kind->command, message[4], message[5]});
    case EditBufferRequestCommand:
    case GlobalRequestCommand:
        // F0 01 <model> <command> F7 is exactly 5 bytes, and bank and program are returned as 0.
        if (message.size() != 5) return Parsed<Request>::Fail("request of " + std::to_string(message.size()) + " bytes");
        return Parsed<Request>::Ok({kind->model, kind->command, 0, 0});
    default: return Parsed<Request>::Fail("command " + Hex(kind->command) + " is not a request");
    }
}

Bytes BuildGlobalDump(int model, ByteView data) {
    Bytes dump = Header(model);
    dump.push_back(GlobalDumpCommand);
    // Each value byte is masked in turn, so a value of 200 goes out as 72.
    for (const std::uint8_t byte : data) dump.push_back(DataByte(byte));
    dump.push_back(End);
    return dump;
}

// Channel byte 7F addresses every device.
Bytes DeviceInquiry() { return {Start, Universal, 0x7F, GeneralInformation, IdentityRequest, End}; }

bool IsDeviceInquiry(ByteView message) {
    // Byte 2, the channel, is not checked, so an inquiry to any channel matches.
    return message.size() == 6 && message[0] == Start && message[1] == Universal &&
           message[3] == GeneralInformation && message[4] == IdentityRequest && message[5] == End;
}

Bytes BuildIdentityReply(const IdentityReply& reply) {
    // Fifteen bytes with channel 0. The family high byte, both member bytes and the revision are
    // sent as 0.
    return {Start,
            Universal,
            0x00,
            GeneralInformation,
            IdentityReplyCode,
            Maker,
            DataByte(reply.family),
            0x00,
            0x00,
            0x00,
            DataByte(reply.mainVersion),
            DataByte(reply.voiceLow),
            DataByte(reply.voiceHigh),
            0x00,
            End};
}

bool IsIdentityMessage(ByteView message) {
    // At least four bytes, so index 3 exists. The F0 start byte itself is not checked.
    return message.size() >= HeaderSize && message[1] == Universal && message[3] == GeneralInformation;
}

Parsed<IdentityReply> ParseIdentityReply(ByteView message) {
    if (!IsIdentityMessage(message)) return Parsed<IdentityReply>::Fail("not an identity message");
    // Bytes 6, 10, 11 and 12 are read, so at least 13 bytes are needed.
    if (message.size() < IdentityBytesRead)
        return Parsed<IdentityReply>::Fail("identity reply of " + std::to_string(message.size()) + " bytes");
    return Parsed<IdentityReply>::Ok({message[6], message[10], message[11], message[12]});
}
}
