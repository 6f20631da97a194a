#pragma once
// Puts a program on screen: name, category and bank/number labels, every panel
// control, the three envelope graphs and the sequencer settings and steps. A
// display never sends anything and never writes into the program.
#include <string>

#include "params/PanelView.h"

class Zuziv_program;

namespace ProgramDisplay {

// "A:001" .. "C:128" for bank 0-2 and program 0-127.
std::string NumberLabel(int bank, int program);

// The program on the open sound panel, the open section pop-up (shown whole,
// so no knob under the pointer keeps the old program's value) and the open
// sequencer panel and pop-up, for the model in force. Nothing happens for an unknown
// model or a program without its 256-byte block. The re-entry guard is held
// for the whole display and given back on every way out.
void Display(const Zuziv_program& program);
// The section pop-up's fill when it opens.
void Display_SectionPopup(const Zuziv_program& program, ParameterRouting::PanelView& popup);
// The sequencer pop-up's fill when it opens.
void Display_SequencerPopup(const Zuziv_program& program, ParameterRouting::PanelView& popup);
}
