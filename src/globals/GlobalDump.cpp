/*
 * Checks a received message against the global dump layout and decodes as much of it as it can.
 * The header is checked first. Then the data bytes are collected in pairs. Finally one reason is
 * chosen, for the first thing found wrong, so a damaged dump still yields its complete values.
 */
#include "globals/GlobalDump.h"

#include <algorithm>

#include "core/Sysex.h"
#include "globals/GlobalTable.h"
#include "model/ModelProfile.h"

namespace GlobalDump {
namespace {
constexpr std::size_t BodyEnd = GlobalTable::DumpHeaderSize + 2 * GlobalTable::DumpValues;  // 38
}

Result Decode(const Bytes& message) {
    Result result;
    if (message.size() < GlobalTable::DumpHeaderSize) {
        result.reason = "shorter than a header (" + std::to_string(message.size()) + " bytes)";
        return result;
    }
    // The model byte only has to be one that ModelProfile knows; which model sent the dump is not
    // kept.
    if (message[0] != Sysex::Start || message[1] != Sysex::Maker || !ModelProfile::For(message[2]) ||
        message[3] != Sysex::GlobalDumpCommand) {
        result.reason = "not a global dump";
        return result;
    }
    result.header = true;

    // The values stop at the first byte that is not a data byte (the end byte in
    // a whole dump), at the end of the message, and after 17 pairs.
    const std::size_t limit = std::min(message.size(), BodyEnd);
    std::size_t end = GlobalTable::DumpHeaderSize;
    while (end < limit && message[end] <= 0x7F) ++end;
    // Example: five data bytes after the header, then F7, give end 9. The pairs sit at offsets 4
    // and 6, which makes two values, and the reason is the odd byte count.
    for (std::size_t at = GlobalTable::DumpHeaderSize; at + 1 < end; at += 2)
        result.values.push_back(message[at] + 16 * message[at + 1]);

    const bool endByteLast = message.back() == Sysex::End;
    // An early F7 that is also the last byte does not count as a bad byte, so a short dump that is
    // properly ended falls through to the count checks below.
    if (end < limit && !(endByteLast && end == message.size() - 1)) {
        result.reason = "byte " + Sysex::Hex(message[end]) + " at offset " + std::to_string(end) + " is no data byte";
    } else if (!endByteLast) {
        result.reason = "no end byte F7";
    } else if ((end - GlobalTable::DumpHeaderSize) % 2 != 0) {
        result.reason = "odd number of value bytes";
    } else if (result.values.size() < static_cast<std::size_t>(GlobalTable::DumpValues)) {
        result.reason = std::to_string(result.values.size()) + " of " +
                        std::to_string(GlobalTable::DumpValues) + " values";
    } else if (message.size() != GlobalTable::DumpSize) {
        result.reason = std::to_string(message.size()) + " bytes, " + std::to_string(GlobalTable::DumpSize) +
                        " expected";
    }
    return result;
}
}
