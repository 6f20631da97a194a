/*
 * Writes and reads bank files as runs of program dump messages. Formatting appends one dump per
 * slot. Reading cuts the data into F0..F7 messages, checks their count, and unpacks each kept
 * message into its slot's block.
 */
#include "files/BankFile.h"

#include <algorithm>

#include "core/SentDumps.h"

namespace FileFormats {
namespace {
// The messages of the data, each from an F0 to the first F7 after it; bytes
// outside messages are skipped. Counting stops past the most a bank file holds.
std::vector<ByteView> Messages(ByteView data, std::size_t most) {
    std::vector<ByteView> messages;
    auto position = data.begin();
    // The loop runs while the count is at most `most`, so up to most + 1 messages are collected.
    // One message past 256 is enough to flag an oversized file.
    while (messages.size() <= most) {
        const auto start = std::find(position, data.end(), 0xF0);
        if (start == data.end()) break;
        const auto end = std::find(start + 1, data.end(), 0xF7);
        // An F0 with no F7 after it ends the scan, and its bytes are dropped.
        if (end == data.end()) break;
        messages.emplace_back(data.subspan(static_cast<std::size_t>(start - data.begin()),
                                           static_cast<std::size_t>(end - start) + 1));
        position = end + 1;
    }
    return messages;
}
}

Bytes Format_Bank_File(std::span<const Zuziv_program> programs, int bank) {
    // Both checks run before any formatting, so a short or partial list gives an empty file rather
    // than a truncated one.
    if (programs.size() != static_cast<std::size_t>(BankSlots)) return {};
    if (!std::all_of(programs.begin(), programs.end(), [](const Zuziv_program& p) { return p.OK(); })) return {};
    Bytes file;
    file.reserve(BankFileSize);
    for (int slot = 0; slot < BankSlots; ++slot) {
        const Bytes dump = SentDumps::Format_Zuziv_Program(programs[static_cast<std::size_t>(slot)], bank, slot);
        file.insert(file.end(), dump.begin(), dump.end());
    }
    return file;
}

Sysex::Parsed<std::vector<ByteView>> Bank_File_Messages(ByteView data) {
    constexpr std::size_t OneBank = BankSlots;
    constexpr std::size_t TwoBanks = 2 * OneBank;
    std::vector<ByteView> messages = Messages(data, TwoBanks);
    if (messages.size() != OneBank && messages.size() != TwoBanks) {
        // For example, 200 messages read "it holds 200 ...". A count of 257 only means the scan
        // stopped early, so the exact total is unknown.
        const std::string count = messages.size() > TwoBanks ? "more than 256" : std::to_string(messages.size());
        return Sysex::Parsed<std::vector<ByteView>>::Fail("it holds " + count +
                                                          " System Exclusive messages; a bank file holds 128");
    }
    // For a 256-message file, only the first bank's messages are kept.
    messages.resize(OneBank);
    return Sysex::Parsed<std::vector<ByteView>>::Ok(std::move(messages));
}

std::optional<std::vector<Bytes>> Split_Bank_File(ByteView data) {
    const auto messages = Bank_File_Messages(data);
    if (!messages) return std::nullopt;
    std::vector<Bytes> blocks(BankSlots);
    for (std::size_t slot = 0; slot < blocks.size(); ++slot) blocks[slot] = UnpackProgramDump((*messages)[slot]);
    return blocks;
}
}
