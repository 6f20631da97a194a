#pragma once
// Puts a program on screen: name, category and bank/number labels, every panel
// control, the three envelope graphs and the sequencer settings and steps. A
// display never sends anything and never writes into the program.
#include <array>
#include <string>

class Zuziv_program;

namespace ProgramDisplay {

// One sound editor panel. Every call shows a value without proposing it.
class SoundPanelView {
public:
    virtual ~SoundPanelView() = default;
    virtual void SetLabels(const std::string& name, const std::string& category, const std::string& number) = 0;
    virtual void Par_SetValue(int control, int value) = 0;
    // Graph 0 filter, 1 VCA, 2 envelope 3; attack, decay, sustain, release set
    // together and drawn once.
    virtual void SetEnvelope(int graph, const std::array<int, 4>& stages) = 0;
};

// One sequencer panel: knobs 0-3 the track destinations, 4 tempo, 5 clock
// divide, 6 trigger, 7 on/off; steps 0-63 = 16 x track + step.
class SequencerPanelView {
public:
    virtual ~SequencerPanelView() = default;
    virtual void Par_SetValue(int knob, int value) = 0;
    virtual void SetKeyMode(int track, bool on) = 0;
    virtual void Seq_SetValue(int step, int value) = 0;
};

// Where a program is shown; a null panel is skipped.
struct Targets {
    SoundPanelView* sound = nullptr;
    // The section pop-up while it is open: it shows the program whole, like the
    // main panel, so no knob under the pointer keeps the old program's value.
    SoundPanelView* soundPopup = nullptr;
    SequencerPanelView* sequencer = nullptr;
};

// "A:001" .. "C:128" for bank 0-2 and program 0-127.
std::string NumberLabel(int bank, int program);

// The program on every target, for the model in force. Nothing happens for an
// unknown model or a program without its 256-byte block. The re-entry guard is
// held for the whole display and given back on every way out.
void Display(const Zuziv_program& program, const Targets& targets);
// The section pop-up's fill when it opens.
void Display_FlashEA(const Zuziv_program& program, SoundPanelView& popup);
// The sequencer pop-up's fill when it opens.
void Display_FlashSQ(const Zuziv_program& program, SequencerPanelView& popup);
}
