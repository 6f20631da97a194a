// The intake of received dumps. What a message holds is told by its length:
//   300 bytes  program dump      bank at 4, program at 5, packed block at 6-298
//   298 bytes  edit-buffer dump  packed block at 4-296
// The device byte only chose the entry; both models' dumps are taken alike.
#include "core/DumpIntake.h"

#include <span>
#include <string>

#include "core/CoreLinks.h"
#include "core/Declaration_Module.h"
#include "core/Program_Module.h"
#include "core/VEV_Zip.h"
#include "core/ZZZZZ.h"
#include "midi/MIDI_Module.h"
#include "midi/MidiHost.h"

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
    ReceiveWindow().Close();
}

// A bank receive asks for program after program: the dump of one slot fires
// the request for the next, until the last slot of the last bank asked for.
void receiveRoad(const Bytes& block, int bank, int program) {
    BankReceiveWindow& window = ReceiveWindow();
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
    Declaration_Module::EVL_EDIT.Display(false);
}

void intake(const Bytes& message) {
    const std::size_t length = message.size();
    if (length <= LongestReported) {
        MIDI_Module::Host().Notice("PROGRAM EDIT BUFFER DUMP len:( " + std::to_string(length) + ") " +
                                   VEV_MIDI_Module::Display_Excl(message));
        return;
    }
    const std::span<const std::uint8_t> bytes(message);
    if (length == ZZZZZ::ProgramDumpSize) {
        const int bank = message[4];
        const int program = message[5];
        // The store has no slot there: nothing may change, not even the current program.
        if (!Declaration_Module::InStore(bank, program)) return;
        const Bytes block = VEV_Zip::UnPackData(bytes.subspan(6, VEV_Zip::PackedSize));
        if (Receive_ON) {
            receiveRoad(block, bank, program);
            return;
        }
        Cur_SBn = bank;
        Cur_SPr = program;
        editingRoad(block, true);
    } else if (length == ZZZZZ::EditBufferDumpSize) {
        // An edit-buffer dump names no slot, so a bank receive has no use for it.
        if (Receive_ON) return;
        editingRoad(VEV_Zip::UnPackData(bytes.subspan(4, VEV_Zip::PackedSize)), false);
    }
}
}

void Sound_DumpDK(const std::vector<std::uint8_t>& message) { intake(message); }
void Sound_DumpKB(const std::vector<std::uint8_t>& message) { intake(message); }
}

void DumpIntake::Sound_DumpDK(const VEV_MIDI_Module::Bytes& message) { Program_Module::Sound_DumpDK(message); }
void DumpIntake::Sound_DumpKB(const VEV_MIDI_Module::Bytes& message) { Program_Module::Sound_DumpKB(message); }
