#pragma once
// The message layer between the system and the port layer: every message to the
// instrument goes out through one of these routines and the one output queue.
// Also the MIDI layer's module state: chosen ports, options, parser state.
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "midi/MidiStream.h"
#include "midi/OutputQueue.h"
#include "midi/ReceivedChanges.h"

namespace MidiMessages {
using Bytes = std::vector<std::uint8_t>;

inline constexpr std::size_t SysexPieceSize = 256;
// Pause after a System Exclusive piece that ends a message.
inline constexpr std::chrono::milliseconds SysexPause{50};
inline constexpr int NrpnLimit = 16384;
// How long the shut-down waits at most for queued messages: a bank of 128
// program dumps with their pauses.
inline constexpr std::chrono::milliseconds ShutDownFlush{7000};

// Chosen ports: 0-based rows of the last enumeration, -1 = none.
extern int MIDI_IN_NUMBER;
extern int MIDI_OUT_NUMBER;
extern int MIDI_KBD_NUMBER;
// Display names of the chosen ports; a port is found again by its name.
extern std::string MIDI_IN_STRING;
extern std::string MIDI_KBD_STRING;
extern std::string MIDI_OUT_STRING;
// Display names of the sources and destinations of the last enumeration.
extern std::vector<std::string> MIDIPORT_IN_NAME;
extern std::vector<std::string> MIDIPORT_OUT_NAME;

// Forward system messages (F1-FF) from the controller keyboard and the virtual input.
extern bool ForwardSystem;
// Copy System Exclusive onto the virtual source, forward it from the virtual input.
extern bool VirtualSysex;
// Kept in the settings file and shown again; nothing else reads it.
extern bool RealTimeOption;

// Halves of the last received NRPN controllers 99, 98, 6 and 38.
extern int PAR_MSB;
extern int PAR_LSB;
extern int VAL_MSB;
extern int VAL_LSB;
// Received parameter pairs and program changes waiting for the drain.
extern ReceivedChanges ReceivedQueue;
// The System Exclusive message being collected from the instrument.
extern MidiStream::SysexAssembler SysexBeingCollected;
// Bank transfer selector: 1-3 bank A-C, 7 all three; -1 at start, 0 once closed.
extern int TransferBanks;
// 1 while the MIDI Setup window exists, shown or hidden.
extern int MidiSetupOpen;
// The operating-system update last chosen, as the file held it.
extern Bytes OsUpdateBytes;

// The one output queue; the port layer connects it, the application gives it a timer.
OutputQueue& Output();

// A three-byte message (controller, note, pitch bend, bank select).
void Send_CC(bool echo, int status, int data1, int data2);
// A program change: two bytes.
void Send_PR(bool echo, int status, int program);
// Any complete short message with its own length (the thru paths).
void Send_Message(bool echo, MidiStream::Block message);
// Parameter change as controllers 99, 98, 6, 38 on the editor's channel, echoed.
// Numbers outside 0-16383 send nothing.
void Send_NRPN(int parameter, int value);
// System Exclusive in pieces of 256 bytes, with the pause after each piece that
// ends with F7. The echo is made only while VirtualSysex is on.
void Send_sysex(bool echo, const Bytes& message);
// What the thru inputs forward: a short message, or System Exclusive paced as
// Send_sysex does. Each is queued whole or, when the forwarded backlog is full,
// dropped whole (false); the editor's own messages never wait behind more than
// that backlog.
bool Forward_Message(bool echo, MidiStream::Block message);
bool Forward_sysex(bool echo, const Bytes& message);
// Connection test: "Not Connected" in the MIDI Setup status, then the device inquiry.
void Poll();
void Show_MIDI_Setup();

// The MIDI settings file qelzuzmid.ini in the application folder: "R" reads
// (a file that cannot be read is kept aside, the user told, and counts as
// missing), "W" writes, telling a failure. False when nothing was written or
// the mode is unknown.
bool ReadWriteMIDI(const std::string& mode);
// Takes the MIDI settings from the file's text.
void ApplyMIDISettings(std::string_view text);
// The file's text for the current MIDI settings: a port name with a line
// break in it is written on one line.
std::string FormatMIDISettings();

void Reset();
}
