// The road of received parameter changes: controller blocks from the
// instrument are queued as NRPN pairs and drained into the edit buffer and the
// open panels; program changes load programs from the banks. The first byte picks the model and which pop-ups are open; each
// following chunk is a control byte (block length in its low five bits, a
// drain after the block when bit 5 is set) and the block. Whatever arrives,
// nothing goes back on the wire and the edit buffer stays one whole program.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "commands/DumpIntake.h"
#include "commands/ReceiveDrain.h"
#include "core/Session.h"
#include "core/SharedState.h"
#include "files/FileFormats.h"
#include "midi/MidiInput.h"
#include "midi/MidiMessages.h"
#include "model/ModelProfile.h"
#include "params/NrpnMap.h"
#include "params/PanelView.h"
#include "params/ParameterRouting.h"

namespace {
// Sending anything while a received change is applied would echo it back.
struct Wire : ParameterRouting::NrpnSink {
    void Send_NRPN(int, int) override { std::abort(); }
};

void useModel(int model) {
    InstrumentModel::Current = model;
    const ModelProfile& profile = *ModelProfile::For(model);
    NrpnMap::Load(profile);
    Session::LoadLabels();
    Session::PublishCatalogue(profile.catalogue);
    Session::BuildSysexHeader(model);
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Wire wire;
    static ProgramChangeIntake programChanges;
    static ParameterRouting::PanelView sound, soundPopup, sequencer, sequencerPopup;
    static const bool ready = [] {
        useModel(InstrumentModel::ModelDesktop);
        FileFormats::LoadBankData();  // program changes load from the banks
        Outlets::Wire.Set(&wire);
        Outlets::ProgramChanges.Set(&programChanges);
        ParameterRouting::Panels::Open(ParameterRouting::Panel::Sound, sound);
        ParameterRouting::Panels::Open(ParameterRouting::Panel::Sequencer, sequencer);
        return true;
    }();
    (void)ready;
    if (size == 0) return 0;
    const int model = (data[0] & 1) ? InstrumentModel::ModelKeyboard : InstrumentModel::ModelDesktop;
    if (InstrumentModel::Current != model) useModel(model);
    if (data[0] & 2) ParameterRouting::Panels::Open(ParameterRouting::Panel::SoundPopup, soundPopup);
    else ParameterRouting::Panels::Close(ParameterRouting::Panel::SoundPopup, soundPopup);
    if (data[0] & 4) ParameterRouting::Panels::Open(ParameterRouting::Panel::SequencerPopup, sequencerPopup);
    else ParameterRouting::Panels::Close(ParameterRouting::Panel::SequencerPopup, sequencerPopup);
    MidiMessages::ReceivedQueue = ReceivedChanges{};
    MidiMessages::PAR_MSB = MidiMessages::PAR_LSB = MidiMessages::VAL_MSB = MidiMessages::VAL_LSB = 0;
    SharedState::EditBuffer = Zuziv_program{};
    SharedState::EditBuffer.INITIALIZE();

    std::span<const std::uint8_t> rest(data + 1, size - 1);
    while (!rest.empty()) {
        const std::uint8_t control = rest[0];
        rest = rest.subspan(1);
        const std::size_t length = std::min<std::size_t>(rest.size(), control & 0x1F);
        MidiMessages::SysexFilter(rest.first(length));
        rest = rest.subspan(length);
        if (control & 0x20) ReceiveDrain::PArMIDITimer_Action();
    }
    ReceiveDrain::PArMIDITimer_Action();
    if (MidiMessages::ReceivedQueue.Count() != 0) std::abort();
    if (SharedState::EditBuffer.Data().size() != Zuziv_program::BlockSize) std::abort();
    if (Session::SendSuppressed) std::abort();
    return 0;
}
