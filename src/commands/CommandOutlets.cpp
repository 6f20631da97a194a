/*
 * Defines the named outlets through which command code reaches the tool-window opener, the bank
 * lists, the receive window and the offline banks.
 */
#include "commands/ToolWindows.h"

namespace Outlets {
Outlet<ToolWindows::WindowOpener> Windows{"tool windows"};
Outlet<ToolWindows::BankLists> BankLists{"program banks lists"};
Outlet<ToolWindows::ManagerList> ManagerList{"bank manager list"};
Outlet<ToolWindows::OfflineList> OfflineList{"offline bank list"};
Outlet<ToolWindows::BankReceiveView> ReceiveWindow{"bank receive window"};
Outlet<ToolWindows::OfflineBankSource> OfflineBanks{"offline banks"};
}
