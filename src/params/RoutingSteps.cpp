#include "params/RoutingSteps.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "core/Declaration_Module.h"
#include "core/Zuziv_program.h"
#include "params/ModuleNew.h"

namespace ModuleNew {

void StoreByte(int index, int value) {
    if (index < 0 || index >= static_cast<int>(Zuziv_program::BlockSize)) return;
    Declaration_Module::EVL_EDIT.SetByte(static_cast<std::size_t>(index),
                                         static_cast<std::uint8_t>(std::clamp(value, 0, 255)));
}

void ShowAndStore(int index, int value, int panelLast) {
    if (index >= 0 && index <= panelLast) {
        View().Par_SetValue(Panel::Main, index, value);
        if (Win_FlashEA == 1) View().Par_SetValue(Panel::Popup, index, value);
    } else if (index >= StepFirst && index <= StepLast) {
        View().Seq_SetValue(Panel::Main, index - StepFirst, value);
        if (Win_FlashSQ == 1) View().Seq_SetValue(Panel::Popup, index - StepFirst, value);
    }
    StoreByte(index, value);
}

void ShowEnvelopeStage(int graph, int stage, int value) {
    View().Env_SetValue(Panel::Main, graph, stage, value);
    if (Win_FlashEA == 1) View().Env_SetValue(Panel::Popup, graph, stage, value);
}

void ShowKnob(int knob, int value, bool popupToo) {
    View().SeqKnob_SetValue(Panel::Main, knob, value);
    if (popupToo && Win_FlashSQ == 1) View().SeqKnob_SetValue(Panel::Popup, knob, value);
}

void FollowKeyMode(int track, int destination, bool popupToo) {
    const bool wanted = destination >= 1 && destination <= 3;
    ParamView& view = View();
    if (view.KeyMode(Panel::Main, track) == wanted) return;
    // The new labels show only once the steps are drawn again.
    const std::array<int, 16> steps = view.TrackValues(Panel::Main, track);
    view.SetKeyMode(Panel::Main, track, wanted);
    view.SetTrackValues(Panel::Main, track, steps);
    view.RefreshSeq(Panel::Main, track);
    if (popupToo && Win_FlashSQ == 1) {
        view.SetKeyMode(Panel::Popup, track, wanted);
        view.SetTrackValues(Panel::Popup, track, steps);
        view.RefreshSeq(Panel::Popup, track);
    }
}

EnvelopeHit FindEnvelope(const ModelRouting& routing, int index) {
    for (const EnvelopeSetting& setting : routing.envelopes) {
        for (int member = 0; member < 3; ++member) {
            if (setting.members[static_cast<std::size_t>(member)].index == index) return {&setting, member};
        }
    }
    return {nullptr, 0};
}

}
