/*
 * Holds the building blocks shared by the send and receive paths. They write a value into the edit
 * buffer, show it on the sound or sequencer panels of the main window and the pop-up, make a
 * track's key mode follow its destination, and find the envelope setting that holds an index.
 * Every display goes through Panels::Of, so a closed role shows nothing and needs no check.
 */
#include "params/RoutingSteps.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "core/SharedState.h"
#include "core/Zuziv_program.h"

namespace ParameterRouting {

void StoreByte(int index, int value) {
    // Indexes past the program block are dropped. For example, a value of 300 stores 255 and a
    // value of -4 stores 0.
    if (index < 0 || index >= static_cast<int>(Zuziv_program::BlockSize)) return;
    SharedState::EditBuffer.SetByte(static_cast<std::size_t>(index),
                                         static_cast<std::uint8_t>(std::clamp(value, 0, 255)));
}

void ShowAndStore(int index, int value, int panelLast) {
    // The index range picks the display. 0..panelLast are sound controls; StepFirst..StepLast are
    // steps, shown at index minus StepFirst. Any other index reaches only the byte.
    if (index >= 0 && index <= panelLast) {
        Panels::Of(Panel::Sound).Par_SetValue(index, value);
        Panels::Of(Panel::SoundPopup).Par_SetValue(index, value);
    } else if (index >= InstrumentModel::StepFirst && index <= InstrumentModel::StepLast) {
        Panels::Of(Panel::Sequencer).Seq_SetValue(index - InstrumentModel::StepFirst, value);
        Panels::Of(Panel::SequencerPopup).Seq_SetValue(index - InstrumentModel::StepFirst, value);
    }
    StoreByte(index, value);
}

void ShowEnvelopeStage(int graph, int stage, int value) {
    Panels::Of(Panel::Sound).Env_SetValue(graph, stage, value);
    Panels::Of(Panel::SoundPopup).Env_SetValue(graph, stage, value);
}

void ShowKnob(int knob, int value, bool popupToo) {
    Panels::Of(Panel::Sequencer).SeqKnob_SetValue(knob, value);
    if (popupToo) Panels::Of(Panel::SequencerPopup).SeqKnob_SetValue(knob, value);
}

void FollowKeyMode(int track, int destination, bool popupToo) {
    // Destinations 1-3 turn key mode on; 0 and anything above 3 turn it off.
    const bool wanted = destination >= 1 && destination <= 3;
    PanelView& panel = Panels::Of(Panel::Sequencer);
    // Nothing is redrawn when the main track already has the wanted mode, and then the pop-up is
    // not touched either.
    if (panel.KeyMode(track) == wanted) return;
    // The new labels show only once the steps are drawn again.
    const std::array<int, 16> steps = panel.TrackValues(track);
    panel.SetKeyMode(track, wanted);
    panel.SetTrackValues(track, steps);
    panel.RefreshSeq(track);
    if (popupToo && Panels::IsOpen(Panel::SequencerPopup)) {
        PanelView& popup = Panels::Of(Panel::SequencerPopup);
        popup.SetKeyMode(track, wanted);
        // The pop-up is given the main panel's step values, not its own.
        popup.SetTrackValues(track, steps);
        popup.RefreshSeq(track);
    }
}

EnvelopeHit FindEnvelope(const InstrumentModel::ModelRouting& routing, int index) {
    for (const InstrumentModel::EnvelopeSetting& setting : routing.envelopes) {
        // Checks each setting's three members in order and returns the first match. A miss returns
        // a null setting.
        for (int member = 0; member < 3; ++member) {
            if (setting.members[static_cast<std::size_t>(member)].index == index) return {&setting, member};
        }
    }
    return {nullptr, 0};
}

}
