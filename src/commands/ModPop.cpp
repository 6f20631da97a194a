/*
 * Carries out the program-list and editor menu commands: copying bank slots, the edit buffer,
 * offline-bank rows and library entries into COPY_PRG, writing and initializing slots through
 * ZZZZZ, saving and loading single-program files, and opening tool windows. ProgramListMenu is the
 * dispatcher the other entry points feed. SetQMQCMenuP passes the chosen code with
 * Declaration_Module::MenuBankNo and MenuProgNo, so those must already hold the clicked row.
 * COPY_PRG is the shared clipboard: the copy codes append to it, and a null program from any
 * lookup makes a command do nothing.
 */
#include "commands/ModPop.h"

#include <array>
#include <utility>

#include "commands/ProgramSend.h"
#include "commands/Windows.h"
#include "core/Categories.h"
#include "core/Declaration_Module.h"
#include "core/Program_Module.h"
#include "core/ZZZZZ.h"
#include "editor/MenuModel.h"
#include "files/FileLinks.h"
#include "files/FileTypes.h"
#include "files/Files_Module.h"
#include "midi/VEV_MIDI_Module.h"

namespace ModPop {
namespace {
using Declaration_Module::COPY_PRG;

// The last slot index of a bank; pasting stops here rather than running past the bank's end.
constexpr int LastSlot = Declaration_Module::ProgramsPerBank - 1;
constexpr int MenuCategories = 24;

// The stored program at (bank, slot), or null when the store has no such slot, so callers can skip
// an out-of-range row with a single test.
const Zuziv_program* bankSlot(int bank, int slot) {
    return Declaration_Module::InStore(bank, slot) ? &Declaration_Module::Slot(bank, slot) : nullptr;
}

// The entry index is checked against the category's size before its address is taken; a negative
// or too-large entry gives null.
const Zuziv_program* libraryEntry(int category, int entry) {
    const Files_Module::LibraryStore& library = Outlets::Library.Get();
    if (entry < 0 || entry >= library.Size(category)) return nullptr;
    return &library.Program(category, entry);
}

// Appends rather than replaces, so several selected rows can be copied in turn; a null program
// adds nothing.
void copy(const Zuziv_program* program) {
    if (program) COPY_PRG.push_back(*program);
}

Zuziv_program initialProgram() {
    Zuziv_program program;
    program.INITIALIZE();
    return program;
}

void saveSingle(const Zuziv_program& program) {
    Files_Module::F_SAVE(Files_Module::KindSingleProgram, program.Name(), 0, ZZZZZ::Format_Zuziv_Program_Edit(program));
}

// Writes clipboard entry i to slot + i and stops at the bank's last slot: three entries pasted at
// LastSlot - 1 write two programs and drop the third.
void pasteIntoBank(int bank, int slot) {
    // A copy, since writing a slot may be writing the slot a clipboard entry came from.
    const std::vector<Zuziv_program> clipboard = COPY_PRG;
    for (std::size_t i = 0; i < clipboard.size(); ++i) {
        const int target = slot + static_cast<int>(i);
        if (target > LastSlot) break;
        ZZZZZ::Send_Write_Program(clipboard[i], bank, target);
    }
}

// Strips leading and trailing spaces only, so "  Bass  " shows as "Bass" and a name of nothing but
// spaces becomes empty.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}
}

void ProgramListMenu(int code, int bank, int slot) {
    using namespace Declaration_Module;
    switch (code) {
    case CopySlot: copy(bankSlot(bank, slot)); break;
    case CopyEditBuffer: COPY_PRG.assign(1, EVL_EDIT); break;
    case PasteSingle: Window_Menus::Menu_Paste_Program_Single(); break;
    case PasteIntoBank: if (bankSlot(bank, slot)) pasteIntoBank(bank, slot); break;
    case SaveSlot: if (const Zuziv_program* program = bankSlot(bank, slot)) saveSingle(*program); break;
    case LoadProgram:
    case LoadProgramFromMenu: Files_Module::F_LOAD(Files_Module::KindSingleProgram, "", 0, 0); break;
    case InitializeSlot: ZZZZZ::Send_Write_Program(initialProgram(), bank, slot); break;
    case InitializeEditBuffer: ZZZZZ::Send_Edit_Program(initialProgram(), true); break;
    case RenameSlot:
        if (const Zuziv_program* program = bankSlot(bank, slot)) Outlets::Windows->Set_Rename(*program, bank, slot, Program_Module::RenameSource::Bank);
        break;
    case SendCurrent:
        // Sends the stored copy of the current program, not the edit buffer; nothing is sent when
        // the current position is outside the store.
        if (const Zuziv_program* program = bankSlot(Program_Module::Cur_SBn, Program_Module::Cur_SPr))
            ZZZZZ::Send_Edit_Program(*program, true);
        break;
    case SaveEditBuffer: saveSingle(EVL_EDIT); break;
    case CopyOfflineSlot: copy(Outlets::OfflineBanks->Program(bank, slot)); break;
    case CopyLibraryEntry: copy(libraryEntry(bank, slot)); break;
    default: break;
    }
}

void SetQMQCMenuP(const std::string& name) {
    MenuPresenter& menus = Outlets::Menus.Get();
    const std::string shown = trimmed(name);
    const std::string paste = COPY_PRG.empty() ? "Paste Program" : "Paste " + trimmed(COPY_PRG.front().Name());
    // The row's commands in menu order; a separator carries no command.
    const std::array<std::pair<std::string, int>, 8> rows = {{
        {"Copy " + shown, CopySlot},
        {paste, PasteIntoBank},
        {"Rename " + shown, RenameSlot},
        {"-", 0},
        {"Save " + shown, SaveSlot},
        {"Load Program", LoadProgram},
        {"-", 0},
        {"Initialize ", InitializeSlot},
    }};
    MenuModel menu;
    for (const auto& [caption, code] : rows)
        menu.push_back(code == 0 ? MenuItem::Separator() : MenuItem::Choice(caption, code));
    const int chosen = menus.Show(menu, menus.PointerPosition());
    // Clearing before the dispatch makes Copy from this menu replace the clipboard with the
    // clicked program instead of appending to it. When that slot does not exist, the clipboard is
    // left empty.
    if (chosen == CopySlot) COPY_PRG.clear();
    // Only positive results are commands. The row's position comes from MenuBankNo and MenuProgNo,
    // not from the name passed in.
    if (chosen > 0) ProgramListMenu(chosen, Declaration_Module::MenuBankNo, Declaration_Module::MenuProgNo);
}

int SetCategory() {
    MenuPresenter& menus = Outlets::Menus.Get();
    MenuModel menu;
    for (int category = 0; category < MenuCategories; ++category)
        menu.push_back(MenuItem::Choice(PROG_Lib_Module::CatLabel[static_cast<std::size_t>(category)], category));
    return menus.Show(menu, menus.PointerPosition());
}

void EditorsListMenu(const std::string& caption) {
    using Program_Module::Window;
    Program_Module::WindowOpener& windows = Outlets::Windows.Get();
    if (caption == "Receive") {
        VEV_MIDI_Module::Dump_Reqest(VEV_MIDI_Module::RequestEditBuffer, 0, 0);
    } else if (caption == "Send") {
        ZZZZZ::Send_Edit_Program(Declaration_Module::EVL_EDIT, true);
    } else if (caption == "Write") {
        windows.Show(Window::WriteProgram);
    } else if (caption == "Global") {
        windows.Show(Window::Globals);
    } else if (caption == "Piano") {
        windows.Show(Window::Piano);
    } else if (caption == "Banks") {
        Window_Menus::MenuShowBank();
    }
}

void OpenFeatureWindow(int code, int, int) {
    if (code == SnapshotOfEditBuffer) {
        Outlets::Snapshots->AddSnapShot(Declaration_Module::EVL_EDIT);
        return;
    }
    // Only codes from BankManagerWindow through OfflineBanksWindow open anything here; a code in
    // that range that WindowOfCode does not map shows nothing.
    if (code < BankManagerWindow || code > OfflineBanksWindow) return;
    if (const auto window = WindowOfCode(code)) Outlets::Windows->Show(*window);
}

std::optional<Program_Module::Window> WindowOfCode(int code) {
    using Program_Module::Window;
    switch (code) {
    case ProgramBanksWindow: return Window::ProgramBanks;
    case WriteProgramWindow: return Window::WriteProgram;
    case GlobalsWindow: return Window::Globals;
    case BankManagerWindow: return Window::BankManager;
    case GeneticsWindow: return Window::Genetics;
    case MorpherWindow: return Window::Morpher;
    case SnapshotsWindow: return Window::Snapshots;
    case OfflineBanksWindow: return Window::OfflineBanks;
    default: return std::nullopt;
    }
}
}

namespace Window_Menus {
void Menu_Paste_Program_Single() {
    using namespace Declaration_Module;
    const int bank = Program_Module::Cur_SBn;
    const int slot = Program_Module::Cur_SPr;
    // Needs a non-empty clipboard and a current position inside the store; otherwise nothing is
    // stored or sent.
    if (COPY_PRG.empty() || !InStore(bank, slot)) return;
    ZZZZZ::PUSHpr(COPY_PRG.front(), bank, slot);
    // Reads the slot after the PUSHpr call, so whatever that call left in the slot is what is sent
    // to the edit buffer.
    ZZZZZ::Send_Edit_Program(Slot(bank, slot), true);
}

void MenuShowBank() { Outlets::Windows->Show(Program_Module::Window::ProgramBanks); }
}
