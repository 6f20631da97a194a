/*
 * Builds the menu tree once and keeps it static. Each item carries a name, caption, shortcut,
 * kind, index, action and optional enabled test, and the action receives the item's index. Small
 * templates turn tool-window and program-list codes into handlers. Find, Enabled and Checked
 * answer questions about items, and ZoomSize turns a Display percent into a window size.
 */
#include "shell/MainMenuBar.h"

#include "commands/ProgramListCommands.h"
#include "commands/ToolWindows.h"
#include "controls/ControlMath.h"
#include "core/CurrentProgram.h"
#include "core/SharedState.h"
#include "core/WebSite.h"
#include "model/InstrumentModel.h"
#include "shell/PageLayout.h"
#include "shell/PanelCommands.h"
#include "shell/ShellOutlets.h"

namespace MainMenuBar {
namespace {
using ToolWindows::Window;

// The handler opens tool window W; shown<W> enables its item only while the window registry can
// show it.
template <Window W>
void show(int) {
    Outlets::Windows->Show(W);
}
template <Window W>
bool shown() {
    return Outlets::Windows->CanShow(W);
}
// Hands the fixed program-list code to the program list with zero arguments.
template <int Code>
void programList(int) {
    ProgramListCommands::ProgramListMenu(Code, 0, 0);
}

void quit(int) { Outlets::MainWindow->Close(); }
void toggle(int) { Outlets::MainWindow->SwitchPanels(); }
void rename(int) {
    Outlets::Windows->Set_Rename(SharedState::EditBuffer, CurrentProgram::Bank, CurrentProgram::Number,
                                 ToolWindows::RenameSource::EditBuffer);
}
void receive(int) { ProgramListCommands::EditorsListMenu("Receive"); }
void transmit(int) { ProgramListCommands::EditorsListMenu("Send"); }
void write(int) { ProgramListCommands::EditorsListMenu("Write"); }
void piano(int) { ProgramListCommands::EditorsListMenu("Piano"); }
// Opens nothing unless InstrumentModel::Current is a known model.
void globals(int) {
    // Any model but the two shows nothing.
    if (InstrumentModel::IsModel(InstrumentModel::Current)) ProgramListCommands::EditorsListMenu("Global");
}
void desktop(int) { PanelCommands::ChangeModel(InstrumentModel::ModelDesktop); }
void keyboard(int) { PanelCommands::ChangeModel(InstrumentModel::ModelKeyboard); }
// The item's index is the zoom percent, for example 125 for "125 %".
void zoom(int percent) {
    const Size size = ZoomSize(percent);
    Outlets::MainWindow->setSize(size.width, size.height);
}
void helpOnLine(int) { Outlets::Browser->Open(WebSite::WebPage()); }

constexpr Kind O = Kind::Ordinary;
constexpr Kind A = Kind::ApplicationMenu;

// No action and no enabled test; Enabled is still false for it because of its kind.
Item separator(const char* name) { return {name, "-", "", Kind::Separator, 0, nullptr, nullptr}; }

// A percent not in the table gets an empty caption; the percent is the item's index and is passed
// to zoom.
Item display(int percent) {
    static const char* captions[] = {"50 %", "60 %", "75 %", "80 %", "90 %", "100 %", "110 %", "125 %", "150 %"};
    static const int percents[] = {50, 60, 75, 80, 90, 100, 110, 125, 150};
    const char* caption = "";
    for (std::size_t i = 0; i < std::size(percents); ++i)
        if (percents[i] == percent) caption = captions[i];
    return {"DisplayM", caption, "", O, percent, zoom, nullptr};
}

std::vector<Menu> build() {
    return {
        {"FileMenu",
         "&File",
         {
             {"ProgramLoadSingleProgram", "Load Single Program", "Cmd+0", O, 0, programList<ProgramListCommands::LoadProgramFromMenu>, nullptr},
             {"ProgramSaveSingleProgram", "Save Single Program", "Cmd+S", O, 0, programList<ProgramListCommands::SaveEditBuffer>, nullptr},
             separator("UntitledSeparator"),
             {"FilePreferences", "Preferences", "Cmd+'", A, 0, show<Window::Preferences>, shown<Window::Preferences>},
             separator("UntitledSeparator4"),
             {"FileQuit", "Quit", "Cmd+Q", Kind::Quit, 0, quit, nullptr},
         }},
        {"EditMenu",
         "&Edit",
         {
             {"ToggleControls", "Sequencer/Controls     Home key", "", O, 0, toggle, nullptr},
             separator("UntitledSeparator0"),
             {"meuCopyP", "Copy Program", "Cmd+C", O, 0, programList<ProgramListCommands::CopyEditBuffer>, nullptr},
             {"EditPasteProgram", "Paste Program", "Cmd+V", O, 0, programList<ProgramListCommands::PasteSingle>, nullptr},
             {"ProgramWriteProgram", "Write Program", "Cmd+W", O, 0, write, shown<Window::WriteProgram>},
             separator("UntitledMenu17"),
             {"meuRenP", "Rename Program", "Cmd+N", O, 0, rename, shown<Window::Rename>},
             {"meuIniP", "Initialize Program", "Cmd+I", O, 0, programList<ProgramListCommands::InitializeEditBuffer>, nullptr},
         }},
        {"MIDImnu",
         "MIDI",
         {
             {"MIDIReceiveCurrentProgram", "Receive Current Program", "Cmd+R", O, 0, receive, nullptr},
             {"MIDITransmitCurrentProgram", "Transmit Current Program", "Cmd+T", O, 0, transmit, nullptr},
             separator("UntitledMenu14"),
             {"mueMainSet", "Global Settings", "Cmd+G", O, 0, globals, shown<Window::Globals>},
             separator("UntitledMenu13"),
             {"meuMIDISet", "MIDI Setup", "Cmd+M", O, 0, show<Window::MidiSetup>, shown<Window::MidiSetup>},
         }},
        {"OptionMenu", "Options", {{"OptionsVPiano", "V-Piano", "Cmd+P", O, 0, piano, shown<Window::Piano>}}},
        {"ModelMenu",
         "Model",
         {
             {"ModelZuzivDesktop", "Zuziv Desktop", "", O, 0, desktop, nullptr},
             {"ModelZuzivKeyboard", "Zuziv Keyboard", "", O, 0, keyboard, nullptr},
         }},
        {"DisplayMenu",
         "Display",
         {display(50), display(60), display(75), display(80), display(90), display(100), display(110), display(125),
          display(150)}},
        {"HelpMenu",
         "Help",
         {
             {"AppleAbout", "About", "", A, 0, show<Window::About>, shown<Window::About>},
             {"HelpHelpOnLine", "Help On Line", "", O, 0, helpOnLine, nullptr},
             separator("UntitledSeparator3"),
             {"HelpZiruder08OSUpdate", "Zuziv OS Update", "", A, 0, show<Window::OsUpdate>, shown<Window::OsUpdate>},
         }},
    };
}
}

// Built on the first call and kept for the program's life, so pointers and references to its items
// stay valid.
const std::vector<Menu>& Tree() {
    static const std::vector<Menu> tree = build();
    return tree;
}

// Returns the first item matching both name and index, or null.
const Item* Find(const std::string& name, int index) {
    for (const Menu& menu : Tree())
        for (const Item& item : menu.items)
            if (name == item.name && item.index == index) return &item;
    return nullptr;
}

// An item without an enabled test is always enabled, unless it is a separator.
bool Enabled(const Item& item) { return item.kind != Kind::Separator && (!item.enabled || item.enabled()); }

// Only the two model items can be checked, and only the one for the model now in force.
bool Checked(const Item& item) {
    return (item.action == desktop && InstrumentModel::Current == InstrumentModel::ModelDesktop) ||
           (item.action == keyboard && InstrumentModel::Current == InstrumentModel::ModelKeyboard);
}

// Width is percent × 11.5 and height percent × 6.7 plus the strip height at that scale: 100 gives
// 1150 by 670 plus StripHeight(1.0), and 50 gives 575 by 335 plus StripHeight(0.5).
Size ZoomSize(int percent) {
    constexpr float WidthFactor = 11.5f;
    constexpr float HeightFactor = 6.7f;
    return {ControlMath::Whole(percent * static_cast<double>(WidthFactor)),
            ControlMath::Whole(percent * static_cast<double>(HeightFactor) +
                               PageLayout::StripHeight(static_cast<float>(percent / 100.0)))};
}
}
