/*
 * Carries out the commands shared by the program lists, the toolbar and the menus. ProgramListMenu
 * turns a code and a list position into a clipboard change, a file load or save, a write to the
 * instrument through ProgramSend, or a rename window. BankRowMenu builds the row menu and feeds
 * its choice back to ProgramListMenu, using SharedState::MenuRowBank and MenuRowProgram for the
 * position, so those must be set first. SharedState::Clipboard is the state every copy and paste
 * shares.
 */
#include "commands/ProgramListCommands.h"

#include <array>
#include <utility>

#include "commands/ProgramSend.h"
#include "commands/ToolWindows.h"
#include "core/Categories.h"
#include "core/CurrentProgram.h"
#include "core/SentDumps.h"
#include "core/SharedState.h"
#include "editor/MenuModel.h"
#include "files/FileLinks.h"
#include "files/FileTypes.h"
#include "files/UserFiles.h"
#include "midi/InstrumentProtocol.h"

namespace ProgramListCommands {
namespace {
using SharedState::Clipboard;

// The highest slot index in a bank, the bound that stops a paste from spilling over.
constexpr int LastSlot = SharedState::ProgramsPerBank - 1;
constexpr int MenuCategories = 24;

// Null outside the store, so each command that needs a slot can test once and do nothing for a bad
// row.
const Zuziv_program* bankSlot(int bank, int slot) {
    return SharedState::InStore(bank, slot) ? &SharedState::Slot(bank, slot) : nullptr;
}

const Zuziv_program* libraryEntry(int category, int entry) {
    const UserFiles::LibraryStore& library = Outlets::Library.Get();
    if (entry < 0 || entry >= library.Size(category)) return nullptr;
    return &library.Program(category, entry);
}

// Appends, so a multi-row copy builds up one program per call; a null lookup adds nothing.
void copy(const Zuziv_program* program) {
    if (program) Clipboard.push_back(*program);
}

Zuziv_program initialProgram() {
    Zuziv_program program;
    program.INITIALIZE();
    return program;
}

void saveSingle(const Zuziv_program& program) {
    UserFiles::Save(UserFiles::KindSingleProgram, program.Name(), 0, SentDumps::Format_Zuziv_Program_Edit(program));
}

// Entry i goes to slot + i until the bank ends; for example, three programs pasted at LastSlot - 1
// write only two.
void pasteIntoBank(int bank, int slot) {
    // A copy, since writing a slot may be writing the slot a clipboard entry came from.
    const std::vector<Zuziv_program> clipboard = Clipboard;
    for (std::size_t i = 0; i < clipboard.size(); ++i) {
        const int target = slot + static_cast<int>(i);
        if (target > LastSlot) break;
        ProgramSend::Send_Write_Program(clipboard[i], bank, target);
    }
}

// Spaces only are stripped at both ends: "  Lead " becomes "Lead", and a name of only spaces
// becomes an empty string.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}
}

void ProgramListMenu(int code, int bank, int slot) {
    using namespace SharedState;
    switch (code) {
    case CopySlot: copy(bankSlot(bank, slot)); break;
    // assign(1, ...) leaves exactly one program in the clipboard, discarding any earlier copies.
    case CopyEditBuffer: Clipboard.assign(1, EditBuffer); break;
    case PasteSingle: WindowMenus::Menu_Paste_Program_Single(); break;
    case PasteIntoBank: if (bankSlot(bank, slot)) pasteIntoBank(bank, slot); break;
    case SaveSlot: if (const Zuziv_program* program = bankSlot(bank, slot)) saveSingle(*program); break;
    case LoadProgram:
    case LoadProgramFromMenu: UserFiles::Load(UserFiles::KindSingleProgram, "", 0, 0); break;
    case InitializeSlot: ProgramSend::Send_Write_Program(initialProgram(), bank, slot); break;
    case InitializeEditBuffer: ProgramSend::Send_Edit_Program(initialProgram(), true); break;
    case RenameSlot:
        if (const Zuziv_program* program = bankSlot(bank, slot)) Outlets::Windows->Set_Rename(*program, bank, slot, ToolWindows::RenameSource::Bank);
        break;
    case SendCurrent:
        // Sends the stored slot of the current program, not the edit buffer; a current position
        // outside the store sends nothing.
        if (const Zuziv_program* program = bankSlot(CurrentProgram::Bank, CurrentProgram::Number))
            ProgramSend::Send_Edit_Program(*program, true);
        break;
    case SaveEditBuffer: saveSingle(EditBuffer); break;
    case CopyOfflineSlot: copy(Outlets::OfflineBanks->Program(bank, slot)); break;
    case CopyLibraryEntry: copy(libraryEntry(bank, slot)); break;
    default: break;
    }
}

void BankRowMenu(const std::string& name) {
    MenuPresenter& menus = Outlets::Menus.Get();
    const std::string shown = trimmed(name);
    const std::string paste = Clipboard.empty() ? "Paste Program" : "Paste " + trimmed(Clipboard.front().Name());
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
    // Emptying the clipboard before the dispatch makes Copy here a replacement, not an append. If
    // the row's slot is missing, the clipboard stays empty.
    if (chosen == CopySlot) Clipboard.clear();
    // Separators and cancelled choices are not positive, so they run nothing.
    if (chosen > 0) ProgramListMenu(chosen, SharedState::MenuRowBank, SharedState::MenuRowProgram);
}

int SetCategory() {
    MenuPresenter& menus = Outlets::Menus.Get();
    MenuModel menu;
    // Each item's code is its category index, so Show's result is the category itself.
    for (int category = 0; category < MenuCategories; ++category)
        menu.push_back(MenuItem::Choice(ProgramLibrary::CatLabel[static_cast<std::size_t>(category)], category));
    return menus.Show(menu, menus.PointerPosition());
}

void EditorsListMenu(const std::string& caption) {
    using ToolWindows::Window;
    ToolWindows::WindowOpener& windows = Outlets::Windows.Get();
    if (caption == "Receive") {
        InstrumentProtocol::SendRequest(InstrumentProtocol::RequestEditBuffer, 0, 0);
    } else if (caption == "Send") {
        ProgramSend::Send_Edit_Program(SharedState::EditBuffer, true);
    } else if (caption == "Write") {
        windows.Show(Window::WriteProgram);
    } else if (caption == "Global") {
        windows.Show(Window::Globals);
    } else if (caption == "Piano") {
        windows.Show(Window::Piano);
    } else if (caption == "Banks") {
        WindowMenus::MenuShowBank();
    }
}

void OpenFeatureWindow(int code, int, int) {
    if (code == SnapshotOfEditBuffer) {
        Outlets::Snapshots->AddSnapShot(SharedState::EditBuffer);
        return;
    }
    // Only 501 to 508 pass. Codes in that range that WindowOfCode does not map, such as 502, show
    // nothing, and 99, 104 and 106 are turned away here even though WindowOfCode maps them.
    if (code < OpenBankManager || code > OpenOfflineBanks) return;
    if (const auto window = WindowOfCode(code)) Outlets::Windows->Show(*window);
}

std::optional<ToolWindows::Window> WindowOfCode(int code) {
    using ToolWindows::Window;
    switch (code) {
    case OpenProgramBanks: return Window::ProgramBanks;
    case OpenWriteProgram: return Window::WriteProgram;
    case OpenGlobals: return Window::Globals;
    case OpenBankManager: return Window::BankManager;
    case OpenGenetics: return Window::Genetics;
    case OpenMorpher: return Window::Morpher;
    case OpenSnapshots: return Window::Snapshots;
    case OpenOfflineBanks: return Window::OfflineBanks;
    default: return std::nullopt;
    }
}
}

namespace WindowMenus {
void Menu_Paste_Program_Single() {
    using namespace SharedState;
    const int bank = CurrentProgram::Bank;
    const int slot = CurrentProgram::Number;
    // Nothing happens without a clipboard entry or with a current position outside the store.
    if (Clipboard.empty() || !InStore(bank, slot)) return;
    // The slot is filled first, so the send that follows reads the pasted program back from it.
    ProgramSend::StoreInSlot(Clipboard.front(), bank, slot);
    ProgramSend::Send_Edit_Program(Slot(bank, slot), true);
}

void MenuShowBank() { Outlets::Windows->Show(ToolWindows::Window::ProgramBanks); }
}
