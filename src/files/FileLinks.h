#pragma once
// What the file readers and writers need of the rest of the editor: dialogs,
// notices, the instrument and the stores that other subsystems own. The UI and
// the stores register themselves at start-up; a missing link skips its step.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Zuziv_program.h"
#include "files/FileTypes.h"

namespace Files_Module {

// Open and save dialogs. Each returns the chosen absolute path, or nothing when
// the user cancelled.
class FileDialogProvider {
public:
    virtual ~FileDialogProvider() = default;
    virtual std::optional<std::string> ShowOpen(const std::string& title, const FileTypes::FileType& type) = 0;
    virtual std::optional<std::string> ShowSave(const std::string& title, const FileTypes::FileType& type,
                                                const std::string& suggestedName) = 0;
};

// Modal messages and questions.
class Notices {
public:
    virtual ~Notices() = default;
    virtual void Notice(const std::string& text) = 0;
    // 1 OK, 2 no, 0 cancel, like the shared message window.
    virtual int Ask(const std::string& text) = 0;
};

// The instrument's edit buffer and the bank lists.
class ProgramLinks {
public:
    virtual ~ProgramLinks() = default;
    // Sends the program to the instrument's edit buffer; the editor's own edit
    // buffer stays as it is.
    virtual void Send_Edit_Program(const Zuziv_program& program) = 0;
    // Rewrites the rows of one bank slot in whichever bank lists are open.
    virtual void BankList(int bank, int slot) = 0;
};

// The program library, categories 0-31, growing as needed.
class LibraryStore {
public:
    virtual ~LibraryStore() = default;
    virtual int Size(int category) const = 0;
    virtual const Zuziv_program& Program(int category, int entry) const = 0;
    // The category the bank manager shows.
    virtual int CurrentCategory() const = 0;
    // Keeps its own copy at the end of the category.
    virtual void Append(int category, const Zuziv_program& program) = 0;
    // Brackets a load: the list is hidden before and refreshed once after.
    virtual void BeginAdding() = 0;
    virtual void EndAdding() = 0;
};

class SnapshotStore {
public:
    virtual ~SnapshotStore() = default;
    virtual int Count() const = 0;
    virtual const Zuziv_program& Snapshot(int index) const = 0;
    // Keeps its own copy at the end of the list.
    virtual void AddSnapShot(const Zuziv_program& program) = 0;
};

// The sequence templates, 82-byte records in list order.
class TemplateStore {
public:
    virtual ~TemplateStore() = default;
    // False until a template was first added or loaded in this run.
    virtual bool Exists() const = 0;
    virtual std::vector<std::vector<std::uint8_t>> Records() const = 0;
    virtual void Replace(std::vector<std::vector<std::uint8_t>> records) = 0;
};

// The offline banks read and build their own bank files.
class OfflineBanks {
public:
    virtual ~OfflineBanks() = default;
    virtual void Load_Phantom_Bank(const std::vector<std::uint8_t>& data, int bank, const std::string& path) = 0;
    virtual std::vector<std::uint8_t> Save_Phantom_Bank(int bank) = 0;
};

struct Links {
    FileDialogProvider* dialogs = nullptr;
    Notices* notices = nullptr;
    ProgramLinks* programs = nullptr;
    LibraryStore* library = nullptr;
    SnapshotStore* snapshots = nullptr;
    TemplateStore* templates = nullptr;
    OfflineBanks* offline = nullptr;
};
extern Links links;

// Shows a notice when a notice link is registered.
void Notify(const std::string& text);
// Asks when an asker is registered; without one the answer is cancel.
int Ask(const std::string& text);
}
