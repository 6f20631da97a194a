// Load and save of the all-banks file (in memory and through the disk) and of
// a library of 10,000 programs.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <vector>

#include "core/Session.h"
#include "core/WholeFile.h"
#include "files/FileFormats.h"
#include "files/FileLinks.h"
#include "params/ParameterRouting.h"

namespace {
// An in-memory library store. Save_Library reads it and Load_ProgramLibrary fills it once it is
// registered with Outlets::Library. It indexes with operator[], so category must be 0 to 31 and
// entry must be below Size(category).
struct Library : UserFiles::LibraryStore {
    std::array<std::vector<Zuziv_program>, 32> programs;
    int Size(int category) const override { return static_cast<int>(programs[static_cast<std::size_t>(category)].size()); }
    const Zuziv_program& Program(int category, int entry) const override {
        return programs[static_cast<std::size_t>(category)][static_cast<std::size_t>(entry)];
    }
    int CurrentCategory() const override { return 0; }
    void Append(int category, const Zuziv_program& program) override {
        programs[static_cast<std::size_t>(category)].push_back(program);
    }
    // Both hooks do nothing, so a timed load pays only for the parse and the push_back calls.
    void BeginAdding() override {}
    void EndAdding() override {}
};

// Switches to the Desktop model and fills the banks with the no-argument LoadBankData, so every
// benchmark saves the same bank content.
void FactoryBanks() {
    InstrumentModel::Current = InstrumentModel::ModelDesktop;
    FileFormats::LoadBankData();
}

// Builds a path in the system temp directory. Each disk benchmark uses its own file name, so
// removing one file cannot affect the other benchmark.
std::string BenchFile(const char* name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

void BM_SaveAllBanks(benchmark::State& state) {
    FactoryBanks();
    for (auto _ : state) benchmark::DoNotOptimize(FileFormats::Save_Zuziv_All_Banks());
}
BENCHMARK(BM_SaveAllBanks);

void BM_LoadAllBanks(benchmark::State& state) {
    FactoryBanks();
    // The file is saved once, before timing starts, so only Load_Zuziv_All is measured.
    const auto file = FileFormats::Save_Zuziv_All_Banks();
    for (auto _ : state) benchmark::DoNotOptimize(FileFormats::Load_Zuziv_All(file));
}
BENCHMARK(BM_LoadAllBanks);

void BM_SaveAllBanksToDisk(benchmark::State& state) {
    FactoryBanks();
    const std::string path = BenchFile("zuziv-bench.zuz");
    // Each iteration formats the banks and writes them to disk, so the time is save plus write.
    // The file is removed after the loop ends.
    for (auto _ : state) benchmark::DoNotOptimize(WholeFile::Write_File(path, FileFormats::Save_Zuziv_All_Banks()));
    std::filesystem::remove(path);
}
BENCHMARK(BM_SaveAllBanksToDisk);

void BM_LoadAllBanksFromDisk(benchmark::State& state) {
    FactoryBanks();
    const std::string path = BenchFile("zuziv-bench-load.zuz");
    // The file is written once, untimed. Each iteration then reads it back from disk and parses
    // it.
    WholeFile::Write_File(path, FileFormats::Save_Zuziv_All_Banks());
    for (auto _ : state) benchmark::DoNotOptimize(FileFormats::Load_Zuziv_All(WholeFile::Open_File(path)));
    std::filesystem::remove(path);
}
BENCHMARK(BM_LoadAllBanksFromDisk);

// Builds 10,000 programs by cycling through 384 consecutive 256-byte blocks of FormatZuziv output.
// For example, i = 385 takes block 1, at offset 256. FormatZuziv must therefore return at least
// 384 × 256 = 98,304 bytes. Each program is filed under the category its own Cat() reports.
Library TenThousand() {
    FactoryBanks();
    Library library;
    const auto body = FileFormats::FormatZuziv();
    for (int i = 0; i < 10000; ++i) {
        Zuziv_program program;
        program.SetData(std::span(body).subspan(256u * static_cast<std::size_t>(i % 384), 256));
        library.programs[static_cast<std::size_t>(program.Cat())].push_back(program);
    }
    return library;
}

void BM_SaveLibrary10000(benchmark::State& state) {
    Library library = TenThousand();
    // The store must be registered before Save_Library runs. It is cleared after the loop, before
    // the local library goes out of scope.
    Outlets::Library.Set(&library);
    for (auto _ : state) benchmark::DoNotOptimize(FileFormats::Save_Library());
    Outlets::Library.Clear();
}
BENCHMARK(BM_SaveLibrary10000);

void BM_LoadLibrary10000(benchmark::State& state) {
    Library library = TenThousand();
    Outlets::Library.Set(&library);
    const auto file = FileFormats::Save_Library();
    for (auto _ : state) {
        // The store is emptied with timing paused, so each timed load starts from an empty library
        // and only the load is measured.
        state.PauseTiming();
        library.programs = {};
        state.ResumeTiming();
        FileFormats::Load_ProgramLibrary(file);
    }
    Outlets::Library.Clear();
}
BENCHMARK(BM_LoadLibrary10000);
}
