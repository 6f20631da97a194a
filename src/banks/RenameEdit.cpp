/*
 * Holds one rename in progress and applies it. Set_Rename records the source list, both indexes,
 * the program's category and its trimmed name; ChooseCategory replaces only the recorded category.
 * OK looks the program up again by source and indexes. When it is there and whole, OK writes the
 * name and, outside the library, the category, then refreshes that list or sends the program.
 */
#include "banks/RenameEdit.h"

#include "banks/Snapshots.h"
#include "commands/ProgramCommands.h"
#include "commands/ProgramSend.h"
#include "commands/ToolWindows.h"
#include "core/Categories.h"
#include "core/SharedState.h"
#include "core/TypedName.h"
#include "library/ProgramLibrary.h"
#include "phantom/OfflineBanks.h"

namespace {
namespace Source = ToolWindows::RenameSource;

// Strips spaces only, at both ends: "  Pad 1  " gives "Pad 1", and an empty or all-space name
// gives an empty string. Tabs stay.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}
}

void RenameEdit::Set_Rename(const Zuziv_program& program, int bank, int slot, std::string_view source) {
    Typex = source;
    BankX = bank;
    ProgX = slot;
    categX = program.Cat();
    text = trimmed(program.Name());
    category = ProgramLibrary::CategoryName(categX);
    // The library is the only source that hides the category label.
    categoryShown = source != Source::Library;
}

void RenameEdit::ChooseCategory(int chosen) {
    categX = chosen;
    category = ProgramLibrary::CategoryName(chosen);
}

void RenameEdit::OK(std::string_view typed) const {
    // The name, then the category; a library program keeps its category.
    const auto rename = [&](Zuziv_program& program) {
        TypedName::SetName(program, typed);
        program.SetCat(categX);
    };
    // A null pointer counts as not whole, so a lookup outside a list and an incomplete block both
    // end OK without a change.
    const auto whole = [](const Zuziv_program* program) { return program && program->OK(); };
    if (Typex == Source::Bank) {
        if (!SharedState::InStore(BankX, ProgX) || !whole(&SharedState::Slot(BankX, ProgX))) return;
        // The rename is made on a local copy of the slot, which is then sent with its bank and
        // slot indexes.
        Zuziv_program program = SharedState::Slot(BankX, ProgX);
        rename(program);
        ProgramSend::Send_Write_Program(program, BankX, ProgX);
    } else if (Typex == Source::Library) {
        // Library programs are looked up in the category shown now, with ProgX as the row; BankX
        // plays no part.
        Zuziv_program* program = ProgramLibrary::MutableEntry(ProgramLibrary::ShownCategory, ProgX);
        if (!whole(program)) return;
        TypedName::SetName(*program, typed);
        // The row gets the typed text made printable, while the program gets the name SetName
        // stores.
        Outlets::RenamedLibraryRow->ShowSelectedName(TypedName::Printable(typed));
    } else if (Typex == Source::Offline) {
        Zuziv_program* program = OfflineBanks::MutableProgram(BankX, ProgX);
        if (!whole(program)) return;
        rename(*program);
        ProgramCommands::PhanList(BankX, ProgX);
    } else if (Typex == Source::Snapshot) {
        // Snapshots are found by ProgX alone; BankX plays no part.
        Zuziv_program* snapshot = Snapshots::MutableSnapshot(ProgX);
        if (!whole(snapshot)) return;
        rename(*snapshot);
        Snapshots::SnapList(ProgX);
    } else if (Typex == Source::EditBuffer) {
        // The edit buffer needs no index; after the rename it is sent with display set to true.
        if (!whole(&SharedState::EditBuffer)) return;
        rename(SharedState::EditBuffer);
        ProgramSend::Send_Edit_Program(SharedState::EditBuffer, true);
    }
}
