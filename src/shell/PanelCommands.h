#pragma once
// The dispatcher of the command codes that the painted buttons and LED
// switches send (toolbar, sequencer panel, the sound panel's link switches),
// whichever copy of a panel was clicked, and the model switch.
//
//   code        command                          code        command
//   98, 97      sequencer page, program page     300-303     "Sequencer Functions" on track 1-4
//   71, 70      receive, send the edit buffer    500-502     "Sequencer Edit" on track 1-3
//   800         snapshot of the edit buffer      504         "Sequencer Edit" on track 4
//   104         "Write Program to Zuziv"         400-403     reset of track 1-4
//   503         "Program Genetics"               600, 601    oscillator, envelope link switch
//   106         global settings                  700         "Sequencer Templates"
//   505         morpher                          74          the pen-mode menu
//   99          "Program Banks"                  200, 508    virtual piano, offline banks
//   76 and any other code: nothing.
#include <vector>

namespace PanelCommands {
// The sequencer's fourth Edit button; 503 is the Genetics button's.
inline constexpr int StepEditorTrack4 = 504;

enum class PanelCommand {
    None,
    SequencerPage,
    ProgramPage,
    Receive,
    Send,
    Snapshot,
    Write,
    Genetics,
    Globals,
    Morpher,
    PenMode,
    Piano,
    OfflineBanks,
    ProgramBanks,
    Functions,
    StepEditor,
    ResetTrack,
    LinkOscillators,
    LinkEnvelopes,
    Templates,
};

// Codes first..last run the command; a track command acts on track
// firstTrack + (code - first).
struct CommandRow {
    int first;
    int last;
    PanelCommand command;
    int firstTrack = 0;
};
// Looked through from the top; the first row that holds the code runs.
const std::vector<CommandRow>& CommandTable();

// index and x are not read; value is an LED's new state (600, 601).
void SendCommandMessage(int index, int code, int x, int value);
// Whether the code's command can run now: what sends it is enabled only then.
bool CommandAvailable(int code);

// Clears or fills the 16 steps of track 0-3, through the sequencer panel.
void ResetTrack(int track);
// Keeps model 37 or 39 for the next start (the settings are written at once),
// says "Please restart the Zuziv Editor." and closes the main window, whose
// exit question then decides. The running editor keeps its model. A run that
// shares its data folder keeps nothing and says so.
void ChangeModel(int model);
}
