/*
 * Measures two MIDI paths that share global state in MidiMessages: SysexFilter parsing a fixed
 * mixture of NRPN controller blocks and chunked System Exclusive dumps, and Send_NRPN going out
 * through a port that only counts bytes. Each benchmark calls MidiMessages::Reset before it
 * starts, so the queue and the output state begin empty. The parsing benchmark reports its
 * throughput in bytes.
 */
#include <benchmark/benchmark.h>

#include <random>

#include "core/Session.h"
#include "midi/MidiInput.h"
#include "midi/MidiMessages.h"
#include "support/QuietPorts.h"

namespace {
using Bytes = std::vector<std::uint8_t>;

// A port that only counts: the bytes have left the queue when Send is called.
class CountingPort : public QuietPorts {
public:
    // Only the packet size is kept, so the timing covers queueing and handing bytes to the port,
    // with no real output.
    void Send(const Bytes& packet) override { bytes += packet.size(); }
    std::size_t bytes = 0;
};

// Blocks as the instrument sends them: NRPN changes one controller a packet,
// and 300-byte program dumps in 64-byte pieces, about one dump to 40 NRPN.
std::vector<Bytes> mixedStream() {
    // The fixed seed 11 makes every run parse the same stream, so results can be compared.
    std::mt19937 random(11);
    std::vector<Bytes> blocks;
    for (int round = 0; round < 200; ++round) {
        for (int k = 0; k < 40; ++k) {
            // The parameter is below 384, so its MSB (parameter >> 7) is 0 to 2 and its LSB fits
            // in 7 bits; for example, 300 gives CC 99 = 2 and CC 98 = 44. The value travels in CC
            // 38 with CC 6 set to 0.
            const int parameter = static_cast<int>(random() % 384), value = static_cast<int>(random() % 128);
            blocks.push_back({0xB0, 99, static_cast<std::uint8_t>(parameter >> 7)});
            blocks.push_back({0xB0, 98, static_cast<std::uint8_t>(parameter & 0x7F)});
            blocks.push_back({0xB0, 6, 0});
            blocks.push_back({0xB0, 38, static_cast<std::uint8_t>(value)});
        }
        // 6 header bytes, 293 data bytes and F7 make 300 bytes. Taking round % 128 and masking the
        // data with 0x7F keep every inner byte below 0x80, so no status byte appears inside the
        // dump.
        Bytes dump{0xF0, 0x01, 0x25, 0x02, 0x00, static_cast<std::uint8_t>(round % 128)};
        for (int k = 0; k < 293; ++k) dump.push_back(static_cast<std::uint8_t>(random() & 0x7F));
        dump.push_back(0xF7);
        // 300 bytes split into pieces of 64, 64, 64, 64 and 44, which is 5 blocks. Each round
        // therefore adds 160 NRPN blocks and 5 dump blocks, so the whole stream holds 33,000
        // blocks.
        for (std::size_t at = 0; at < dump.size(); at += 64)
            blocks.emplace_back(dump.begin() + static_cast<std::ptrdiff_t>(at),
                                dump.begin() + static_cast<std::ptrdiff_t>(std::min(dump.size(), at + 64)));
    }
    return blocks;
}

void ParseMixedStream(benchmark::State& state) {
    MidiMessages::Reset();
    const auto blocks = mixedStream();
    std::size_t bytes = 0;
    // The total is counted once, outside the timed loop, and used for SetBytesProcessed.
    for (const auto& block : blocks) bytes += block.size();
    for (auto _ : state) {
        for (const auto& block : blocks) MidiMessages::SysexFilter(block);
        MidiMessages::ReceivedQueue = ReceivedChanges{};  // the drain would empty it
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes));
}
BENCHMARK(ParseMixedStream)->Unit(benchmark::kMicrosecond);

void SendNrpnUntilTheBytesLeave(benchmark::State& state) {
    MidiMessages::Reset();
    CountingPort port;
    MidiMessages::Output().SetPort(&port);
    int parameter = 0;
    for (auto _ : state) {
        MidiMessages::Send_NRPN(parameter, 64);
        // Parameters cycle from 0 to 383, so each one is sent in turn.
        parameter = (parameter + 1) % 384;
    }
    benchmark::DoNotOptimize(port.bytes);
    // Resetting again at the end leaves the global MIDI state empty for whatever runs next.
    MidiMessages::Reset();
}
BENCHMARK(SendNrpnUntilTheBytesLeave);
}
