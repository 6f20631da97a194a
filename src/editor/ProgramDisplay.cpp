#include "editor/ProgramDisplay.h"

#include <cstdio>
#include <optional>

#include "core/Declarations.h"
#include "core/Program_Module.h"
#include "core/Zuziv_program.h"
#include "editor/ParameterCatalogue.h"
#include "params/ModelRouting.h"
#include "params/ModuleNew.h"

namespace ProgramDisplay {
namespace {
// The model's tables, when the model and the program can be shown at all.
struct Model {
    const ModuleNew::ModelRouting* routing;
    const ParameterCatalogue::Catalogue* catalogue;
};

std::optional<Model> ShownModel(const Zuziv_program& program) {
    const auto* routing = ModuleNew::RoutingFor(ModuleNew::ZUZIV_MODEL);
    const auto* catalogue = ParameterCatalogue::ForModel(ModuleNew::ZUZIV_MODEL);
    if (!routing || !catalogue || !program.OK()) return std::nullopt;
    return Model{routing, catalogue};
}

int Byte(const Zuziv_program& program, int index) { return program.Byte(static_cast<std::size_t>(index)); }

void ShowLabels(const Zuziv_program& program, SoundPanelView& panel) {
    panel.SetLabels(program.Name(), program.Category(),
                    NumberLabel(Program_Module::Cur_SBn, Program_Module::Cur_SPr));
}

void ShowControls(const Zuziv_program& program, const Model& model, int lastControl, SoundPanelView& panel) {
    for (int i = 0; i <= lastControl; ++i) panel.Par_SetValue(i, Byte(program, i));
    for (int graph = 0; graph < 3; ++graph) {
        const auto& parameters = model.catalogue->envelopes[static_cast<std::size_t>(graph)].parameters;
        std::array<int, 4> stages{};
        for (std::size_t s = 0; s < 4; ++s) stages[s] = Byte(program, parameters[s]);
        panel.SetEnvelope(graph, stages);
    }
}

void ShowSequencer(const Zuziv_program& program, const Model& model, SequencerPanelView& panel) {
    const ModuleNew::SequencerSettings& seq = model.routing->sequencer;
    panel.Par_SetValue(ModuleNew::TempoKnob, Byte(program, seq.tempo));
    panel.Par_SetValue(ModuleNew::ClockDivideKnob, Byte(program, seq.clockDivide));
    panel.Par_SetValue(ModuleNew::TriggerKnob, Byte(program, seq.trigger));
    panel.Par_SetValue(ModuleNew::SequencerSwitchKnob, Byte(program, seq.sequencerSwitch));
    for (int track = 0; track < 4; ++track) {
        const int destination = Byte(program, seq.firstDestination + track);
        // The oscillator pitch destinations label the steps as notes.
        panel.SetKeyMode(track, destination >= 1 && destination <= 3);
        panel.Par_SetValue(track, destination);
    }
    for (int step = 0; step <= ModuleNew::StepLast - ModuleNew::StepFirst; ++step)
        panel.Seq_SetValue(step, Byte(program, ModuleNew::StepFirst + step));
}
}

std::string NumberLabel(int bank, int program) {
    char text[16];
    std::snprintf(text, sizeof text, "%c:%03d", static_cast<char>('A' + bank), program + 1);
    return text;
}

void Display(const Zuziv_program& program, const Targets& targets) {
    const auto model = ShownModel(program);
    if (!model) return;
    Declarations::ScopedGonot guard;
    if (targets.sound) ShowLabels(program, *targets.sound);
    if (targets.soundPopup) ShowLabels(program, *targets.soundPopup);
    const int last = model->routing->sendPanelLast;
    if (targets.sound) ShowControls(program, *model, last, *targets.sound);
    if (targets.soundPopup) ShowControls(program, *model, last, *targets.soundPopup);
    if (targets.sequencer) ShowSequencer(program, *model, *targets.sequencer);
}

void Display_FlashEA(const Zuziv_program& program, SoundPanelView& popup) {
    const auto model = ShownModel(program);
    if (!model) return;
    Declarations::ScopedGonot guard;
    ShowLabels(program, popup);
    // Every control 0-110: on the Desktop 109 and 110 are the hidden slots.
    ShowControls(program, *model, ModuleNew::SoundPanelLast, popup);
}

void Display_FlashSQ(const Zuziv_program& program, SequencerPanelView& popup) {
    const auto model = ShownModel(program);
    if (!model) return;
    Declarations::ScopedGonot guard;
    ShowSequencer(program, *model, popup);
}
}
