// The sequencer settings show on the sequencer panel's knobs as well as on the
// sound-editor panel; the arpeggiator and the sequencer exclude each other;
// a track shows its steps as notes while its destination is an oscillator pitch.
#include "params/ParameterRouting.h"
#include "params/RoutingSteps.h"

namespace ParameterRouting {
namespace {
// The sequencer knob shows 0 and proposes it, as a change of its own with its
// own NRPN, before the change that forced it goes on. That change shows the
// knob on both sequencer panels and stores the byte.
void SwitchSequencerOff(const InstrumentModel::ModelRouting& routing, Transmission transmission) {
    Panels::Of(Panel::Sequencer).SeqKnob_SetValue(InstrumentModel::SequencerSwitchKnob, 0);
    Route(routing, KindValue, routing.sequencer.sequencerSwitch, InstrumentModel::SequencerSwitchCaption, InstrumentModel::SequencerSwitchNrpn, 0,
          Linking::Off, transmission);
}

// The same through the arpeggiator's switch on the main sound-editor panel.
void SwitchArpeggiatorOff(const InstrumentModel::ModelRouting& routing, Transmission transmission) {
    Panels::Of(Panel::Sound).Par_SetValue(routing.sequencer.arpeggiatorSwitch, 0);
    Route(routing, KindValue, routing.sequencer.arpeggiatorSwitch, InstrumentModel::ArpeggiatorSwitchCaption, InstrumentModel::ArpeggiatorSwitchNrpn,
          0, Linking::Off, transmission);
}
}

void SequencerRow(const InstrumentModel::ModelRouting& routing, int index, int value, Road road, Transmission transmission) {
    const InstrumentModel::SequencerSettings& settings = routing.sequencer;
    const bool sending = road == Road::Send;
    // A received setting moves only the main window's knobs and tracks.
    const bool popupToo = sending;
    const bool couples = sending || routing.receiveCouplesSwitches;
    const int track = index - settings.firstDestination;

    if (index == settings.tempo) {
        ShowKnob(InstrumentModel::TempoKnob, value, popupToo);
    } else if (index == settings.clockDivide) {
        ShowKnob(InstrumentModel::ClockDivideKnob, value, popupToo);
    } else if (index == settings.trigger) {
        ShowKnob(InstrumentModel::TriggerKnob, value, popupToo);
    } else if (index == settings.arpeggiatorSwitch) {
        if (couples && value == 1) SwitchSequencerOff(routing, transmission);
    } else if (index == settings.sequencerSwitch) {
        if (sending) {
            if (value == 1) SwitchArpeggiatorOff(routing, transmission);
            ShowKnob(InstrumentModel::SequencerSwitchKnob, value, true);
        } else {
            ShowKnob(InstrumentModel::SequencerSwitchKnob, value, false);
            if (couples && value == 1) SwitchArpeggiatorOff(routing, transmission);
            if (couples) Panels::Of(Panel::SequencerPopup).SeqKnob_SetValue(InstrumentModel::SequencerSwitchKnob, value);
        }
    } else if (track >= 0 && track <= 3) {
        ShowKnob(track, value, popupToo);
        FollowKeyMode(track, value, popupToo);
    }
}
}
