/*
 * Builds the Setup window's port lists from the last stored enumeration, and turns row choices
 * into port numbers and connections through PortSetup. DisplayDevices may rewrite MIDI_IN_NUMBER
 * and MIDI_OUT_NUMBER to 0 when they no longer fit their lists, while the controller number is
 * only checked, never changed. Each choice stores the row as the port number and then calls
 * PortSetup, which is given no row argument.
 */
#include "midi/MidiSetup.h"

#include "midi/MidiMessages.h"
#include "midi/PortSetup.h"

namespace MidiSetup {
namespace {
constexpr int Channels = 16;

bool inRows(int row, const std::vector<std::string>& rows) {
    return row >= 0 && static_cast<std::size_t>(row) < rows.size();
}

// A stored number that the list can show, or row 0 (number 0) when it cannot.
int selectOrFirst(int& number, const std::vector<std::string>& rows) {
    // With three rows, a stored 5 is rewritten to 0 and selects row 0. A stored -1 passes the
    // test, so it stays -1 and selects nothing. With no rows the number becomes 0 and -1 is
    // returned.
    if (!rows.empty() && number < static_cast<int>(rows.size())) return number;  // -1 selects nothing
    number = 0;
    return rows.empty() ? -1 : 0;
}
}

PortLists DisplayDevices() {
    using namespace MidiMessages;
    PortLists lists;
    lists.sources = MIDIPORT_IN_NAME;
    lists.destinations = MIDIPORT_OUT_NAME;
    lists.inputRow = selectOrFirst(MIDI_IN_NUMBER, lists.sources);
    // A stored -1, or a number past the list's end, leaves controllerRow at -1 and the switch off,
    // and MIDI_KBD_NUMBER is left as it was.
    if (inRows(MIDI_KBD_NUMBER, lists.sources)) {
        lists.controllerRow = MIDI_KBD_NUMBER;
        lists.controllerOn = true;
    }
    lists.outputRow = selectOrFirst(MIDI_OUT_NUMBER, lists.destinations);
    return lists;
}

PortLists Enumerate() {
    PortSetup::ListPorts();
    return DisplayDevices();
}

void InputChosen(int row) {
    MidiMessages::MIDI_IN_NUMBER = row;
    PortSetup::ConnectInput();
    MidiMessages::Poll();
}

void OutputChosen(int row) {
    MidiMessages::MIDI_OUT_NUMBER = row;
    PortSetup::ConnectOutput();
    MidiMessages::Poll();
}

void ControllerChosen(int row, int inputRow, bool controllerOn) {
    // Choosing the instrument input's own row changes nothing. Switching off keeps MIDI_KBD_NUMBER
    // and forgets only the name.
    if (row == inputRow) return;
    if (!controllerOn) {
        PortSetup::DisconnectKeyboard();
        MidiMessages::MIDI_KBD_STRING.clear();
        return;
    }
    MidiMessages::MIDI_KBD_NUMBER = row;
    PortSetup::ConnectKeyboard();
}

bool ControllerSwitched(bool on, int controllerRow, int inputRow) {
    // On with both rows at -1 also returns true. Off with no controller row returns false and does
    // nothing.
    if (on && controllerRow == inputRow) return true;
    if (controllerRow < 0) return false;
    if (on) {
        MidiMessages::MIDI_KBD_NUMBER = controllerRow;
        PortSetup::ConnectKeyboard();
    } else {
        PortSetup::DisconnectKeyboard();
        MidiMessages::MIDI_KBD_STRING.clear();
    }
    return false;
}

std::vector<std::string> ChannelRows() {
    std::vector<std::string> rows{"All Channels"};
    // This makes 17 rows, so each row index equals its channel number and row 0 is "All Channels".
    for (int channel = 1; channel <= Channels; ++channel) rows.push_back("Channel " + std::to_string(channel));
    return rows;
}
}
