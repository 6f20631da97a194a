// The intake of received dumps. What a message holds is told by its length
// (300 bytes a program dump, 298 an edit-buffer dump); both models' dumps are
// taken alike, whichever model is chosen.
#include "commands/DumpIntake.h"

#include <string>

#include "commands/ProgramCommands.h"
#include "commands/ToolWindows.h"
#include "core/Asker.h"
#include "core/CurrentProgram.h"
#include "core/SharedState.h"
#include "core/Sysex.h"
#include "editor/ProgramDisplay.h"
#include "midi/BadMidi.h"
#include "midi/InstrumentProtocol.h"
#include "midi/MidiInput.h"
#include "midi/MidiMessages.h"

namespace DumpIntake {
namespace {
using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t LongestReported = 15;
constexpr int LastProgram = SharedState::ProgramsPerBank - 1;
constexpr int LastBank = SharedState::BankCount - 1;

std::string bankLetter(int bank) { return std::string(1, static_cast<char>('A' + bank)); }

void endReceive() {
    CurrentProgram::Receiving = false;
    MidiMessages::TransferBanks = 0;
    Outlets::ReceiveWindow->Close();
}

// A bank receive asks for program after program: the dump of one slot fires
// the request for the next, until the last slot of the last bank asked for.
void receiveRoad(const Bytes& block, int bank, int program) {
    ToolWindows::BankReceiveView& window = Outlets::ReceiveWindow.Get();
    SharedState::Slot(bank, program).SetData(block);
    window.SetProgress(program + 1);
    ProgramCommands::BankList(bank, program);

    const int type = MidiMessages::TransferBanks;
    const bool singleBank = type >= 1 && type <= 3;
    const bool allBanks = type == 7;
    if (!singleBank && !allBanks) return;
    if (program < LastProgram) {
        window.SetStatus("Receiving Programs " + bankLetter(bank) + " : " + std::to_string(program + 1));
        window.Fire_Req(InstrumentProtocol::RequestProgram, bank, program + 1);
    } else if (singleBank) {
        window.SetStatus("Bank " + std::string(1, static_cast<char>('@' + type)) + " Received");
        endReceive();
    } else if (bank < LastBank) {
        window.SetStatus("Receiving Bank " + bankLetter(bank) + " Program: " + std::to_string(program + 1));
        window.Fire_Req(InstrumentProtocol::RequestProgram, bank + 1, 0);
    } else {
        window.SetStatus("Received: Bank A-B-C");
        endReceive();
    }
}

void editingRoad(const Bytes& block, bool programDump) {
    SharedState::EditBuffer.SetData(block);
    if (programDump) {
        SharedState::Slot(CurrentProgram::Bank, CurrentProgram::Number).SetData(block);
        ProgramCommands::BankList(CurrentProgram::Bank, CurrentProgram::Number);
    }
    ProgramDisplay::Display(SharedState::EditBuffer);
}

void reject(const std::string& reason) { BadMidi::Report(BadMidi::Kind::ProgramDump, reason); }

void programDump(const Bytes& message) {
    const Sysex::Parsed<Sysex::ProgramDump> dump = Sysex::ParseProgramDump(message);
    if (!dump) return reject(dump.reason);
    // The store has no slot there: nothing may change, not even the current program.
    if (!SharedState::InStore(dump->bank, dump->program))
        return reject("program " + std::to_string(dump->program) + " of bank " + std::to_string(dump->bank) +
                      " has no slot");
    if (CurrentProgram::Receiving) return receiveRoad(dump->block, dump->bank, dump->program);
    CurrentProgram::Bank = dump->bank;
    CurrentProgram::Number = dump->program;
    editingRoad(dump->block, true);
}

void editBufferDump(const Bytes& message) {
    const Sysex::Parsed<Sysex::EditBufferDump> dump = Sysex::ParseEditBufferDump(message);
    if (!dump) return reject(dump.reason);
    // An edit-buffer dump names no slot, so a bank receive has no use for it.
    if (CurrentProgram::Receiving) return;
    editingRoad(dump->block, false);
}
}

void TakeDump(const std::vector<std::uint8_t>& message) {
    const std::size_t length = message.size();
    if (length <= LongestReported) {
        // Raised while the instrument talks: it must not hold the intake up.
        Outlets::Messages->NoticeWithoutWaiting("PROGRAM EDIT BUFFER DUMP len:( " + std::to_string(length) + ") " +
                                  InstrumentProtocol::HexText(message));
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
    if (SharedState::InStore(bank, 0)) CurrentProgram::Bank = bank;
}

void ProgramChangeIntake::ProgramChange(int program) {
    CurrentProgram::Number = program;
    MidiMessages::QueueProgramChange(CurrentProgram::Bank, CurrentProgram::Number);
}
