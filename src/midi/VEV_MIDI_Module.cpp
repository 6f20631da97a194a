/*
 * Builds the instrument's System Exclusive messages and dispatches the ones that arrive.
 * Dump_Reqest puts a request on the shared header and sends it. MIDIExclRec checks a received
 * message's length and sets the re-entry guard for the whole dispatch. It then hands the message
 * to DeviceInq or to the SysexTargets object installed by SetTargets, which falls back to a
 * do-nothing default.
 */
#include "midi/VEV_MIDI_Module.h"

#include <cstdio>

#include "core/Declaration_Module.h"
#include "core/Declarations.h"
#include "midi/MIDI_Module.h"
#include "midi/MidiHost.h"
#include "params/ModuleNew.h"

namespace VEV_MIDI_Module {
namespace {
SysexTargets defaultTargets;
// Never null, because SetTargets swaps a null for the default, so dispatch calls through it
// without a check.
SysexTargets* targets = &defaultTargets;

constexpr std::size_t DispatchBytes = 4;      // reads bytes 1-3
constexpr std::size_t IdentityBytes = 13;     // reads up to byte 12
constexpr std::uint8_t CommandGlobalDump = 0x0F;
}

void SetTargets(SysexTargets* newTargets) { targets = newTargets ? newTargets : &defaultTargets; }

void Dump_Reqest(int request, int bank, int program) {
    Bytes message = Declarations::QHEAD;
    switch (request) {
    case RequestProgram:
        // Both bytes are masked to seven bits, so bank 130 goes out as 2.
        message.insert(message.end(), {0x05, static_cast<std::uint8_t>(bank & 0x7F),
                                       static_cast<std::uint8_t>(program & 0x7F)});
        break;
    case RequestEditBuffer: message.push_back(0x06); break;
    case RequestGlobals: message.push_back(0x0E); break;
    // Unknown codes leave MIDIOutXBuffer and the wire untouched.
    default: return;
    }
    message.push_back(0xF7);
    Declaration_Module::MIDIOutXBuffer = message;
    MIDI_Module::Send_sysex(true, message);
}

void MIDIExclRec(const Bytes& message) {
    if (message.size() < DispatchBytes) return;
    // Held for the rest of the call, so it also covers DeviceInq and every target.
    const Declarations::ScopedGonot guard;
    if (message[1] == 0x7E && message[3] == 0x06) {
        DeviceInq(message);
        return;
    }
    const std::uint8_t device = message[2];
    if (device != ModuleNew::ModelDesktop && device != ModuleNew::ModelKeyboard) return;
    const bool desktop = device == ModuleNew::ModelDesktop;
    switch (message[3]) {
    case 0x02:
    case 0x03:
        if (desktop) targets->Sound_DumpDK(message);
        else targets->Sound_DumpKB(message);
        break;
    case CommandGlobalDump:
        // The status line changes only when Win_MIDI_IO is 1; the dump is passed on either way.
        if (MIDI_Module::Win_MIDI_IO == 1)
            MIDI_Module::Host().ShowSetupStatus(desktop ? "WALDORF:  Zuziv Desktop ON-LINE"
                                                        : "WALDORF:  Zuziv Keyboard ON-LINE");
        targets->Main_Dump(message);
        break;
    // Other commands, like unknown device bytes above, are dropped.
    default: break;
    }
}

void DeviceInq(const Bytes& message) {
    if (message.size() < IdentityBytes) return;
    // Example: main byte 0x21 reads 1.2 on the Desktop and 2.1 on the Keyboard.
    const int main = message[10];
    const std::string voice = std::to_string(message[12]) + "." + std::to_string(message[11]);
    std::string text;
    // The two models show the main version's digits in opposite orders.
    if (message[6] == ModuleNew::ModelDesktop)
        text = " VEV - Zuziv Desktop - Main Software version: " + std::to_string(main % 16) + "." +
               std::to_string(main / 16) + " Voice Software version: " + voice;
    else if (message[6] == ModuleNew::ModelKeyboard)
        text = " VEV - Zuziv Keyboard - Main Software version: " + std::to_string(main / 16) + "." +
               std::to_string(main % 16) + " Voice Software version: " + voice;
    else
        text = "Connected - Device Unknown";
    MIDI_Module::Host().ShowSetupStatus(text);
}

std::string Format_Name(const std::string& name) {
    constexpr std::size_t Length = 16;
    // Longer names keep their tail: a 20-byte name gives bytes 4-19.
    if (name.size() > Length) return name.substr(name.size() - Length);
    return name + std::string(Length - name.size(), ' ');
}

std::string Display_Excl(const Bytes& bytes) {
    std::string text;
    for (const std::uint8_t byte : bytes) {
        char digits[4];
        // A byte prints as at most two digits, so four chars hold it and the terminator.
        std::snprintf(digits, sizeof digits, "%X", byte);
        if (!text.empty()) text += ' ';
        text += digits;
    }
    return text;
}
}
