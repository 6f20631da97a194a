/*
 * Defines the storage for the five outlets declared in the header, each given the readable name it
 * is known by.
 */
#include "shell/ShellOutlets.h"

namespace Outlets {
Outlet<PanelCommands::MainWindowView> MainWindow{"main window"};
Outlet<PanelCommands::SequencerCommands> Sequencer{"sequencer commands"};
Outlet<PanelCommands::ProgramDialogs> ProgramDialogs{"program dialogs"};
Outlet<PanelCommands::FloatingStatus> FloatingStatus{"floating status window"};
Outlet<PanelCommands::ShutDown> ShutDown{"shut-down"};
}
