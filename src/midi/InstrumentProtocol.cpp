/*
 * Sends dump requests and routes incoming System Exclusive. DispatchSysex drops short messages and
 * answers identity replies. It then finds the model by the message's own device byte, drains
 * pending reported changes before any dump, and hands program, edit-buffer and global dumps to
 * their outlets, all while a Session::SuppressSending guard is held. ShowIdentity, FitName and
 * HexText format text for the setup window and for names.
 */
#include "midi/InstrumentProtocol.h"

#include <cstdio>

#include "core/Session.h"
#include "core/SharedState.h"
#include "core/Sysex.h"
#include "midi/BadMidi.h"
#include "midi/MidiMessages.h"
#include "midi/MidiOutlets.h"
#include "model/ModelProfile.h"

namespace InstrumentProtocol {
namespace {
// Messages shorter than 4 bytes cannot hold the maker, device and command bytes at indices 1 to 3,
// so they are ignored.
constexpr std::size_t DispatchBytes = 4;  // reads bytes 1-3

bool isDump(std::uint8_t command) {
    return command == Sysex::ProgramDumpCommand || command == Sysex::EditBufferDumpCommand ||
           command == Sysex::GlobalDumpCommand;
}
}

// Each request is built for the header model and kept in SharedState::LastSysexBuilt before it is
// sent; an unknown request kind builds and sends nothing.
void SendRequest(int request, int bank, int program) {
    const int model = Session::HeaderModel();
    Bytes message;
    switch (request) {
    case RequestProgram: message = Sysex::BuildProgramRequest(model, bank, program); break;
    case RequestEditBuffer: message = Sysex::BuildEditBufferRequest(model); break;
    case RequestGlobals: message = Sysex::BuildGlobalRequest(model); break;
    default: return;
    }
    SharedState::LastSysexBuilt = message;
    MidiMessages::Send_sysex(true, message);
}

void DispatchSysex(const Bytes& message) {
    if (message.size() < DispatchBytes) return;
    // Scoped guard covering all handling below, including the drain and the dump outlets.
    const Session::SuppressSending guard;
    if (Sysex::IsIdentityMessage(message)) {
        ShowIdentity(message);
        return;
    }
    // Dumps are routed by their own device byte, whichever model is chosen.
    const ModelProfile* model = ModelProfile::For(message[2]);
    if (!model) {
        // Other makers' messages are none of the editor's business.
        if (message[1] == Sysex::Maker && isDump(message[3]))
            BadMidi::Report(BadMidi::Kind::UnknownDevice, "device " + Sysex::Hex(message[2]) + " is no Zuziv");
        return;
    }
    // What the instrument reported before a dump is applied first: the dump has the last word.
    if (isDump(message[3])) Outlets::ReceiveDrain->DrainNow();
    switch (message[3]) {
    case Sysex::ProgramDumpCommand:
    case Sysex::EditBufferDumpCommand: Outlets::ProgramDumps->Take(message); break;
    case Sysex::GlobalDumpCommand:
        // The on-line note appears only while MidiSetupOpen is 1, and before the dump itself is
        // taken.
        if (MidiMessages::MidiSetupOpen == 1)
            Outlets::MidiSetup->ShowSetupStatus("WALDORF:  " + std::string(model->name) + " ON-LINE");
        Outlets::GlobalDump->Take(message);
        break;
    default: break;
    }
}

void ShowIdentity(const Bytes& message) {
    const Sysex::Parsed<Sysex::IdentityReply> reply = Sysex::ParseIdentityReply(message);
    if (!reply) return;
    const int main = reply->mainVersion;
    const std::string voice = std::to_string(reply->voiceHigh) + "." + std::to_string(reply->voiceLow);
    // Shown when the family byte matches no model; a reply that fails to parse shows nothing at
    // all.
    std::string text = "Connected - Device Unknown";
    if (const ModelProfile* model = ModelProfile::For(reply->family)) {
        // The two models show the main version's digits in opposite orders.
        const int first = model->versionLowDigitFirst ? main % 16 : main / 16;
        const int second = model->versionLowDigitFirst ? main / 16 : main % 16;
        text = " VEV - " + std::string(model->name) + " - Main Software version: " + std::to_string(first) + "." +
               std::to_string(second) + " Voice Software version: " + voice;
    }
    Outlets::MidiSetup->ShowSetupStatus(text);
}

// Always returns exactly 16 characters: a longer name keeps its last 16, and a shorter one is
// padded with spaces, so "Bass" gains 12 trailing spaces.
std::string FitName(const std::string& name) {
    constexpr std::size_t Length = 16;
    if (name.size() > Length) return name.substr(name.size() - Length);
    return name + std::string(Length - name.size(), ' ');
}

// Writes each byte in uppercase hex without a leading zero, separated by single spaces: {0xF0,
// 0x3E, 0x0A} gives "F0 3E A".
std::string HexText(const Bytes& bytes) {
    std::string text;
    for (const std::uint8_t byte : bytes) {
        char digits[4];
        std::snprintf(digits, sizeof digits, "%X", byte);
        if (!text.empty()) text += ' ';
        text += digits;
    }
    return text;
}
}
