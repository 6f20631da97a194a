/*
 * Gives the file tests a throwaway data folder and recording implementations of every link
 * interface the file code calls. Dialogs answer from a queue, and notices and questions are logged
 * and get one preset reply. The program, library, snapshot, template and offline-bank objects keep
 * what they are handed in plain containers, so a test can inspect them after a load or save. A
 * TempFolder must exist before the code under test runs, because its constructor repoints
 * Session::DataFolderPath. The tests attach the other objects through Outlets, and MakeProgram
 * builds repeatable programs to compare against.
 */
#pragma once
// Scripted stand-ins for everything the file code reaches through its links,
// and a data folder that cleans itself.
#include <algorithm>
#include <array>
#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "core/Asker.h"
#include "core/Session.h"
#include "files/FileLinks.h"
#include "support/WriteLimit.h"

using Bytes = std::vector<std::uint8_t>;

// Copies each char of the text as one byte and adds no terminator; the tests use it to turn the
// marker strings into byte runs.
inline Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

// The left operand is taken by value, so the result is a new vector and both arguments keep their
// contents; {1,2} + {3} gives {1,2,3}.
inline Bytes operator+(Bytes left, const Bytes& right) {
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

// A fresh folder for each test, set as the data folder and removed afterwards.
class TempFolder {
public:
    TempFolder() {
        // The process id plus a per-process counter keeps folder names distinct between fixtures
        // in one run and between test processes running at once; the first folder of a process
        // ends in "-0".
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("zuziv-files-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Clears anything left under the same name by an earlier process that had the same id, so
        // each test starts from an empty folder.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        // The path is given a trailing slash, the same form DataFolder::Choose returns in the
        // tests.
        Session::DataFolderPath = path_.string() + "/";
    }
    ~TempFolder() {
        std::error_code error;
        // Owner permissions are restored on the folder itself before removal, in case a test
        // narrowed them. The error_code overloads keep the destructor from throwing.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, error);
        std::filesystem::remove_all(path_, error);
    }
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& Path() const { return path_; }

    void Write(const std::string& name, const Bytes& bytes) const {
        // trunc replaces any earlier contents, and binary mode writes bytes such as 0x0A
        // unchanged.
        std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    Bytes Read(const std::string& name) const {
        std::ifstream in(File(name), std::ios::binary);
        // Reads to end of file. A missing file gives an empty vector, because the stream fails at
        // once.
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    std::string Text(const std::string& name) const {
        const Bytes bytes = Read(name);
        return std::string(bytes.begin(), bytes.end());
    }

private:
    std::filesystem::path path_;
};

// The names in a folder, sorted.
inline std::vector<std::string> Names(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    // directory_iterator gives no set order, hence the sort that makes comparisons repeatable.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Each open or save dialog records its title, type name and suggested name, then pops the next
// queued answer. An empty queue and a queued nullopt both act as a cancelled dialog.
class FakeDialogs : public UserFiles::FileDialogProvider {
public:
    struct Shown {
        std::string title;
        std::string typeName;
        std::string suggestedName;
    };
    // The next dialogs' answers in order; nothing left means cancel.
    std::deque<std::optional<std::string>> answers;
    std::vector<Shown> shown;

    std::optional<std::string> ShowOpen(const std::string& title, const FileTypes::FileType& type) override {
        // An open dialog has no suggested name, so it is recorded as empty.
        shown.push_back({title, type.name, {}});
        return Next();
    }
    std::optional<std::string> ShowSave(const std::string& title, const FileTypes::FileType& type,
                                        const std::string& suggestedName) override {
        shown.push_back({title, type.name, suggestedName});
        return Next();
    }

private:
    std::optional<std::string> Next() {
        if (answers.empty()) return std::nullopt;
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// Notices and questions are logged separately. Every Ask returns the same preset answer, 0 by
// default, which the tests treat as cancel.
class FakeNotices : public Asker {
public:
    std::vector<std::string> notices;
    std::vector<std::string> questions;
    int answer = 0;

    void Notice(const std::string& text) override { notices.push_back(text); }
    int Ask(const std::string& text) override {
        questions.push_back(text);
        return answer;
    }
};

class FakePrograms : public UserFiles::ProgramLinks {
public:
    std::vector<Zuziv_program> sent;
    int bankRows = 0;

    void Send_Edit_Program(const Zuziv_program& program) override { sent.push_back(program); }
    // Only counts the calls; the two arguments are ignored.
    void BankList(int, int) override { ++bankRows; }
};

class FakeLibrary : public UserFiles::LibraryStore {
public:
    // The 32 slots are indexed by category number. Append uses at(), so a category of 32 or more
    // throws. Size and Program index the array unchecked.
    std::array<std::vector<Zuziv_program>, 32> programs;
    int current = 0;
    int refreshes = 0;
    bool adding = false;

    int Size(int category) const override { return static_cast<int>(programs[static_cast<std::size_t>(category)].size()); }
    const Zuziv_program& Program(int category, int entry) const override {
        return programs[static_cast<std::size_t>(category)][static_cast<std::size_t>(entry)];
    }
    int CurrentCategory() const override { return current; }
    void Append(int category, const Zuziv_program& program) override {
        // A program that arrives outside a BeginAdding/EndAdding pair fails the test but is still
        // appended.
        EXPECT_TRUE(adding) << "programs are added between BeginAdding and EndAdding";
        programs.at(static_cast<std::size_t>(category)).push_back(program);
    }
    void BeginAdding() override { adding = true; }
    void EndAdding() override {
        adding = false;
        // Each completed adding pass counts as one refresh; after one library load the tests
        // expect exactly 1.
        ++refreshes;
    }
    std::size_t Total() const {
        std::size_t total = 0;
        for (const auto& category : programs) total += category.size();
        return total;
    }
};

class FakeSnapshots : public UserFiles::SnapshotStore {
public:
    std::vector<Zuziv_program> list;
    int Count() const override { return static_cast<int>(list.size()); }
    const Zuziv_program& Snapshot(int index) const override { return list[static_cast<std::size_t>(index)]; }
    void AddSnapShot(const Zuziv_program& program) override { list.push_back(program); }
};

class FakeTemplates : public UserFiles::TemplateStore {
public:
    // nullopt means no template list exists, which Exists reports. An engaged but empty vector is
    // a list with no records.
    std::optional<std::vector<Bytes>> records;
    bool Exists() const override { return records.has_value(); }
    std::vector<Bytes> Records() const override { return records.value_or(std::vector<Bytes>{}); }
    void Replace(std::vector<Bytes> replacement) override { records = std::move(replacement); }
};

class FakeOffline : public UserFiles::OfflineBankStore {
public:
    std::vector<std::pair<int, std::string>> loaded;
    Bytes toSave;
    // Each load answers this.
    FileFormats::ReadResult answer = FileFormats::ReadResult::Taken();
    // Records the bank and path, ignores the bytes and returns the preset answer, so a test can
    // script a refusal.
    FileFormats::ReadResult Load_Phantom_Bank(const Bytes&, int bank, const std::string& path) override {
        loaded.emplace_back(bank, path);
        return answer;
    }
    // Returns the preset bytes whatever bank is asked for.
    Bytes Save_Phantom_Bank(int) override { return toSave; }
};

// A valid 256-byte block: every byte from the seed, the category and a name.
inline Zuziv_program MakeProgram(int seed, int category = 0, std::string_view name = "Test Program") {
    Zuziv_program program;
    Bytes block(Zuziv_program::BlockSize);
    // Each byte is (seed*31 + i*7) masked to 7 bits, so every byte stays below 0x80, as System
    // Exclusive data bytes must. For seed 1, byte 0 is 31 and byte 1 is 38.
    for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<std::uint8_t>((seed * 31 + static_cast<int>(i) * 7) & 0x7F);
    program.SetData(block);
    program.SetCat(category);
    program.SetName(name);
    return program;
}
