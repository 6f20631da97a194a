#include <benchmark/benchmark.h>

#include <random>

#include "core/Declaration_Module.h"
#include "core/Declarations.h"
#include "core/VEV_Format.h"
#include "core/VEV_Zip.h"

namespace {

std::vector<std::uint8_t> randomBlock() {
    std::mt19937 random(7);
    std::vector<std::uint8_t> block(VEV_Zip::BlockSize);
    for (auto& byte : block) byte = static_cast<std::uint8_t>(random());
    return block;
}

void PackAndUnpackOneBlock(benchmark::State& state) {
    const auto block = randomBlock();
    for (auto _ : state) {
        auto packed = VEV_Zip::PackData(block);
        auto unpacked = VEV_Zip::UnPackData(packed);
        benchmark::DoNotOptimize(unpacked.data());
    }
}
BENCHMARK(PackAndUnpackOneBlock);

void QueueAllThreeBanks(benchmark::State& state) {
    Declarations::BuildQHEAD(0x25);
    const auto block = randomBlock();
    for (auto& bank : Declaration_Module::EVL_PROG)
        for (auto& program : bank) program.SetData(block);
    for (auto _ : state) {
        for (int bank = 0; bank < Declaration_Module::BankCount; ++bank) VEV_Format::Format_Program_Bank(bank, bank == 0);
        benchmark::DoNotOptimize(VEV_Format::Q_BANK_Q.data());
    }
}
BENCHMARK(QueueAllThreeBanks)->Unit(benchmark::kMicrosecond);

}
