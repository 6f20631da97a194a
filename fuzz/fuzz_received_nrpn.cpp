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
#include "core/Declaration_Module.h"
#include "core/Declarations.h"
#include "files/VEV_FileL_Module.h"
#include "midi/MIDI_Input.h"
#include "midi/MIDI_Module.h"
#include "model/ModelProfile.h"
#include "params/MapModule.h"
#include "params/ModuleNew.h"
#include "params/PanelView.h"

namespace {
// Sending anything while a received change is applied would echo it back.
struct Wire : ModuleNew::NrpnSink {
    void Send_NRPN(int, int) override { std::abort(); }
};

void useModel(int model) {
    ModuleNew::ZUZIV_MODEL = model;
    const ModelProfile& profile = *ModelProfile::For(model);
    MapModule::Load(profile);
    Declarations::LoadLabels();
    Declarations::PublishCatalogue(profile.catalogue);
    Declarations::BuildQHEAD(model);
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Wire wire;
    static ProgramChangeIntake programChanges;
    static ModuleNew::PanelView sound, soundPopup, sequencer, sequencerPopup;
    static const bool ready = [] {
        useModel(ModuleNew::ModelDesktop);
        VEV_FileL_Module::PreLoad_App();  // program changes load from the banks
        Outlets::Wire.Set(&wire);
        Outlets::ProgramChanges.Set(&programChanges);
        ModuleNew::Panels::Open(ModuleNew::Panel::Sound, sound);
        ModuleNew::Panels::Open(ModuleNew::Panel::Sequencer, sequencer);
        return true;
    }();
    (void)ready;
    if (size == 0) return 0;
    const int model = (data[0] & 1) ? ModuleNew::ModelKeyboard : ModuleNew::ModelDesktop;
    if (ModuleNew::ZUZIV_MODEL != model) useModel(model);
    if (data[0] & 2) ModuleNew::Panels::Open(ModuleNew::Panel::SoundPopup, soundPopup);
    else ModuleNew::Panels::Close(ModuleNew::Panel::SoundPopup, soundPopup);
    if (data[0] & 4) ModuleNew::Panels::Open(ModuleNew::Panel::SequencerPopup, sequencerPopup);
    else ModuleNew::Panels::Close(ModuleNew::Panel::SequencerPopup, sequencerPopup);
    MIDI_Module::PRMC = ColClass{};
    MIDI_Module::PAR_MSB = MIDI_Module::PAR_LSB = MIDI_Module::VAL_MSB = MIDI_Module::VAL_LSB = 0;
    Declaration_Module::EVL_EDIT = Zuziv_program{};
    Declaration_Module::EVL_EDIT.INITIALIZE();

    std::span<const std::uint8_t> rest(data + 1, size - 1);
    while (!rest.empty()) {
        const std::uint8_t control = rest[0];
        rest = rest.subspan(1);
        const std::size_t length = std::min<std::size_t>(rest.size(), control & 0x1F);
        MIDI_Module::SysexFilter(rest.first(length));
        rest = rest.subspan(length);
        if (control & 0x20) ReceiveDrain::PArMIDITimer_Action();
    }
    ReceiveDrain::PArMIDITimer_Action();
    if (MIDI_Module::PRMC.Count() != 0) std::abort();
    if (Declaration_Module::EVL_EDIT.Data().size() != Zuziv_program::BlockSize) std::abort();
    if (Declarations::GONOT) std::abort();
    return 0;
}
