/*
 * Holds the MIDI layer's module state and turns each outgoing message into bytes pushed onto one
 * output queue, which is built the first time it is needed. Short messages keep only seven bits in
 * each data byte and go out whole. System Exclusive is cut into 256-byte pieces, and a piece
 * ending with F7 carries the pause that follows it. The editor's own sends always Push onto the
 * queue, while the thru paths go through the queue's Forward, whose answer they pass back. Reset
 * returns every variable, and the queue's port, clock, timer and sleep, to their starting state.
 */
#include "midi/MidiMessages.h"

#include <algorithm>
#include <thread>

#include "core/StatusView.h"
#include "core/Sysex.h"
#include "midi/Channel.h"
#include "midi/MidiOutlets.h"

namespace MidiMessages {
int MIDI_IN_NUMBER = 0;
int MIDI_OUT_NUMBER = 0;
int MIDI_KBD_NUMBER = 0;
std::string MIDI_IN_STRING;
std::string MIDI_KBD_STRING;
std::string MIDI_OUT_STRING;
std::vector<std::string> MIDIPORT_IN_NAME;
std::vector<std::string> MIDIPORT_OUT_NAME;
bool ForwardSystem = false;
bool VirtualSysex = false;
bool RealTimeOption = false;
int PAR_MSB = 0;
int PAR_LSB = 0;
int VAL_MSB = 0;
int VAL_LSB = 0;
ReceivedChanges ReceivedQueue;
MidiStream::SysexAssembler SysexBeingCollected;
int TransferBanks = -1;
int MidiSetupOpen = 0;
Bytes OsUpdateBytes;

namespace {
// The queue is a function-local static, built on the first call, so a send made while another file
// is still being set up at start still finds it.
OutputQueue& queue() {
    static OutputQueue instance;
    return instance;
}

// Keeps the low seven bits so a data byte can never read as a status byte: 200 becomes 72 (0xC8 &
// 0x7F).
std::uint8_t dataByte(int value) { return static_cast<std::uint8_t>(value & 0x7F); }
}

OutputQueue& Output() { return queue(); }

void Send_CC(bool echo, int status, int data1, int data2) {
    // The status keeps its low eight bits, and both data bytes are masked to seven.
    queue().Push({static_cast<std::uint8_t>(status & 0xFF), dataByte(data1), dataByte(data2)}, echo);
}

void Send_PR(bool echo, int status, int program) {
    queue().Push({static_cast<std::uint8_t>(status & 0xFF), dataByte(program)}, echo);
}

void Send_Message(bool echo, MidiStream::Block message) {
    // An empty block pushes nothing onto the queue.
    if (!message.empty()) queue().Push(Bytes(message.begin(), message.end()), echo);
}

void Send_NRPN(int parameter, int value) {
    // A number outside 0-16383 returns before anything is shown or sent.
    if (parameter < 0 || parameter >= NrpnLimit || value < 0 || value >= NrpnLimit) return;
    const int status = 0xB0 + PlayedNotes::ChannelBits();
    Outlets::Status->Show("Trn NRPN Index: " + std::to_string(parameter) + " Val: " + std::to_string(value));
    // Each 14-bit number is split into halves, the parameter before the value: parameter 300 sends
    // 99 = 2 (300 >> 7) and 98 = 44 (300 & 0x7F).
    Send_CC(true, status, 99, parameter >> 7);
    Send_CC(true, status, 98, parameter & 0x7F);
    Send_CC(true, status, 6, value >> 7);
    Send_CC(true, status, 38, value & 0x7F);
}

namespace {
// Pieces of 256 bytes, with the pause after each piece that ends with F7.
std::vector<OutputQueue::Piece> sysexPieces(const Bytes& message) {
    std::vector<OutputQueue::Piece> pieces;
    // A 600-byte message ending in F7 gives bytes 0-255, 256-511 and 512-599, and only the last
    // piece gets SysexPause. A piece is never empty because start stays below the size, so back()
    // always has a byte to read.
    for (std::size_t start = 0; start < message.size(); start += SysexPieceSize) {
        const std::size_t end = std::min(message.size(), start + SysexPieceSize);
        Bytes piece(message.begin() + static_cast<std::ptrdiff_t>(start),
                    message.begin() + static_cast<std::ptrdiff_t>(end));
        const bool endsMessage = piece.back() == MidiStream::SysexEnd;
        pieces.push_back({std::move(piece), endsMessage ? SysexPause : std::chrono::milliseconds(0)});
    }
    return pieces;
}
}

void Send_sysex(bool echo, const Bytes& message) {
    // The copy flag needs both echo and VirtualSysex, and every piece of the message carries the
    // same flag.
    const bool copy = echo && VirtualSysex;
    for (auto& piece : sysexPieces(message)) queue().Push(std::move(piece.bytes), copy, piece.pauseAfter);
}

bool Forward_Message(bool echo, MidiStream::Block message) {
    // An empty message counts as accepted without touching the queue.
    if (message.empty()) return true;
    // A short message goes as a one-piece list, so Forward takes or refuses it exactly as it does
    // System Exclusive.
    std::vector<OutputQueue::Piece> pieces(1);
    pieces[0].bytes.assign(message.begin(), message.end());
    return queue().Forward(std::move(pieces), echo);
}

bool Forward_sysex(bool echo, const Bytes& message) {
    if (message.empty()) return true;
    return queue().Forward(sysexPieces(message), echo && VirtualSysex);
}

void Poll() {
    // The status is set to "Not Connected" before the inquiry goes out, and the inquiry is queued
    // echoed like any other System Exclusive from the editor.
    Outlets::MidiSetup->ShowSetupStatus("Not Connected");
    Send_sysex(true, Sysex::DeviceInquiry());
}

void Show_MIDI_Setup() { Outlets::MidiSetup->ShowSetupWindow(); }

void Reset() {
    MIDI_IN_NUMBER = MIDI_OUT_NUMBER = MIDI_KBD_NUMBER = 0;
    MIDI_IN_STRING.clear();
    MIDI_KBD_STRING.clear();
    MIDI_OUT_STRING.clear();
    MIDIPORT_IN_NAME.clear();
    MIDIPORT_OUT_NAME.clear();
    ForwardSystem = VirtualSysex = RealTimeOption = false;
    PAR_MSB = PAR_LSB = VAL_MSB = VAL_LSB = 0;
    ReceivedQueue = ReceivedChanges{};
    SysexBeingCollected.Clear();
    TransferBanks = -1;
    MidiSetupOpen = 0;
    OsUpdateBytes.clear();
    queue().Clear();
    // With no port, queued messages have nowhere to go until the port layer connects one again.
    // The clock and sleep go back to the standard ones, and the timer is left empty.
    queue().SetPort(nullptr);
    queue().SetClock([] { return OutputQueue::Clock::now(); });
    queue().SetTimer({});
    queue().SetSleep([](std::chrono::milliseconds span) { std::this_thread::sleep_for(span); });
}
}
