#include "shell/ShellOutlets.h"

namespace Outlets {
Outlet<ModuleNew::MainWindowView> MainWindow{"main window"};
Outlet<ModuleNew::SequencerCommands> Sequencer{"sequencer commands"};
Outlet<ModuleNew::ProgramDialogs> ProgramDialogs{"program dialogs"};
Outlet<ModuleNew::FloatingStatus> FloatingStatus{"floating status window"};
Outlet<ModuleNew::ShutDown> ShutDown{"shut-down"};
}
