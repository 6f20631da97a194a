// The intake of received dumps. What a message holds is told by its length
// (300 bytes a program dump, 298 an edit-buffer dump); both models' dumps are
// taken alike, whichever model is chosen.
#include "commands/DumpIntake.h"

#include <string>

#include "commands/ProgramCommands.h"
#include "commands/Windows.h"
#include "core/Asker.h"
#include "core/Declaration_Module.h"
#include "core/Program_Module.h"
#include "core/Sysex.h"
#include "editor/ProgramDisplay.h"
#include "midi/BadMidi.h"
#include "midi/MIDI_Input.h"
#include "midi/MIDI_Module.h"
#include "midi/VEV_MIDI_Module.h"

namespace Program_Module {
namespace {
using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t LongestReported = 15;
constexpr int LastProgram = Declaration_Module::ProgramsPerBank - 1;
constexpr int LastBank = Declaration_Module::BankCount - 1;

std::string bankLetter(int bank) { return std::string(1, static_cast<char>('A' + bank)); }

void endReceive() {
    Receive_ON = false;
    MIDI_Module::Receive_TYPE = 0;
    Outlets::ReceiveWindow->Close();
}

// A bank receive asks for program after program: the dump of one slot fires
// the request for the next, until the last slot of the last bank asked for.
void receiveRoad(const Bytes& block, int bank, int program) {
    BankReceiveWindow& window = Outlets::ReceiveWindow.Get();
    Declaration_Module::Slot(bank, program).SetData(block);
    window.SetProgress(program + 1);
    BankList(bank, program);

    const int type = MIDI_Module::Receive_TYPE;
    const bool singleBank = type >= 1 && type <= 3;
    const bool allBanks = type == 7;
    if (!singleBank && !allBanks) return;
    if (program < LastProgram) {
        window.SetStatus("Receiving Programs " + bankLetter(bank) + " : " + std::to_string(program + 1));
        window.Fire_Req(VEV_MIDI_Module::RequestProgram, bank, program + 1);
    } else if (singleBank) {
        window.SetStatus("Bank " + std::string(1, static_cast<char>('@' + type)) + " Received");
        endReceive();
    } else if (bank < LastBank) {
        window.SetStatus("Receiving Bank " + bankLetter(bank) + " Program: " + std::to_string(program + 1));
        window.Fire_Req(VEV_MIDI_Module::RequestProgram, bank + 1, 0);
    } else {
        window.SetStatus("Received: Bank A-B-C");
        endReceive();
    }
}

void editingRoad(const Bytes& block, bool programDump) {
    Declaration_Module::EVL_EDIT.SetData(block);
    if (programDump) {
        Declaration_Module::Slot(Cur_SBn, Cur_SPr).SetData(block);
        BankList(Cur_SBn, Cur_SPr);
    }
    ProgramDisplay::Display(Declaration_Module::EVL_EDIT);
}

void reject(const std::string& reason) { BadMidi::Report(BadMidi::Kind::ProgramDump, reason); }

void programDump(const Bytes& message) {
    const Sysex::Parsed<Sysex::ProgramDump> dump = Sysex::ParseProgramDump(message);
    if (!dump) return reject(dump.reason);
    // The store has no slot there: nothing may change, not even the current program.
    if (!Declaration_Module::InStore(dump->bank, dump->program))
        return reject("program " + std::to_string(dump->program) + " of bank " + std::to_string(dump->bank) +
                      " has no slot");
    if (Receive_ON) return receiveRoad(dump->block, dump->bank, dump->program);
    Cur_SBn = dump->bank;
    Cur_SPr = dump->program;
    editingRoad(dump->block, true);
}

void editBufferDump(const Bytes& message) {
    const Sysex::Parsed<Sysex::EditBufferDump> dump = Sysex::ParseEditBufferDump(message);
    if (!dump) return reject(dump.reason);
    // An edit-buffer dump names no slot, so a bank receive has no use for it.
    if (Receive_ON) return;
    editingRoad(dump->block, false);
}
}

void Sound_Dump(const std::vector<std::uint8_t>& message) {
    const std::size_t length = message.size();
    if (length <= LongestReported) {
        // Raised while the instrument talks: it must not hold the intake up.
        Outlets::Messages->NoticeWithoutWaiting("PROGRAM EDIT BUFFER DUMP len:( " + std::to_string(length) + ") " +
                                  VEV_MIDI_Module::Display_Excl(message));
    } else if (length == Sysex::ProgramDumpSize) {
        programDump(message);
    } else if (length == Sysex::EditBufferDumpSize) {
        editBufferDump(message);
    } else {
        reject("a dump of " + std::to_string(length) + " bytes");
    }
}
}

void ProgramChangeIntake::BankSelect(int bank) {
    // The store holds banks 0-2 only.
    if (Declaration_Module::InStore(bank, 0)) Program_Module::Cur_SBn = bank;
}

void ProgramChangeIntake::ProgramChange(int program) {
    Program_Module::Cur_SPr = program;
    MIDI_Module::QueueProgramChange(Program_Module::Cur_SBn, Program_Module::Cur_SPr);
}
