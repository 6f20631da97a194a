/*
 * Defines the shared program store and tables, and returns them to their start values. Banks, the
 * edit buffer, the clipboard, the drag list and the offspring hold programs by value. Every label,
 * caption, range and controller-name table here stays empty or zero until the Session fillers and
 * PublishCatalogue write it.
 */
#include "core/SharedState.h"

namespace SharedState {
std::array<std::array<Zuziv_program, ProgramsPerBank>, BankCount> Banks;
Zuziv_program EditBuffer;
std::vector<Zuziv_program> Clipboard;
std::vector<Zuziv_program> DragList;
std::array<Zuziv_program, 128> Offspring;
std::vector<Zuziv_program> TopOffspring;
std::array<std::string, 201> ParameterLabels;
std::array<std::string, 21> GroupCaptions;
std::array<int, 401> ParameterMin;
std::array<int, 401> ParameterMax;
std::array<std::string, 128> ControllerNames;
std::vector<std::uint8_t> LastSysexBuilt;
int LastAnswer = 0;
bool ShowSentProgram = false;
bool LastResult = false;
int ReceiveInterval = 0;
int TransmitInterval = 0;
std::string CubasePatchFileName;
std::string CakePatchFileName;
int ProgramBanksOpen = 0;
int BankManagerOpen = 0;
int GeneticsOpen = 0;
int SnapshotsOpen = 0;
int MainWindowOpen = 0;
int KeyPickerOpen = 0;
int SequencerFunctionsOpen = 0;
std::array<int, 51> WindowTransparency;
int MenuRowBank = 0;
int MenuRowProgram = 0;
int SequencerDrawMode = 0;

// Used to start a run afresh. After it, the label, range and caption tables are empty until
// Session::LoadLabels and PublishCatalogue run again.
void Reset() {
    // Each slot becomes a value-initialised program. The edit buffer is assigned rather than
    // replaced, so it stays the same object.
    for (auto& bank : Banks) bank.fill({});
    EditBuffer = {};
    Clipboard.clear();
    DragList.clear();
    Offspring.fill({});
    TopOffspring.clear();
    ParameterLabels.fill({});
    GroupCaptions.fill({});
    ParameterMin.fill(0);
    ParameterMax.fill(0);
    ControllerNames.fill({});
    LastSysexBuilt.clear();
    LastAnswer = 0;
    ShowSentProgram = false;
    LastResult = false;
    ReceiveInterval = 0;
    TransmitInterval = 0;
    CubasePatchFileName.clear();
    CakePatchFileName.clear();
    // All seven window flags go back to 0, meaning closed.
    ProgramBanksOpen = BankManagerOpen = GeneticsOpen = SnapshotsOpen = MainWindowOpen = KeyPickerOpen = SequencerFunctionsOpen = 0;
    WindowTransparency.fill(0);
    // The menu row and the sequencer draw mode go back to 0.
    MenuRowBank = MenuRowProgram = SequencerDrawMode = 0;
}
}
