/*
 * Test stores and helpers for the file readers' outlets: library, snapshot and template stores, a
 * scripted Asker, a program link and a one-time Desktop setup. Library also aborts when a
 * program's Cat() differs from the category it is appended to, which turns a misfiled program into
 * a fuzzer crash. Templates performs no check. Targets keep these objects as statics, register
 * them with Outlets and empty them before each input.
 */
#pragma once
// The stores the file readers fill, as the fuzz targets need them: each checks
// that only whole programs arrive, and aborts otherwise.
#include <array>
#include <cstdlib>
#include <vector>

#include "core/Asker.h"
#include "core/Session.h"
#include "files/FileLinks.h"
#include "params/ParameterRouting.h"

namespace Fuzz {
struct Library : UserFiles::LibraryStore {
    std::array<std::vector<Zuziv_program>, 32> programs;
    int Size(int category) const override { return static_cast<int>(programs[static_cast<std::size_t>(category)].size()); }
    const Zuziv_program& Program(int category, int entry) const override {
        return programs[static_cast<std::size_t>(category)][static_cast<std::size_t>(entry)];
    }
    int CurrentCategory() const override { return 3; }
    void Append(int category, const Zuziv_program& program) override {
        if (!program.OK() || program.Cat() != category) std::abort();
        // at() throws on a category outside 0 to 31 instead of writing out of range.
        programs.at(static_cast<std::size_t>(category)).push_back(program);
    }
    // Empties every category but keeps all 32 of them.
    void Clear() {
        for (auto& category : programs) category.clear();
    }
};

struct Snapshots : UserFiles::SnapshotStore {
    std::vector<Zuziv_program> list;
    int Count() const override { return static_cast<int>(list.size()); }
    const Zuziv_program& Snapshot(int index) const override { return list[static_cast<std::size_t>(index)]; }
    void AddSnapShot(const Zuziv_program& program) override {
        if (!program.OK()) std::abort();
        list.push_back(program);
    }
};

struct Templates : UserFiles::TemplateStore {
    std::vector<std::vector<std::uint8_t>> records;
    // Stays false until Replace is called. Replace sets it to true even when the replacement holds
    // no records.
    bool exists = false;
    bool Exists() const override { return exists; }
    std::vector<std::vector<std::uint8_t>> Records() const override { return records; }
    void Replace(std::vector<std::vector<std::uint8_t>> replacement) override {
        records = std::move(replacement);
        exists = true;
    }
};

// OK and NO in turn, and now and then cancel.
struct Answers : Asker {
    int turn = 0;
    void Notice(const std::string&) override {}
    // The counter gives 1, 2, 0, 1, 2, 0 and so on, so every third question gets 0.
    int Ask(const std::string&) override { return ++turn % 3; }
};

struct Programs : UserFiles::ProgramLinks {
    std::vector<Zuziv_program> sent;
    void Send_Edit_Program(const Zuziv_program& program) override {
        if (!program.OK()) std::abort();
        sent.push_back(program);
    }
};

// The Desktop's header, once per process.
inline void UseDesktop() {
    // The static lambda runs only on the first call in the process. Later calls find the header
    // already built and return at once.
    static const bool ready = [] {
        InstrumentModel::Current = InstrumentModel::ModelDesktop;
        Session::BuildSysexHeader(InstrumentModel::ModelDesktop);
        return true;
    }();
    (void)ready;
}
}
