#pragma once
// What the shell's commands reach of windows built above them: the main
// window, the sequencer's panel and windows, the program dialogs' category
// labels, the floating status window and the application's own end. Every
// default does nothing; a sequencer command whose side is not built reports
// itself unavailable, so its buttons stay disabled.
#include <string>

#include "core/Outlet.h"
#include "editor/MenuModel.h"

namespace PanelCommands {

// The main window "Zuziv SoundEditor", while it exists.
class MainWindowView {
public:
    virtual ~MainWindowView() = default;
    // 98 the sequencer page, 97 the program page, whatever page is in force.
    virtual void ShowPage(int /*code*/) {}
    // The other page.
    virtual void SwitchPanels() {}
    // The main panel's link switch of code 600 or 601 shows the state (0 off, 1 on).
    virtual void ShowLink(int /*code*/, int /*state*/) {}
    // The lower left corner of the "Draw Mode" button, on the screen.
    virtual ScreenPoint DrawModeCorner() const { return {}; }
    // Content width and height (below any menu bar); the panels follow.
    virtual void setSize(int /*width*/, int /*height*/) {}
    // Closes the window the way its close box does: the exit question first.
    virtual void Close() {}
};

// The sequencer's commands, by track 0-3.
class SequencerCommands {
public:
    virtual ~SequencerCommands() = default;
    // Whether the command of a panel code can run now; false leaves its
    // buttons disabled.
    virtual bool Available(int /*code*/) const { return false; }
    // The pen-mode menu at a screen point.
    virtual void SelectPenMode(int /*x*/, int /*y*/) {}
    // Clears a track with any step set, fills a cleared one with its highest value.
    virtual void ResetTrack(int /*track*/) {}
    // "Sequencer Functions" on the track.
    virtual void ShowFunctions(int /*track*/) {}
    // Hides "Sequencer Functions" when the sequencer page is left.
    virtual void HideFunctions() {}
    // "Sequencer Edit" on the track.
    virtual void ShowStepEditor(int /*track*/) {}
    // "Sequencer Templates".
    virtual void ShowTemplates() {}
};

// The category chosen in the shared category menu for the rename ("RN") and
// write ("WR") dialogs: the dialog keeps it and shows its name.
class ProgramDialogs {
public:
    virtual ~ProgramDialogs() = default;
    virtual void SetRenameCategory(int /*category*/) {}
    virtual void SetWriteCategory(int /*category*/) {}
};

// The floating status window: one line of progress above the other windows.
class FloatingStatus {
public:
    virtual ~FloatingStatus() = default;
    // Shows the window with the text, or changes the text of the one on show.
    virtual void Show(const std::string& /*text*/) {}
    virtual void Close() {}
};

// The application's end: the shut-down (MIDI settings, banks, settings
// written once), then the event loop left.
class ShutDown {
public:
    virtual ~ShutDown() = default;
    virtual void Quit() {}
};
}

namespace Outlets {
extern Outlet<PanelCommands::MainWindowView> MainWindow;
extern Outlet<PanelCommands::SequencerCommands> Sequencer;
extern Outlet<PanelCommands::ProgramDialogs> ProgramDialogs;
extern Outlet<PanelCommands::FloatingStatus> FloatingStatus;
extern Outlet<PanelCommands::ShutDown> ShutDown;
}
