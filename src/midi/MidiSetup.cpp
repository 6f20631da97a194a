#include "midi/MidiSetup.h"

#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"

namespace MidiSetup {
namespace {
constexpr int Channels = 16;

bool inRows(int row, const std::vector<std::string>& rows) {
    return row >= 0 && static_cast<std::size_t>(row) < rows.size();
}

// A stored number that the list can show, or row 0 (number 0) when it cannot.
int selectOrFirst(int& number, const std::vector<std::string>& rows) {
    if (!rows.empty() && number < static_cast<int>(rows.size())) return number;  // -1 selects nothing
    number = 0;
    return rows.empty() ? -1 : 0;
}
}

PortLists DisplayDevices() {
    using namespace MIDI_Module;
    PortLists lists;
    lists.sources = MIDIPORT_IN_NAME;
    lists.destinations = MIDIPORT_OUT_NAME;
    lists.inputRow = selectOrFirst(MIDI_IN_NUMBER, lists.sources);
    if (inRows(MIDI_KBD_NUMBER, lists.sources)) {
        lists.controllerRow = MIDI_KBD_NUMBER;
        lists.controllerOn = true;
    }
    lists.outputRow = selectOrFirst(MIDI_OUT_NUMBER, lists.destinations);
    return lists;
}

PortLists Enumerate() {
    MIDI_OSX_Module::GetDeviceNamesOSX();
    return DisplayDevices();
}

void InputChosen(int row) {
    MIDI_Module::MIDI_IN_NUMBER = row;
    MIDI_OSX_Module::MIDI_IN_OSX_ACTIVATE();
    MIDI_Module::Poll();
}

void OutputChosen(int row) {
    MIDI_Module::MIDI_OUT_NUMBER = row;
    MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
    MIDI_Module::Poll();
}

void ControllerChosen(int row, int inputRow, bool controllerOn) {
    if (row == inputRow) return;
    if (!controllerOn) {
        MIDI_OSX_Module::MIDI_KBD_OSX_DEACTIVATE();
        MIDI_Module::MIDI_KBD_STRING.clear();
        return;
    }
    MIDI_Module::MIDI_KBD_NUMBER = row;
    MIDI_OSX_Module::MIDI_KBD_OSX_ACTIVATE();
}

bool ControllerSwitched(bool on, int controllerRow, int inputRow) {
    if (on && controllerRow == inputRow) return true;
    if (controllerRow < 0) return false;
    if (on) {
        MIDI_Module::MIDI_KBD_NUMBER = controllerRow;
        MIDI_OSX_Module::MIDI_KBD_OSX_ACTIVATE();
    } else {
        MIDI_OSX_Module::MIDI_KBD_OSX_DEACTIVATE();
        MIDI_Module::MIDI_KBD_STRING.clear();
    }
    return false;
}

std::vector<std::string> ChannelRows() {
    std::vector<std::string> rows{"All Channels"};
    for (int channel = 1; channel <= Channels; ++channel) rows.push_back("Channel " + std::to_string(channel));
    return rows;
}
}
