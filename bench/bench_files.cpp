// Load and save of the all-banks file (in memory and through the disk) and of
// a library of 10,000 programs.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <vector>

#include "core/Declarations.h"
#include "files/FileLinks.h"
#include "files/VEV_FileL_Module.h"
#include "core/WholeFile.h"
#include "params/ModuleNew.h"

namespace {
struct Library : Files_Module::LibraryStore {
    std::array<std::vector<Zuziv_program>, 32> programs;
    int Size(int category) const override { return static_cast<int>(programs[static_cast<std::size_t>(category)].size()); }
    const Zuziv_program& Program(int category, int entry) const override {
        return programs[static_cast<std::size_t>(category)][static_cast<std::size_t>(entry)];
    }
    int CurrentCategory() const override { return 0; }
    void Append(int category, const Zuziv_program& program) override {
        programs[static_cast<std::size_t>(category)].push_back(program);
    }
    void BeginAdding() override {}
    void EndAdding() override {}
};

void FactoryBanks() {
    ModuleNew::ZUZIV_MODEL = ModuleNew::ModelDesktop;
    VEV_FileL_Module::PreLoad_App();
}

std::string BenchFile(const char* name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

void BM_SaveAllBanks(benchmark::State& state) {
    FactoryBanks();
    for (auto _ : state) benchmark::DoNotOptimize(VEV_FileL_Module::Save_Zuziv_All_Banks());
}
BENCHMARK(BM_SaveAllBanks);

void BM_LoadAllBanks(benchmark::State& state) {
    FactoryBanks();
    const auto file = VEV_FileL_Module::Save_Zuziv_All_Banks();
    for (auto _ : state) benchmark::DoNotOptimize(VEV_FileL_Module::Load_Zuziv_All(file));
}
BENCHMARK(BM_LoadAllBanks);

void BM_SaveAllBanksToDisk(benchmark::State& state) {
    FactoryBanks();
    const std::string path = BenchFile("zuziv-bench.zuz");
    for (auto _ : state) benchmark::DoNotOptimize(ZZZZZ::Save_File(path, VEV_FileL_Module::Save_Zuziv_All_Banks()));
    std::filesystem::remove(path);
}
BENCHMARK(BM_SaveAllBanksToDisk);

void BM_LoadAllBanksFromDisk(benchmark::State& state) {
    FactoryBanks();
    const std::string path = BenchFile("zuziv-bench-load.zuz");
    ZZZZZ::Save_File(path, VEV_FileL_Module::Save_Zuziv_All_Banks());
    for (auto _ : state) benchmark::DoNotOptimize(VEV_FileL_Module::Load_Zuziv_All(ZZZZZ::Open_File(path)));
    std::filesystem::remove(path);
}
BENCHMARK(BM_LoadAllBanksFromDisk);

Library TenThousand() {
    FactoryBanks();
    Library library;
    const auto body = VEV_FileL_Module::FormatZuziv();
    for (int i = 0; i < 10000; ++i) {
        Zuziv_program program;
        program.SetData(std::span(body).subspan(256u * static_cast<std::size_t>(i % 384), 256));
        library.programs[static_cast<std::size_t>(program.Cat())].push_back(program);
    }
    return library;
}

void BM_SaveLibrary10000(benchmark::State& state) {
    Library library = TenThousand();
    Outlets::Library.Set(&library);
    for (auto _ : state) benchmark::DoNotOptimize(VEV_FileL_Module::Save_Library());
    Outlets::Library.Clear();
}
BENCHMARK(BM_SaveLibrary10000);

void BM_LoadLibrary10000(benchmark::State& state) {
    Library library = TenThousand();
    Outlets::Library.Set(&library);
    const auto file = VEV_FileL_Module::Save_Library();
    for (auto _ : state) {
        state.PauseTiming();
        library.programs = {};
        state.ResumeTiming();
        VEV_FileL_Module::Load_ProgramLibrary(file);
    }
    Outlets::Library.Clear();
}
BENCHMARK(BM_LoadLibrary10000);
}
