#pragma once
// The program-list commands every list of programs shares, and the editor
// commands and tool windows the toolbar and the menus share. The windows only
// translate a menu choice or a button into a code and a list position.
#include <optional>
#include <string>

#include "commands/ToolWindows.h"

namespace ProgramListCommands {
// Program-list commands: (code, bank or list row or category, slot).
inline constexpr int CopySlot = 1;           // bank slot -> end of the clipboard
inline constexpr int CopyEditBuffer = 2;     // the clipboard becomes the edit buffer alone
inline constexpr int PasteSingle = 3;        // clipboard entry 0 -> current slot and edit buffer
inline constexpr int PasteIntoBank = 4;      // clipboard -> bank from the slot on, written to the instrument
inline constexpr int SaveSlot = 5;           // bank slot -> single program file
inline constexpr int LoadProgram = 6;        // single program file -> instrument's edit buffer
inline constexpr int InitializeSlot = 7;     // initial program -> bank slot, written to the instrument
inline constexpr int InitializeEditBuffer = 8;
inline constexpr int RenameSlot = 9;
inline constexpr int SendCurrent = 11;       // current program -> instrument's edit buffer
inline constexpr int SaveEditBuffer = 12;
inline constexpr int CopyOfflineSlot = 13;   // offline bank row, slot -> clipboard
inline constexpr int CopyLibraryEntry = 14;  // category, entry -> clipboard
inline constexpr int LoadProgramFromMenu = 15;

// Starting a new copy empties the clipboard (SharedState::Clipboard)
// first; the copy codes then append one program per selected row. Any other
// code does nothing; so do positions outside their list.
void ProgramListMenu(int code, int bank, int slot);
// The "Program Banks" contextual menu of the row at SharedState::MenuRowBank
// and MenuRowProgram, for the program of that name: Copy, Paste, Rename, Save,
// Load Program, Initialize. The chosen item runs at once.
void BankRowMenu(const std::string& name);
// The category menu (names 0-23) at the mouse; the chosen category or -1.
int SetCategory();

// Tool-window codes.
inline constexpr int OpenProgramBanks = 99;
inline constexpr int OpenWriteProgram = 104;
inline constexpr int OpenGlobals = 106;
inline constexpr int OpenBankManager = 501;
inline constexpr int OpenGenetics = 503;
inline constexpr int OpenMorpher = 505;
inline constexpr int OpenSnapshots = 506;
inline constexpr int OpenOfflineBanks = 508;
inline constexpr int SnapshotOfEditBuffer = 800;

// "Receive", "Send", "Write", "Global", "Piano" or "Banks"; any other caption does nothing.
void EditorsListMenu(const std::string& caption);
// Shows the code's tool window (501-508), or (800) adds a snapshot of the edit
// buffer. The second and third arguments are not read.
void OpenFeatureWindow(int code, int second, int third);
// The tool window a panel command code brings up, if it brings one up.
std::optional<ToolWindows::Window> WindowOfCode(int code);
}

namespace WindowMenus {
// Clipboard entry 0 into the current bank slot (memory only), then that
// program to the instrument's edit buffer. Nothing with an empty clipboard.
void Menu_Paste_Program_Single();
// Brings the "Program Banks" window to the front, creating it when needed.
void MenuShowBank();
}
