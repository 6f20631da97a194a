/*
 * Maps panel command codes to actions. rowOf finds the first table row whose range holds a code.
 * SendCommandMessage switches on that row's command to change pages, open menus or feature
 * windows, drive the sequencer, reset a track or set a link switch. CommandAvailable answers from
 * the same row whether that command can run. ChangeModel stores a new model for the next start
 * unless the data folder is shared.
 */
#include "shell/PanelCommands.h"

#include "commands/ProgramListCommands.h"
#include "core/Asker.h"
#include "core/DataFolderFiles.h"
#include "files/FileLinks.h"
#include "files/MainSettings.h"
#include "params/ParameterRouting.h"
#include "shell/ShellOutlets.h"

namespace PanelCommands {
namespace {
using C = PanelCommand;
constexpr int LinkOscillatorsCode = 600;
constexpr const char* SharedFolderModel =
    "The model cannot be kept: another Zuziv Editor uses this data folder. Choose it there, or here once that one "
    "has quit.";

const CommandRow* rowOf(int code) {
    for (const CommandRow& row : CommandTable())
        if (code >= row.first && code <= row.last) return &row;
    return nullptr;
}

// For example, 302 in row 300-303 with firstTrack 0 gives track 2, and 504 with firstTrack 3 gives
// 3.
int trackOf(const CommandRow& row, int code) { return row.firstTrack + code - row.first; }

bool windowOfCodeShown(int code) {
    const auto window = ProgramListCommands::WindowOfCode(code);
    // A code with no window of its own gives false.
    return window && Outlets::Windows->CanShow(*window);
}

void link(int code, int value) {
    (code == LinkOscillatorsCode ? ParameterRouting::SYNCosc : ParameterRouting::SYNCenv) = value != 0;
    Outlets::MainWindow->ShowLink(code, value);
}
}

const std::vector<CommandRow>& CommandTable() {
    static const std::vector<CommandRow> rows = {
        {98, 98, C::SequencerPage},
        {97, 97, C::ProgramPage},
        {71, 71, C::Receive},
        {70, 70, C::Send},
        {800, 800, C::Snapshot},
        {104, 104, C::Write},
        {503, 503, C::Genetics},
        {106, 106, C::Globals},
        {505, 505, C::Morpher},
        {76, 76, C::None},
        {74, 74, C::PenMode},
        {200, 200, C::Piano},
        {508, 508, C::OfflineBanks},
        {99, 99, C::ProgramBanks},
        {300, 303, C::Functions, 0},
        {500, 502, C::StepEditor, 0},
        {StepEditorTrack4, StepEditorTrack4, C::StepEditor, 3},
        {400, 403, C::ResetTrack, 0},
        {LinkOscillatorsCode, LinkOscillatorsCode, C::LinkOscillators},
        {601, 601, C::LinkEnvelopes},
        {700, 700, C::Templates},
    };
    return rows;
}

void SendCommandMessage(int, int code, int, int value) {
    const CommandRow* row = rowOf(code);
    // Codes in no row do nothing.
    if (!row) return;
    SequencerCommands& sequencer = Outlets::Sequencer.Get();
    switch (row->command) {
    case C::None: break;
    case C::SequencerPage:
    // The code itself, 98 or 97, tells ShowPage which page to show.
    case C::ProgramPage: Outlets::MainWindow->ShowPage(code); break;
    case C::Receive: ProgramListCommands::EditorsListMenu("Receive"); break;
    case C::Send: ProgramListCommands::EditorsListMenu("Send"); break;
    case C::Write: ProgramListCommands::EditorsListMenu("Write"); break;
    case C::Globals: ProgramListCommands::EditorsListMenu("Global"); break;
    case C::Piano: ProgramListCommands::EditorsListMenu("Piano"); break;
    case C::ProgramBanks: ProgramListCommands::EditorsListMenu("Banks"); break;
    case C::Snapshot:
    case C::Genetics:
    case C::Morpher:
    // The code picks which feature window opens.
    case C::OfflineBanks: ProgramListCommands::OpenFeatureWindow(code, 0, 0); break;
    case C::PenMode: {
        // The pen-mode menu opens at the corner the main window reports.
        const ScreenPoint corner = Outlets::MainWindow->DrawModeCorner();
        sequencer.SelectPenMode(corner.x, corner.y);
        break;
    }
    case C::Functions: sequencer.ShowFunctions(trackOf(*row, code)); break;
    case C::StepEditor: sequencer.ShowStepEditor(trackOf(*row, code)); break;
    case C::ResetTrack: ResetTrack(trackOf(*row, code)); break;
    case C::LinkOscillators:
    case C::LinkEnvelopes: link(code, value); break;
    case C::Templates: sequencer.ShowTemplates(); break;
    }
}

bool CommandAvailable(int code) {
    const CommandRow* row = rowOf(code);
    if (!row) return false;
    switch (row->command) {
    case C::None: return false;
    case C::SequencerPage:
    case C::ProgramPage:
    case C::Receive:
    case C::Send:
    case C::LinkOscillators:
    case C::LinkEnvelopes: return true;
    case C::Snapshot: return Outlets::Snapshots.IsSet();
    case C::Piano: return Outlets::Windows->CanShow(ToolWindows::Window::Piano);
    case C::Write:
    case C::Genetics:
    case C::Globals:
    case C::Morpher:
    case C::OfflineBanks:
    case C::ProgramBanks: return windowOfCodeShown(code);
    case C::PenMode:
    case C::Functions:
    case C::StepEditor:
    case C::ResetTrack:
    case C::Templates: return Outlets::Sequencer->Available(code);
    }
    // Reached only by a command value outside the enum.
    return false;
}

void ResetTrack(int track) {
    // Tracks outside 0-3 are ignored.
    if (track < 0 || track > 3) return;
    Outlets::Sequencer->ResetTrack(track);
}

void ChangeModel(int model) {
    if (!InstrumentModel::IsModel(model)) return;
    // With a shared folder nothing is saved and the window stays open.
    if (DataFolderFiles::Shared()) {
        Outlets::Messages->Notice(SharedFolderModel);
        return;
    }
    // A failed save says so itself.
    MainSettings::SaveModelForNextStart(model);
    Outlets::Messages->Notice("Please restart the Zuziv Editor.");
    Outlets::MainWindow->Close();
}
}
