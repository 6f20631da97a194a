#include "midi/MidiStream.h"

#include <algorithm>

namespace MidiStream {

std::size_t ShortLength(std::uint8_t status) {
    if (status < 0x80) return 0;
    if (status < 0xC0) return 3;  // note off, note on, poly pressure, controller
    if (status < 0xE0) return 2;  // program change, channel pressure
    if (status < 0xF0) return 3;  // pitch bend
    switch (status) {
    case 0xF0:
    case 0xF7: return 0;
    case 0xF1:
    case 0xF3: return 2;
    case 0xF2: return 3;
    default: return 1;
    }
}

std::size_t SysexAssembler::Feed(Block block, const Complete& complete) {
    std::size_t i = 0;
    if (!block.empty() && block[0] == SysexStart) {
        message_.assign(1, SysexStart);
        inMessage_ = true;
        i = 1;
    } else if (!inMessage_) {
        return block.size();
    }
    for (; i < block.size(); ++i) {
        const std::uint8_t byte = block[i];
        if (byte >= 0xF8) continue;
        if (byte == SysexEnd) {
            message_.push_back(byte);
            const Bytes finished = std::move(message_);
            Clear();
            complete(finished);
            return i + 1;
        }
        if (byte >= 0x80) {
            Clear();
            return i;
        }
        if (message_.size() >= Cap) {
            Clear();
            return block.size();
        }
        message_.push_back(byte);
    }
    return block.size();
}

void SysexAssembler::Clear() {
    message_.clear();
    inMessage_ = false;
}

void WalkMessages(Block block, SysexAssembler& assembler, const SysexAssembler::Complete& sysex,
                  const std::function<void(Block)>& shortMessage) {
    while (!block.empty()) {
        if (IsSysexByte(block[0])) {
            block = block.subspan(assembler.Feed(block, sysex));
            continue;
        }
        const std::size_t length = ShortLength(block[0]);
        if (block.size() < length) return;
        const Block message = block.first(length);
        if (std::any_of(message.begin() + 1, message.end(), [](std::uint8_t byte) { return byte >= 0x80; })) {
            block = block.subspan(1);
            continue;
        }
        shortMessage(message);
        block = block.subspan(length);
    }
}
}
