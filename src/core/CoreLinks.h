#pragma once
// What the program operations reach of windows that live in other folders: the
// bank lists, the bank receive window, the tool windows and the menus (the
// library and the snapshots are reached through Files_Module::links). The UI
// registers them at start-up; every default does nothing, so a window that
// does not exist yet is simply not reached.
#include <string>

#include "core/Zuziv_program.h"

class MenuPresenter;

namespace Program_Module {

// Windows the editor's commands bring up (created hidden on first use, then shown).
enum class Window {
    ProgramBanks,     // "Program Banks"
    BankManager,      // "Zuziv Bank Manager"
    Genetics,         // "Program Genetics"
    Morpher,          // "Morpher"
    Snapshots,        // "Snapshots"
    OfflineBanks,     // "Phantom Program Banks"
    WriteProgram,     // "Write Program to Zuziv"
    GlobalsDesktop,   // the Desktop's "Global Settings"
    GlobalsKeyboard,  // the Keyboard's "Global Settings"
    Piano,            // "V-Piano"
};

class WindowOpener {
public:
    virtual ~WindowOpener() = default;
    // Shows the window in front, creating it when needed; an open one keeps its contents.
    virtual void Show(Window) {}
    // The "Rename " dialog for a bank slot; its OK writes the slot to the instrument.
    virtual void Set_Rename(const Zuziv_program& /*program*/, int /*bank*/, int /*slot*/) {}
};

// The rows of the program lists: the "Program Banks" window's three bank lists
// (reached while Declaration_Module::win_PRX is above 0) and the bank
// manager's bank list (while Win_Lib is above 0). Columns 1 and 2 only.
class ProgramLists {
public:
    virtual ~ProgramLists() = default;
    // Selects a row of bank list 0-2; -1 clears the selection. A selection
    // made here is handled by the window like the user's.
    virtual void SelectBankRow(int /*bank*/, int /*row*/) {}
    virtual void WriteBankRow(int /*bank*/, int /*row*/, const std::string& /*name*/, const std::string& /*category*/) {}
    virtual void WriteManagerRow(int /*row*/, const std::string& /*name*/, const std::string& /*category*/) {}
    // The "Phantom Program Banks" window's program list (the offline bank on show).
    virtual void WriteOfflineRow(int /*row*/, const std::string& /*name*/, const std::string& /*category*/) {}
};

// The bank receive window while a receive runs.
class BankReceiveWindow {
public:
    virtual ~BankReceiveWindow() = default;
    // Progress 1-128 within the bank being received.
    virtual void SetProgress(int /*value*/) {}
    virtual void SetStatus(const std::string& /*text*/) {}
    // Re-arms the time-out and, after the window's interval, sends that request.
    virtual void Fire_Req(int /*request*/, int /*bank*/, int /*program*/) {}
    virtual void Close() {}
};

// The offline (phantom) banks, by bank row 0-99 and slot 0-127.
class OfflineBankSource {
public:
    virtual ~OfflineBankSource() = default;
    // The program in that slot, or null when there is none.
    virtual const Zuziv_program* Program(int /*bank*/, int /*slot*/) const { return nullptr; }
};

struct Links {
    WindowOpener* windows = nullptr;
    ProgramLists* lists = nullptr;
    BankReceiveWindow* receive = nullptr;
    OfflineBankSource* offline = nullptr;
    MenuPresenter* menus = nullptr;
};
// nullptr members fall back to the do-nothing defaults.
void SetLinks(const Links& links);
WindowOpener& Windows();
ProgramLists& Lists();
BankReceiveWindow& ReceiveWindow();
OfflineBankSource& Offline();
// Null while no menu presenter is registered: menus then choose nothing.
MenuPresenter* Menus();
}
