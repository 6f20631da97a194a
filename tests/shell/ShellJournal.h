/*
 * A test double that stands in for all six outlets the shell's commands reach. Every override that
 * acts appends one text line to `entries`, in call order, so a test checks a whole sequence of
 * commands with one vector comparison. CanShow and Available report `windowsBuilt` and
 * `sequencerBuilt`; both start true and a test clears them to make those commands unavailable.
 * Wire registers this object with each outlet, adding the snapshot outlet only when asked.
 */
#pragma once
// Everything the shell's commands reach, as one journal of what was asked:
// windows, the main window, the sequencer, the program dialogs, the browser and
// the snapshot list. Whether windows and sequencer commands are there to be
// used is set by the test.
#include <string>
#include <vector>

#include "commands/ToolWindows.h"
#include "core/WebSite.h"
#include "files/FileLinks.h"
#include "shell/ShellOutlets.h"

// Gives each listed window its enumerator name, used both in journal lines and in test failure
// messages.
inline const char* WindowName(ToolWindows::Window window) {
    using W = ToolWindows::Window;
    switch (window) {
    case W::ProgramBanks: return "ProgramBanks";
    case W::BankManager: return "BankManager";
    case W::Genetics: return "Genetics";
    case W::Morpher: return "Morpher";
    case W::Snapshots: return "Snapshots";
    case W::OfflineBanks: return "OfflineBanks";
    case W::WriteProgram: return "WriteProgram";
    case W::Rename: return "Rename";
    case W::Globals: return "Globals";
    case W::Piano: return "Piano";
    case W::MidiSetup: return "MidiSetup";
    case W::OsUpdate: return "OsUpdate";
    case W::BankReceive: return "BankReceive";
    case W::BankTransmit: return "BankTransmit";
    case W::Preferences: return "Preferences";
    case W::About: return "About";
    case W::SequencerFunctions: return "SequencerFunctions";
    case W::SequencerEdit: return "SequencerEdit";
    case W::SequencerTemplates: return "SequencerTemplates";
    case W::PatchView: return "PatchView";
    case W::Trace: return "Trace";
    }
    // Reached only for a value that no case names, such as an integer cast to Window.
    return "?";
}

class ShellJournal : public ToolWindows::WindowOpener,
                     public PanelCommands::MainWindowView,
                     public PanelCommands::SequencerCommands,
                     public PanelCommands::ProgramDialogs,
                     public WebBrowser,
                     public UserFiles::SnapshotStore {
public:
    // For example, Show(Window::Globals) records "show Globals".
    void Show(ToolWindows::Window window) override { add(std::string("show ") + WindowName(window)); }
    // The window asked about is ignored, so every window answers the same flag.
    bool CanShow(ToolWindows::Window) const override { return windowsBuilt; }
    // Only the source text is recorded; the program and the two integers leave no trace in the
    // journal.
    void Set_Rename(const Zuziv_program&, int, int, std::string_view source) override {
        add("rename " + std::string(source));
    }

    void ShowPage(int code) override { add("page " + std::to_string(code)); }
    void SwitchPanels() override { add("switch pages"); }
    void ShowLink(int code, int state) override { add("link " + std::to_string(code) + " " + std::to_string(state)); }
    // Returns a fixed point and records nothing, whatever the zoom.
    ScreenPoint DrawModeCorner() const override { return {623, 38}; }
    void setSize(int width, int height) override { add("size " + std::to_string(width) + "x" + std::to_string(height)); }
    void Close() override { add("close main window"); }

    // The integer asked about is ignored, so every sequencer command answers the same flag.
    bool Available(int) const override { return sequencerBuilt; }
    void SelectPenMode(int x, int y) override { add("pen menu at " + std::to_string(x) + "," + std::to_string(y)); }
    void ResetTrack(int track) override { add("reset track " + std::to_string(track)); }
    void ShowFunctions(int track) override { add("functions on track " + std::to_string(track)); }
    void ShowStepEditor(int track) override { add("step editor on track " + std::to_string(track)); }
    void ShowTemplates() override { add("templates"); }

    void SetRenameCategory(int category) override { add("rename dialog category " + std::to_string(category)); }
    void SetWriteCategory(int category) override { add("write dialog category " + std::to_string(category)); }

    void Open(const std::string& url) override { add("browse " + url); }

    void AddSnapShot(const Zuziv_program&) override { add("snapshot"); }

    // Wires every outlet this journal stands for (the snapshot list only with snapshots).
    void Wire(bool snapshots) {
        Outlets::Windows.Set(this);
        Outlets::MainWindow.Set(this);
        Outlets::Sequencer.Set(this);
        Outlets::ProgramDialogs.Set(this);
        Outlets::Browser.Set(this);
        if (snapshots) Outlets::Snapshots.Set(this);
    }

    // Read by CanShow; set it to false before the shell asks, to make windows unavailable.
    bool windowsBuilt = true;
    // Read by Available; set it to false to make sequencer commands unavailable.
    bool sequencerBuilt = true;
    // One line per recorded call, oldest first.
    std::vector<std::string> entries;

private:
    // Takes the line by value and moves it in, so the callers' temporary strings are not copied
    // again.
    void add(std::string entry) { entries.push_back(std::move(entry)); }
};
