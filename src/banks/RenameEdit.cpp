#include "banks/RenameEdit.h"

#include "banks/QSnapShots.h"
#include "commands/ProgramCommands.h"
#include "commands/ProgramSend.h"
#include "commands/Windows.h"
#include "core/Categories.h"
#include "core/Declaration_Module.h"
#include "core/TypedName.h"
#include "library/ProgramLibrary.h"
#include "phantom/Phantom_Module.h"

namespace {
namespace Source = Program_Module::RenameSource;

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
    category = PROG_Lib_Module::CategoryName(categX);
    categoryShown = source != Source::Library;
}

void RenameEdit::ChooseCategory(int chosen) {
    categX = chosen;
    category = PROG_Lib_Module::CategoryName(chosen);
}

void RenameEdit::OK(std::string_view typed) const {
    // The name, then the category; a library program keeps its category.
    const auto rename = [&](Zuziv_program& program) {
        TypedName::SetName(program, typed);
        program.SetCat(categX);
    };
    const auto whole = [](const Zuziv_program* program) { return program && program->OK(); };
    if (Typex == Source::Bank) {
        if (!Declaration_Module::InStore(BankX, ProgX) || !whole(&Declaration_Module::Slot(BankX, ProgX))) return;
        Zuziv_program program = Declaration_Module::Slot(BankX, ProgX);
        rename(program);
        ZZZZZ::Send_Write_Program(program, BankX, ProgX);
    } else if (Typex == Source::Library) {
        Zuziv_program* program = PROG_Lib_Module::MutableEntry(PROG_Lib_Module::Cur_Cat, ProgX);
        if (!whole(program)) return;
        TypedName::SetName(*program, typed);
        Outlets::RenamedLibraryRow->ShowSelectedName(TypedName::Printable(typed));
    } else if (Typex == Source::Offline) {
        Zuziv_program* program = Phantom_Module::MutableProgram(BankX, ProgX);
        if (!whole(program)) return;
        rename(*program);
        Program_Module::PhanList(BankX, ProgX);
    } else if (Typex == Source::Snapshot) {
        Zuziv_program* snapshot = QSnapShots::MutableSnapshot(ProgX);
        if (!whole(snapshot)) return;
        rename(*snapshot);
        QSnapShots::SnapList(ProgX);
    } else if (Typex == Source::EditBuffer) {
        if (!whole(&Declaration_Module::EVL_EDIT)) return;
        rename(Declaration_Module::EVL_EDIT);
        ZZZZZ::Send_Edit_Program(Declaration_Module::EVL_EDIT, true);
    }
}
