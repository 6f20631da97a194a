#pragma once
// What the program commands reach of windows built above them: the tool
// windows, the program lists' rows, the bank receive window and the offline
// banks. The windows' folders implement these and the composition point wires
// them; every default does nothing, so a window that does not exist yet is
// simply not reached.
#include <string>
#include <string_view>

#include "core/Outlet.h"
#include "core/Zuziv_program.h"

namespace ToolWindows {

// Windows the editor's commands bring up (created hidden on first use, then shown).
enum class Window {
    ProgramBanks,        // "Program Banks"
    BankManager,         // "Zuziv Bank Manager"
    Genetics,            // "Program Genetics"
    Morpher,             // "Morpher"
    Snapshots,           // "Snapshots"
    OfflineBanks,        // "Phantom Program Banks"
    WriteProgram,        // "Write Program to Zuziv"
    Rename,              // "Rename " on the edit buffer
    Globals,             // "Global Settings" of the model in force
    Piano,               // "V-Piano"
    MidiSetup,           // "MIDI Setup"
    OsUpdate,            // the operating-system update
    BankReceive,         // "Receive": the bank or banks of MidiMessages::TransferBanks
    BankTransmit,        // "Transmit": the bank queue, named by MidiMessages::TransferBanks
    Preferences,         // the preferences window
    About,               // the About window
    SequencerFunctions,  // "Sequencer Functions"
    SequencerEdit,       // "Sequencer Edit"
    SequencerTemplates,  // "Sequencer Templates"
    PatchView,           // the bank text view
    Trace,               // the developer trace
};

// Which list the "Rename " dialog's program belongs to: that decides what its
// OK changes, refreshes and sends.
namespace RenameSource {
inline constexpr std::string_view Bank = "BN";        // Banks(bank, slot), written to the instrument
inline constexpr std::string_view Library = "LL";     // library entry `slot` of the category shown
inline constexpr std::string_view Offline = "PH";     // offline bank `bank`, slot `slot`
inline constexpr std::string_view Snapshot = "SN";    // snapshot `slot`
inline constexpr std::string_view EditBuffer = "ED";  // the edit buffer, resent whole
}

class WindowOpener {
public:
    virtual ~WindowOpener() = default;
    // Shows the window in front, creating it when needed; an open one keeps its contents.
    virtual void Show(Window) {}
    // False while no window of that kind is built: what would open it is disabled.
    virtual bool CanShow(Window) const { return false; }
    // The "Rename " dialog for a program of the list that source names (RenameSource).
    virtual void Set_Rename(const Zuziv_program& /*program*/, int /*bank*/, int /*slot*/,
                            std::string_view /*source*/) {}
};

// The window registered as Window::Rename: the registry fills it with the
// program and its list before it shows it.
class RenameView {
public:
    virtual ~RenameView() = default;
    virtual void Set_Rename(const Zuziv_program& program, int bank, int slot, std::string_view source) = 0;
};

// The "Program Banks" window's three bank lists (reached while
// SharedState::ProgramBanksOpen is above 0). Columns 1 and 2 only.
class BankLists {
public:
    virtual ~BankLists() = default;
    // Selects a row of bank list 0-2; -1 clears the selection. A selection
    // made here names the current program: the list's change handler
    // (ProgramBanks::PrgGrd_Change) sends nothing for it.
    virtual void SelectBankRow(int /*bank*/, int /*row*/) {}
    virtual void WriteBankRow(int /*bank*/, int /*row*/, const std::string& /*name*/, const std::string& /*category*/) {}
};

// The bank manager's bank list (reached while SharedState::BankManagerOpen is above 0).
class ManagerList {
public:
    virtual ~ManagerList() = default;
    virtual void WriteManagerRow(int /*row*/, const std::string& /*name*/, const std::string& /*category*/) {}
};

// The "Phantom Program Banks" window's program list (the offline bank on show).
class OfflineList {
public:
    virtual ~OfflineList() = default;
    virtual void WriteOfflineRow(int /*row*/, const std::string& /*name*/, const std::string& /*category*/) {}
};

// The bank receive window while a receive runs.
class BankReceiveView {
public:
    virtual ~BankReceiveView() = default;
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
}

namespace Outlets {
extern Outlet<ToolWindows::WindowOpener> Windows;
extern Outlet<ToolWindows::BankLists> BankLists;
extern Outlet<ToolWindows::ManagerList> ManagerList;
extern Outlet<ToolWindows::OfflineList> OfflineList;
extern Outlet<ToolWindows::BankReceiveView> ReceiveWindow;
extern Outlet<ToolWindows::OfflineBankSource> OfflineBanks;
}
