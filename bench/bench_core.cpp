/*
 * Times two core paths on the same seeded random block of Packing::BlockSize bytes: a pack
 * followed by an unpack, and the formatting of every program bank into BankQueue::Queue. The bank
 * benchmark first builds the sysex header and fills each program of each bank with the block,
 * outside the timed loop.
 */
#include <benchmark/benchmark.h>

#include <random>

#include "core/BankQueue.h"
#include "core/Packing.h"
#include "core/Session.h"
#include "core/SharedState.h"

namespace {

std::vector<std::uint8_t> randomBlock() {
    // The fixed seed gives the same bytes on every run; the cast keeps each draw's low 8 bits.
    std::mt19937 random(7);
    std::vector<std::uint8_t> block(Packing::BlockSize);
    for (auto& byte : block) byte = static_cast<std::uint8_t>(random());
    return block;
}

void PackAndUnpackOneBlock(benchmark::State& state) {
    const auto block = randomBlock();
    for (auto _ : state) {
        auto packed = Packing::PackData(block);
        auto unpacked = Packing::UnPackData(packed);
        benchmark::DoNotOptimize(unpacked.data());
    }
}
BENCHMARK(PackAndUnpackOneBlock);

void QueueAllThreeBanks(benchmark::State& state) {
    Session::BuildSysexHeader(0x25);
    const auto block = randomBlock();
    for (auto& bank : SharedState::Banks)
        for (auto& program : bank) program.SetData(block);
    for (auto _ : state) {
        // Every bank is formatted on each iteration, from 0 up to SharedState::BankCount - 1.
        for (int bank = 0; bank < SharedState::BankCount; ++bank) BankQueue::Format_Program_Bank(bank, bank == 0);
        benchmark::DoNotOptimize(BankQueue::Queue.data());
    }
}
BENCHMARK(QueueAllThreeBanks)->Unit(benchmark::kMicrosecond);

}
