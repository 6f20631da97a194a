#pragma once
// What the file readers and writers need of the rest of the editor: dialogs,
// the instrument and the stores that other subsystems own. The composition
// point wires them; an outlet nothing is wired to skips its step. Notices and
// questions go to Outlets::Messages (core/Asker.h).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Outlet.h"
#include "core/Zuziv_program.h"
#include "files/FileFormats.h"
#include "files/FileTypes.h"

namespace UserFiles {
// What a store hands out for an entry it does not have.
const Zuziv_program& NoProgram();

// Open and save dialogs. Each returns the chosen absolute path, or nothing when
// the user cancelled.
class FileDialogProvider {
public:
    virtual ~FileDialogProvider() = default;
    virtual std::optional<std::string> ShowOpen(const std::string& /*title*/, const FileTypes::FileType& /*type*/) {
        return std::nullopt;
    }
    virtual std::optional<std::string> ShowSave(const std::string& /*title*/, const FileTypes::FileType& /*type*/,
                                                const std::string& /*suggestedName*/) {
        return std::nullopt;
    }
};

// The instrument's edit buffer and the bank lists.
class ProgramLinks {
public:
    virtual ~ProgramLinks() = default;
    // Sends the program to the instrument's edit buffer; the editor's own edit
    // buffer stays as it is.
    virtual void Send_Edit_Program(const Zuziv_program& /*program*/) {}
    // Rewrites the rows of one bank slot in whichever bank lists are open.
    virtual void BankList(int /*bank*/, int /*slot*/) {}
};

// The program library, categories 0-31, growing as needed.
class LibraryStore {
public:
    virtual ~LibraryStore() = default;
    virtual int Size(int /*category*/) const { return 0; }
    // Callers ask only for entries below Size.
    virtual const Zuziv_program& Program(int /*category*/, int /*entry*/) const { return NoProgram(); }
    // The category the bank manager shows.
    virtual int CurrentCategory() const { return 0; }
    // Keeps its own copy at the end of the category.
    virtual void Append(int /*category*/, const Zuziv_program& /*program*/) {}
    // Brackets a load: the list is hidden before and refreshed once after.
    virtual void BeginAdding() {}
    virtual void EndAdding() {}
};

class SnapshotStore {
public:
    virtual ~SnapshotStore() = default;
    virtual int Count() const { return 0; }
    // Callers ask only for indexes below Count.
    virtual const Zuziv_program& Snapshot(int /*index*/) const { return NoProgram(); }
    // Keeps its own copy at the end of the list.
    virtual void AddSnapShot(const Zuziv_program& /*program*/) {}
};

// The sequence templates, 82-byte records in list order.
class TemplateStore {
public:
    virtual ~TemplateStore() = default;
    // False until a template was first added or loaded in this run.
    virtual bool Exists() const { return false; }
    virtual std::vector<std::vector<std::uint8_t>> Records() const { return {}; }
    virtual void Replace(std::vector<std::vector<std::uint8_t>> /*records*/) {}
};

// The offline banks read and build their own bank files.
class OfflineBankStore {
public:
    virtual ~OfflineBankStore() = default;
    // Taken, or why not (nothing changed then).
    virtual FileFormats::ReadResult Load_Phantom_Bank(const std::vector<std::uint8_t>& /*data*/, int /*bank*/,
                                                           const std::string& /*path*/) {
        return FileFormats::ReadResult::Refused("there are no offline banks");
    }
    virtual std::vector<std::uint8_t> Save_Phantom_Bank(int /*bank*/) { return {}; }
};

}

namespace Outlets {
extern Outlet<UserFiles::FileDialogProvider> FileDialogs;
extern Outlet<UserFiles::ProgramLinks> FilePrograms;
extern Outlet<UserFiles::LibraryStore> Library;
extern Outlet<UserFiles::SnapshotStore> Snapshots;
extern Outlet<UserFiles::TemplateStore> Templates;
extern Outlet<UserFiles::OfflineBankStore> OfflineBankFiles;
}
