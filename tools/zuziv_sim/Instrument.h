#pragma once
// A simulated Zuziv instrument, a test peer: it answers the device inquiry with
// its model's identity reply, answers program (05), edit-buffer (06) and global
// (0E) requests from its own three banks, edit buffer and global values, stores
// the program and edit-buffer dumps it receives, and applies NRPN changes:
// NRPN n below 256 sets byte n of its edit buffer, a global NRPN sets the
// global index its model's table gives that number. Messages for another model
// are ignored, as the real one does.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "midi/MidiStream.h"

namespace ZuzivSim {
using Bytes = std::vector<std::uint8_t>;

class Instrument {
public:
    static constexpr int Banks = 3;
    static constexpr int Programs = 128;
    // Global values by global index (0-21 are used); the dump carries the first 17.
    static constexpr int GlobalIndices = 22;
    static constexpr int GlobalValues = 17;
    static constexpr std::size_t GlobalDumpSize = 39;
    // Identity reply versions: main software 1.3 (0x13), voice software 1.5.
    static constexpr std::uint8_t MainVersion = 0x13;
    static constexpr std::uint8_t VoiceMajor = 1;
    static constexpr std::uint8_t VoiceMinor = 5;

    // model 0x25 (Desktop) or 0x27 (Keyboard). The banks start with a pattern
    // that differs in every slot; program (b, p) is named "Sim <bank letter><p>".
    // Global index k starts at k.
    explicit Instrument(int model);

    // Where the instrument's MIDI out goes, one message per call.
    void SetOutput(std::function<void(const Bytes&)> output) { output_ = std::move(output); }
    // Bytes arriving at the instrument's MIDI in, in packets of any size.
    void Receive(std::span<const std::uint8_t> packet);

    int Model() const { return model_; }
    // 256-byte blocks.
    const Bytes& Program(int bank, int number) const;
    const Bytes& EditBuffer() const { return edit_; }
    const std::array<int, GlobalIndices>& Globals() const { return globals_; }
    void SetGlobal(int index, int value) { globals_.at(static_cast<std::size_t>(index)) = value; }

    // The messages the instrument sends for its own data.
    Bytes ProgramDump(int bank, int number) const;
    Bytes EditBufferDump() const;
    Bytes GlobalDump() const;
    Bytes IdentityReply() const;

private:
    void sysex(const Bytes& message);
    void shortMessage(std::span<const std::uint8_t> message);
    void send(const Bytes& message) {
        if (output_) output_(message);
    }

    int model_;
    std::array<std::array<Bytes, Programs>, Banks> banks_;
    Bytes edit_;
    std::array<int, GlobalIndices> globals_{};
    int nrpnHigh_ = 0, nrpnLow_ = 0, dataHigh_ = 0;
    MidiStream::SysexAssembler assembler_;
    std::function<void(const Bytes&)> output_;
};
}
