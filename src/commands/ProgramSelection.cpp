// Selecting programs on the instrument, the rows of the bank lists, the drag
// list and sending a program parameter by parameter.
#include <algorithm>
#include <string>

#include "commands/ProgramCommands.h"
#include "commands/ToolWindows.h"
#include "core/Categories.h"
#include "core/CurrentProgram.h"
#include "core/Session.h"
#include "core/SharedState.h"
#include "core/StatusView.h"
#include "editor/MenuModel.h"
#include "midi/Channel.h"
#include "midi/InstrumentProtocol.h"
#include "midi/MidiMessages.h"
#include "model/ModelProfile.h"
#include "params/ParameterRouting.h"

namespace ProgramCommands {
namespace {
// Controller 32 carries the bank number in the control change that SelectProgram sends just before
// its program change.
constexpr int BankSelectController = 32;
// SequenceFirst to SequenceLast is the inclusive byte range of the sequence within a program.
// Send_Param_Bulk sends bytes in this range as they are, with no catalogue row.
constexpr int SequenceFirst = static_cast<int>(Zuziv_program::SequenceStart);
constexpr int SequenceLast = SequenceFirst + static_cast<int>(Zuziv_program::SequenceLength) - 1;

void sendProgramChange(int program) {
    // 0xC0 plus the channel bits makes a program change status on the current channel.
    MidiMessages::Send_PR(true, 0xC0 + PlayedNotes::ChannelBits(), program);
}
}

// A bank or program outside the store changes nothing. Otherwise the current program is set first,
// so the list handlers see it when the rows are selected below.
void SelectProgram(int bank, int program) {
    if (!SharedState::InStore(bank, program)) return;
    CurrentProgram::Bank = bank;
    CurrentProgram::Number = program;
    if (SharedState::ProgramBanksOpen > 0) {
        // Every other bank list loses its selection, so only one row in the three lists is ever
        // shown as selected.
        for (int other = 0; other < SharedState::BankCount; ++other)
            if (other != bank) Outlets::BankLists->SelectBankRow(other, -1);
        Outlets::BankLists->SelectBankRow(bank, program);
    }
    // While sending is suppressed, the current program and the lists still follow the selection,
    // but nothing goes to the instrument. This keeps a change the instrument reported from being
    // echoed back.
    if (Session::SendSuppressed) return;
    MidiMessages::Send_CC(true, 0xB0 + PlayedNotes::ChannelBits(), BankSelectController, bank);
    sendProgramChange(program);
    Outlets::Status->Show("Trn Prg Chng No. " + std::to_string(program));
    InstrumentProtocol::SendRequest(InstrumentProtocol::RequestProgram, bank, program);
    // The instrument answers the request with the program as stored; the second
    // change makes the selected program the one that sounds.
    sendProgramChange(program);
}

// Rewrites one row from the program held in memory. The Program Banks row is written only while
// that window is open. The manager row is written only while the manager is open and shows the
// current bank.
void BankList(int bank, int slotNumber) {
    if (!SharedState::InStore(bank, slotNumber)) return;
    const Zuziv_program& program = SharedState::Slot(bank, slotNumber);
    const std::string name = program.Name();
    const std::string category = ProgramLibrary::CategoryName(program.Cat());
    if (SharedState::ProgramBanksOpen > 0) Outlets::BankLists->WriteBankRow(bank, slotNumber, name, category);
    if (SharedState::BankManagerOpen > 0 && CurrentProgram::Bank == bank) Outlets::ManagerList->WriteManagerRow(slotNumber, name, category);
}

// A slot with no offline program writes nothing.
void PhanList(int bank, int slotNumber) {
    if (const Zuziv_program* program = Outlets::OfflineBanks->Program(bank, slotNumber))
        Outlets::OfflineList->WriteOfflineRow(slotNumber, program->Name(), ProgramLibrary::CategoryName(program->Cat()));
}

// The bank is checked through its slot 0. Each slot gets a copy of one initialized program, and
// the rows are rewritten only when refresh is set.
void InitializeBank(int bank, bool refresh) {
    if (!SharedState::InStore(bank, 0)) return;
    Zuziv_program initial;
    initial.INITIALIZE();
    for (int n = 0; n < SharedState::ProgramsPerBank; ++n) SharedState::Slot(bank, n).CopyFrom(initial);
    if (!refresh) return;
    for (int n = 0; n < SharedState::ProgramsPerBank; ++n) BankList(bank, n);
}

// The drag list keeps its own copy. A null program adds nothing and returns false.
bool DragProgram(const Zuziv_program* program) {
    if (!program) return false;
    SharedState::DragList.push_back(*program);
    return true;
}

// With no model in force nothing is sent, and a negative first starts at 0. Indices below
// ControlCount go through their catalogue row, indices in the sequence range go raw, and every
// other index is skipped. For example, a byte of 200 on a row ranged 0..127 is sent as 127.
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
            ParameterRouting::SendParamChangeUnlinked(row.index, row.captionKind, *row.nrpn,
                                               std::clamp(value, row.min, row.max));
        } else if (index >= SequenceFirst && index <= SequenceLast) {
            // A sequence byte uses its own index both as the parameter and as the NRPN number.
            ParameterRouting::SendParamChangeUnlinked(index, 0, index, value);
        }
    }
}

// An item "-" becomes a separator. Every other item carries its position in items, separators
// counted, so choices keep their places in the list.
int PopMenu(const std::vector<std::string>& items, int x, int y) {
    MenuModel menu;
    for (std::size_t position = 0; position < items.size(); ++position) {
        if (items[position] == "-") menu.push_back(MenuItem::Separator());
        else menu.push_back(MenuItem::Choice(items[position], static_cast<int>(position)));
    }
    return Outlets::Menus->Show(menu, {x, y});
}
}
