// Every reader of our files on the same bytes: no reader may crash, and the
// programs it leaves in memory are whole 256-byte blocks.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>
#include <vector>

#include "core/Asker.h"
#include "core/Declaration_Module.h"
#include "core/Declarations.h"
#include "files/FileLinks.h"
#include "core/SettingsLines.h"
#include "files/VEV_FileL_Module.h"
#include "params/ModuleNew.h"

namespace {
// The same checks as Fuzz::Library, but against the Files_Module interfaces. It aborts on a
// program that fails OK() or is appended under a category other than its Cat().
struct Library : Files_Module::LibraryStore {
    std::array<std::vector<Zuziv_program>, 32> programs;
    int Size(int category) const override { return static_cast<int>(programs[static_cast<std::size_t>(category)].size()); }
    const Zuziv_program& Program(int category, int entry) const override {
        return programs[static_cast<std::size_t>(category)][static_cast<std::size_t>(entry)];
    }
    int CurrentCategory() const override { return 3; }
    void Append(int category, const Zuziv_program& program) override {
        if (!program.OK() || program.Cat() != category) std::abort();
        programs.at(static_cast<std::size_t>(category)).push_back(program);
    }
    void BeginAdding() override {}
    void EndAdding() override {}
};

struct Snapshots : Files_Module::SnapshotStore {
    std::vector<Zuziv_program> list;
    int Count() const override { return static_cast<int>(list.size()); }
    const Zuziv_program& Snapshot(int index) const override { return list[static_cast<std::size_t>(index)]; }
    void AddSnapShot(const Zuziv_program& program) override {
        if (!program.OK()) std::abort();
        list.push_back(program);
    }
};

struct Answers : Asker {
    int answer = 1;
    void Notice(const std::string&) override {}
    // answer starts at 1, so successive questions get 2, 1, 2, 1 and so on.
    int Ask(const std::string&) override { return answer = 3 - answer; }  // OK and NO in turn
};

struct Programs : Files_Module::ProgramLinks {
    void Send_Edit_Program(const Zuziv_program& program) override {
        if (!program.OK()) std::abort();
    }
    // Bank list updates are ignored, because only crashes and whole programs matter here.
    void BankList(int, int) override {}
};
}

// Every reader runs on one input in turn. The stores are static, so programs taken from earlier
// inputs stay in them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace VEV_FileL_Module;
    static Library library;
    static Snapshots snapshots;
    static Answers answers;
    static Programs programs;
    // Done once per process. The model is set before the header is built for that same model. The
    // outlets are registered before PreLoad_App, so the first reader already finds them in place.
    static const bool ready = [] {
        ModuleNew::ZUZIV_MODEL = ModuleNew::ModelDesktop;
        Declarations::BuildQHEAD(ModuleNew::ModelDesktop);
        Outlets::Messages.Set(&answers);
        Outlets::FilePrograms.Set(&programs);
        Outlets::Library.Set(&library);
        Outlets::Snapshots.Set(&snapshots);
        PreLoad_App();
        return true;
    }();
    (void)ready;

    const std::span<const std::uint8_t> bytes(data, size);
    // The readers run one after another on the same bytes, so the state left by one reader is what
    // the next one starts from.
    Load_Zuziv_All(bytes);
    PreLoad_App(bytes);
    // size % 3 picks bank 0, 1 or 2 from the input length.
    Load_Program_Bank(bytes, static_cast<int>(size % 3));
    Filter_Program_Single(bytes);
    Load_ProgramLibrary(bytes);
    Load_ProgramSnaps(bytes);
    // A reader that refuses the bytes returns no value. When records come back, each must be
    // exactly TemplateSize bytes long.
    if (const auto records = Read_Sequence_Templates(bytes))
        for (const auto& record : *records)
            if (record.size() != TemplateSize) std::abort();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The same bytes are read as text. The results are discarded, because only a crash counts
    // here.
    for (const auto& line : SettingsLines::Split(text, 50)) SettingsLines::Number(line);

    // After all the readers have run, every program in every bank must pass OK().
    for (const auto& bank : Declaration_Module::EVL_PROG)
        for (const auto& program : bank)
            if (!program.OK()) std::abort();
    // Keep the stores small across runs.
    if (snapshots.list.size() > 10000) snapshots.list.clear();
    // Each category is checked on its own, so only a category that has grown past 10,000 programs
    // is emptied.
    for (auto& category : library.programs)
        if (category.size() > 10000) category.clear();
    return 0;
}
