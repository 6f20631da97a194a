#include "commands/Windows.h"

namespace Outlets {
Outlet<Program_Module::WindowOpener> Windows{"tool windows"};
Outlet<Program_Module::BankLists> BankLists{"program banks lists"};
Outlet<Program_Module::ManagerList> ManagerList{"bank manager list"};
Outlet<Program_Module::OfflineList> OfflineList{"offline bank list"};
Outlet<Program_Module::BankReceiveWindow> ReceiveWindow{"bank receive window"};
Outlet<Program_Module::OfflineBankSource> OfflineBanks{"offline banks"};
}
