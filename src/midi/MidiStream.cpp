/*
 * Turns raw MIDI bytes into whole messages. SplitMessages cuts a block into short messages, lone
 * real-time bytes and System Exclusive runs. WalkMessages feeds those runs to a SysexAssembler,
 * which joins them across blocks up to F7. The assembler's InMessage flag becomes the next block's
 * inSysex.
 */
#include "midi/MidiStream.h"

namespace MidiStream {

// By the top bits, 0x93 gives 3 and 0xC5 gives 2; of the system bytes only F1-F3 carry data bytes.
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

std::size_t SysexAssembler::Feed(Block block, const Complete& complete, const Dropped& dropped) {
    const auto drop = [&](Drop why, std::uint8_t status) {
        Clear();
        if (dropped) dropped(why, status);
    };
    std::size_t i = 0;
    if (!block.empty() && block[0] == SysexStart) {
        // The open message never reached F7; it is dropped before the new one starts.
        if (inMessage_) drop(Drop::NeverEnded, SysexStart);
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
            // Cleared before complete runs, so the callback finds the assembler idle.
            Clear();
            complete(finished);
            return i + 1;
        }
        if (byte >= 0x80) {
            drop(byte == SysexStart ? Drop::NeverEnded : Drop::CutShort, byte);
            // The status byte is not taken; returning i lets the caller read it anew.
            return i;
        }
        // Checked only before a data byte: Cap bytes may be held, and the next data byte drops
        // them all.
        if (message_.size() >= Cap) {
            drop(Drop::TooLong, 0);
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

bool SplitMessages(Block block, bool inSysex, const std::function<void(Block, bool)>& message) {
    std::uint8_t shortMessage[3] = {};
    std::size_t have = 0;
    std::size_t need = 0;
    std::uint8_t running = 0;  // the channel status data bytes repeat; 0 for none
    std::size_t runStart = 0;  // where the System Exclusive run in hand starts, while inSysex
    // The sysex bytes from runStart up to end go on as one run, but only while inside System
    // Exclusive.
    const auto endRun = [&](std::size_t end) {
        if (inSysex && end > runStart) message(block.subspan(runStart, end - runStart), true);
    };
    for (std::size_t i = 0; i < block.size(); ++i) {
        const std::uint8_t byte = block[i];
        if (byte >= 0xF8) {
            endRun(i);
            // The run resumes after the real-time byte, and a short message being collected keeps
            // its bytes.
            runStart = i + 1;
            message(block.subspan(i, 1), false);
            continue;
        }
        if (inSysex) {
            if (byte < 0x80) continue;
            if (byte == SysexEnd) {
                endRun(i + 1);
                inSysex = false;
                continue;
            }
            // Another status ends the run without itself and is then read as usual, so an F0 here
            // opens a new run.
            endRun(i);
            inSysex = false;
        }
        if (byte == SysexStart) {
            inSysex = true;
            runStart = i;
            have = 0;
            running = 0;
            continue;
        }
        if (byte == SysexEnd) {
            have = 0;
            running = 0;
            continue;
        }
        if (byte >= 0x80) {
            shortMessage[0] = byte;
            have = 1;
            need = ShortLength(byte);
            // Only channel status sets running status; system common cancels it.
            running = byte < 0xF0 ? byte : 0;
        } else if (have > 0) {
            shortMessage[have++] = byte;
        } else if (running != 0) {
            shortMessage[0] = running;
            shortMessage[1] = byte;
            have = 2;
            need = ShortLength(running);
        } else {
            continue;
        }
        if (have == need) {
            message(Block(shortMessage, need), false);
            have = 0;
        }
    }
    endRun(block.size());
    return inSysex;
}

void WalkMessages(Block block, SysexAssembler& assembler, const SysexAssembler::Complete& sysex,
                  const std::function<void(Block)>& shortMessage) {
    // A run starting with F0 opens a message in the assembler; the others continue the one in
    // progress.
    const bool open = SplitMessages(block, assembler.InMessage(), [&](Block message, bool isSysex) {
        if (isSysex) assembler.Feed(message, sysex);
        else shortMessage(message);
    });
    // Ended by a status byte: what came of it must not be continued by the next block.
    if (!open) assembler.Clear();
}
}
