#pragma once
// The "MIDI Setup" window's work without the window: its three port lists
// (instrument input, output, controller keyboard) from the last enumeration,
// and what choosing a row or switching the controller keyboard does to the
// ports. Rows are the port layer's indexes: row k is port k + 1.
#include <string>
#include <vector>

namespace MidiSetup {
inline constexpr const char* Notice =
    "Important: Some MIDI Interfaces require device connections in the Utilities/AudioMIDISetup";

struct PortLists {
    std::vector<std::string> sources;       // the input and controller lists
    std::vector<std::string> destinations;  // the output list
    int inputRow = -1;                      // selected rows, -1 for none
    int outputRow = -1;
    int controllerRow = -1;
    bool controllerOn = false;              // "Activate MIDI Controller port"
};

// The lists from the last enumeration, the stored ports selected. An input or
// output number outside its list becomes 0 (row 0 is selected when the list
// has one); nothing is connected here. A controller number outside the list
// leaves that list unselected and the controller switched off.
PortLists DisplayDevices();
// A fresh enumeration, then the lists.
PortLists Enumerate();

// The instrument input becomes that row's source, connected, then the
// connection test. (The window first switches the controller keyboard off
// when it used the same source.)
void InputChosen(int row);
// The output becomes that row's destination, connected, then the connection test.
void OutputChosen(int row);
// A row chosen in the controller list: the instrument input's own row does
// nothing; with the controller switched off its port is disconnected and its
// stored name forgotten (the number stays); switched on, the row's source
// becomes the controller port.
void ControllerChosen(int row, int inputRow, bool controllerOn);
// The controller switch changed. True when it must be switched off again:
// both lists show the same source (or neither shows one). Otherwise, with a
// controller row, off disconnects and forgets the name, on connects the row.
bool ControllerSwitched(bool on, int controllerRow, int inputRow);

// The channel pop-up: "All Channels", then "Channel 1" to "Channel 16".
std::vector<std::string> ChannelRows();
}
