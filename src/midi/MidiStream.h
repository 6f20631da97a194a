#pragma once
// Reading MIDI bytes as messages: the length of a short message by its status
// byte, and the collection of one System Exclusive message across packets.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace MidiStream {
using Bytes = std::vector<std::uint8_t>;
using Block = std::span<const std::uint8_t>;

inline constexpr std::uint8_t SysexStart = 0xF0;
inline constexpr std::uint8_t SysexEnd = 0xF7;

// Bytes of the message a status byte starts (status included); 0 for F0, F7
// and data bytes, which are not short messages.
std::size_t ShortLength(std::uint8_t status);

// True for the bytes that start or continue System Exclusive: F0, F7, 00-7F.
inline bool IsSysexByte(std::uint8_t byte) { return byte == SysexStart || byte == SysexEnd || byte < 0x80; }

// Collects one System Exclusive message from F0 to F7, over as many blocks as it
// takes. A message grows to at most Cap bytes; past that it is dropped whole.
class SysexAssembler {
public:
    static constexpr std::size_t Cap = std::size_t{1} << 20;
    using Complete = std::function<void(const Bytes&)>;
    // Why an unfinished message was dropped, and the status byte that cut it
    // off (F0 for NeverEnded; 0 for TooLong).
    enum class Drop { TooLong, NeverEnded, CutShort };
    using Dropped = std::function<void(Drop, std::uint8_t status)>;

    // Reads the block from its start: F0 begins a new message (an unfinished one
    // is dropped); data bytes and F7 continue the message in progress, or are
    // dropped when none is. Real-time bytes inside a message are skipped; any
    // other status byte ends it unfinished. Each finished message goes to
    // complete, each dropped one to dropped. Returns how many bytes were taken:
    // the rest of the block, if any, starts a new message.
    std::size_t Feed(Block block, const Complete& complete, const Dropped& dropped = {});

    bool InMessage() const { return inMessage_; }
    // Bytes of the message in progress.
    const Bytes& Pending() const { return message_; }
    void Clear();

private:
    Bytes message_;
    bool inMessage_ = false;
};

// Splits a block into its messages, each handed to message whole: a short
// message with its own length (data bytes after a complete channel message
// repeat its status, within the block), a real-time byte (F8-FF) alone wherever
// it stands, and System Exclusive as the runs of its bytes between the other
// messages (sysex true). inSysex says the block goes on with a message begun
// before it; a run that reaches the block's end without F7 goes on in the next
// block, and the result says so. Any status byte but real time ends a run. A
// short message cut off by the block's end or by another status byte is
// dropped, and so are data bytes with no status to belong to.
bool SplitMessages(Block block, bool inSysex, const std::function<void(Block, bool sysex)>& message);

// Walks every message of a block as SplitMessages splits it: System Exclusive
// through the assembler (to sysex when complete), the others to shortMessage.
// A status byte other than real time ends an unfinished System Exclusive message.
void WalkMessages(Block block, SysexAssembler& assembler, const SysexAssembler::Complete& sysex,
                  const std::function<void(Block)>& shortMessage);
}
