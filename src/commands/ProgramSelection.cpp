// Selecting programs on the instrument, the rows of the bank lists, the drag
// list and sending a program parameter by parameter.
#include <algorithm>
#include <string>

#include "commands/ProgramCommands.h"
#include "commands/Windows.h"
#include "core/Categories.h"
#include "core/Declaration_Module.h"
#include "core/Declarations.h"
#include "core/Program_Module.h"
#include "core/StatusView.h"
#include "editor/MenuModel.h"
#include "midi/Channel.h"
#include "midi/MIDI_Module.h"
#include "midi/VEV_MIDI_Module.h"
#include "model/ModelProfile.h"
#include "params/ModuleNew.h"

namespace Program_Module {
namespace {
constexpr int BankSelectController = 32;
constexpr int SequenceFirst = static_cast<int>(Zuziv_program::SequenceStart);
constexpr int SequenceLast = SequenceFirst + static_cast<int>(Zuziv_program::SequenceLength) - 1;

void sendProgramChange(int program) {
    MIDI_Module::Send_PR(true, 0xC0 + Key_Piano_Module::ChannelBits(), program);
}
}

void SelectPrg(int bank, int program) {
    if (!Declaration_Module::InStore(bank, program)) return;
    Cur_SBn = bank;
    Cur_SPr = program;
    if (Declaration_Module::win_PRX > 0) {
        for (int other = 0; other < Declaration_Module::BankCount; ++other)
            if (other != bank) Outlets::BankLists->SelectBankRow(other, -1);
        Outlets::BankLists->SelectBankRow(bank, program);
    }
    if (Declarations::GONOT) return;
    MIDI_Module::Send_CC(true, 0xB0 + Key_Piano_Module::ChannelBits(), BankSelectController, bank);
    sendProgramChange(program);
    Outlets::Status->Show("Trn Prg Chng No. " + std::to_string(program));
    VEV_MIDI_Module::Dump_Reqest(VEV_MIDI_Module::RequestProgram, bank, program);
    // The instrument answers the request with the program as stored; the second
    // change makes the selected program the one that sounds.
    sendProgramChange(program);
}

void BankList(int bank, int slotNumber) {
    if (!Declaration_Module::InStore(bank, slotNumber)) return;
    const Zuziv_program& program = Declaration_Module::Slot(bank, slotNumber);
    const std::string name = program.Name();
    const std::string category = PROG_Lib_Module::CategoryName(program.Cat());
    if (Declaration_Module::win_PRX > 0) Outlets::BankLists->WriteBankRow(bank, slotNumber, name, category);
    if (Declaration_Module::Win_Lib > 0 && Cur_SBn == bank) Outlets::ManagerList->WriteManagerRow(slotNumber, name, category);
}

void PhanList(int bank, int slotNumber) {
    if (const Zuziv_program* program = Outlets::OfflineBanks->Program(bank, slotNumber))
        Outlets::OfflineList->WriteOfflineRow(slotNumber, program->Name(), PROG_Lib_Module::CategoryName(program->Cat()));
}

void initial_PRG_bank(int bank, bool refresh) {
    if (!Declaration_Module::InStore(bank, 0)) return;
    Zuziv_program initial;
    initial.INITIALIZE();
    for (int n = 0; n < Declaration_Module::ProgramsPerBank; ++n) Declaration_Module::Slot(bank, n).CopyFrom(initial);
    if (!refresh) return;
    for (int n = 0; n < Declaration_Module::ProgramsPerBank; ++n) BankList(bank, n);
}

bool DragProgram(const Zuziv_program* program) {
    if (!program) return false;
    Declaration_Module::drag_prg.push_back(*program);
    return true;
}

void Send_Param_Bulk(const Zuziv_program& program, int first, int last) {
    const ModelProfile* model = ModelProfile::Current();
    if (!model) return;
    for (int index = std::max(first, 0); index <= last; ++index) {
        const int value = program.Byte(static_cast<std::size_t>(index));
        if (index < ParameterCatalogue::ControlCount) {
            // As the panel control would: clamped to its range, and only a
            // control that stands for a parameter on the instrument sends.
            const ParameterCatalogue::CatalogueRow& row = model->catalogue.rows[static_cast<std::size_t>(index)];
            if (!ParameterCatalogue::ProposesChanges(row)) continue;
            ModuleNew::SendParamChangeUnlinked(row.index, row.captionKind, *row.nrpn,
                                               std::clamp(value, row.min, row.max));
        } else if (index >= SequenceFirst && index <= SequenceLast) {
            ModuleNew::SendParamChangeUnlinked(index, 0, index, value);
        }
    }
}

int PopMenu(const std::vector<std::string>& items, int x, int y) {
    MenuModel menu;
    for (std::size_t position = 0; position < items.size(); ++position) {
        if (items[position] == "-") menu.push_back(MenuItem::Separator());
        else menu.push_back(MenuItem::Choice(items[position], static_cast<int>(position)));
    }
    return Outlets::Menus->Show(menu, {x, y});
}
}
