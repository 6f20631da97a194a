/*
 * Copies a program's bytes into the editor's panel views: the labels, every control up to a
 * model-given last index, the three envelope graphs, and the sequencer knobs and steps. Each
 * public entry first checks that a model is current and that the program is OK. It then holds a
 * Session::SuppressSending guard for the rest of its scope while the views are set. Display fills
 * the main view and the pop-up view of both the sound and sequencer panels through Panels::Of. The
 * two pop-up entries fill only the view they are handed.
 */
#include "editor/ProgramDisplay.h"

#include <cstdio>

#include "core/Categories.h"
#include "core/CurrentProgram.h"
#include "core/Session.h"
#include "core/Zuziv_program.h"
#include "model/ModelProfile.h"

namespace ProgramDisplay {
namespace {
using ParameterRouting::Panel;
using ParameterRouting::PanelView;
using Model = ModelProfile;

// The model's tables, when the model and the program can be shown at all.
const Model* ShownModel(const Zuziv_program& program) {
    const ModelProfile* model = ModelProfile::Current();
    return model && program.OK() ? model : nullptr;
}

int Byte(const Zuziv_program& program, int index) { return program.Byte(static_cast<std::size_t>(index)); }

void ShowLabels(const Zuziv_program& program, PanelView& panel) {
    panel.SetLabels(program.Name(), ProgramLibrary::CategoryName(program.Cat()),
                    NumberLabel(CurrentProgram::Bank, CurrentProgram::Number));
}

void ShowControls(const Zuziv_program& program, const Model& model, int lastControl, PanelView& panel) {
    // Control i shows program byte i, so control and byte indexes must stay the same.
    for (int i = 0; i <= lastControl; ++i) panel.Par_SetValue(i, Byte(program, i));
    for (int graph = 0; graph < 3; ++graph) {
        const auto& parameters = model.catalogue.envelopes[static_cast<std::size_t>(graph)].parameters;
        std::array<int, 4> stages{};
        // Stage values come from the bytes named by the model's envelope wiring, not from the
        // control order.
        for (std::size_t s = 0; s < 4; ++s) stages[s] = Byte(program, parameters[s]);
        panel.SetEnvelope(graph, stages);
    }
}

void ShowSequencer(const Zuziv_program& program, const Model& model, PanelView& panel) {
    const InstrumentModel::SequencerSettings& seq = model.routing.sequencer;
    panel.SeqKnob_SetValue(InstrumentModel::TempoKnob, Byte(program, seq.tempo));
    panel.SeqKnob_SetValue(InstrumentModel::ClockDivideKnob, Byte(program, seq.clockDivide));
    panel.SeqKnob_SetValue(InstrumentModel::TriggerKnob, Byte(program, seq.trigger));
    panel.SeqKnob_SetValue(InstrumentModel::SequencerSwitchKnob, Byte(program, seq.sequencerSwitch));
    for (int track = 0; track < 4; ++track) {
        // Tracks 0-3 read consecutive destination bytes starting at firstDestination.
        const int destination = Byte(program, seq.firstDestination + track);
        // The oscillator pitch destinations label the steps as notes.
        panel.SetKeyMode(track, destination >= 1 && destination <= 3);
        panel.SeqKnob_SetValue(track, destination);
    }
    // Step 0 maps to program byte StepFirst, so the loop covers StepFirst through StepLast
    // inclusive.
    for (int step = 0; step <= InstrumentModel::StepLast - InstrumentModel::StepFirst; ++step)
        panel.Seq_SetValue(step, Byte(program, InstrumentModel::StepFirst + step));
}
}

std::string NumberLabel(int bank, int program) {
    char text[16];
    // Bank 1 and program 9 give "B:010". The bank becomes a letter counted from 'A', and the
    // 0-based program number is shown 1-based in three digits.
    std::snprintf(text, sizeof text, "%c:%03d", static_cast<char>('A' + bank), program + 1);
    return text;
}

void Display(const Zuziv_program& program) {
    const Model* model = ShownModel(program);
    if (!model) return;
    Session::SuppressSending guard;
    using ParameterRouting::Panels::Of;
    ShowLabels(program, Of(Panel::Sound));
    ShowLabels(program, Of(Panel::SoundPopup));
    // The main views stop at the routing's sendPanelLast, while the section pop-up entry fills up
    // to SoundPanelLast.
    const int last = model->routing.sendPanelLast;
    ShowControls(program, *model, last, Of(Panel::Sound));
    ShowControls(program, *model, last, Of(Panel::SoundPopup));
    ShowSequencer(program, *model, Of(Panel::Sequencer));
    ShowSequencer(program, *model, Of(Panel::SequencerPopup));
}

void Display_SectionPopup(const Zuziv_program& program, PanelView& popup) {
    const Model* model = ShownModel(program);
    if (!model) return;
    Session::SuppressSending guard;
    ShowLabels(program, popup);
    // Every control 0-110: on the Desktop 109 and 110 are the hidden slots.
    ShowControls(program, *model, InstrumentModel::SoundPanelLast, popup);
}

void Display_SequencerPopup(const Zuziv_program& program, PanelView& popup) {
    const Model* model = ShownModel(program);
    if (!model) return;
    Session::SuppressSending guard;
    ShowSequencer(program, *model, popup);
}
}
