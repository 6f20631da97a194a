/*
 * Drives ProgramDisplay through recording PanelViews that are opened in ParameterRouting::Panels
 * roles, then checked against a program whose bytes equal their own index. SoundRecorder keeps
 * labels, control values and envelopes, and notes any call made while Session::SendSuppressed was
 * false. SequencerRecorder keeps knobs, key modes and steps in arrival order. Each display follows
 * the same order: open the panels, call Display, then CloseAll. The main checks run once per
 * model, because the two models keep some values at different bytes.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Categories.h"
#include "core/CurrentProgram.h"
#include "editor/ProgramDisplay.h"
#include "support/SharedState.h"

namespace {
using ParameterRouting::Panel;
using ParameterRouting::PanelView;

// Records what a panel is shown, and whether the re-entry guard was held.
struct SoundRecorder : PanelView {
    std::vector<std::string> labels;
    std::map<int, int> controls;
    std::map<int, std::array<int, 4>> envelopes;
    // Latches true the first time any call finds the guard released, and is never reset. One
    // unguarded call anywhere fails the check.
    bool unguarded = false;
    // Par_SetValue throws for this control before recording it, to break a display partway
    // through. The default of -1 lets every non-negative control through.
    int throwAt = -1;

    void SetLabels(const std::string& name, const std::string& category, const std::string& number) override {
        labels = {name, category, number};
        Check();
    }
    void Par_SetValue(int control, int value) override {
        if (control == throwAt) throw std::runtime_error("panel gone");
        controls[control] = value;
        Check();
    }
    void SetEnvelope(int graph, const std::array<int, 4>& stages) override {
        envelopes[graph] = stages;
        Check();
    }
    void Check() { unguarded = unguarded || !Session::SendSuppressed; }
};

struct SequencerRecorder : PanelView {
    std::map<int, int> knobs;
    std::map<int, bool> keyMode;
    std::vector<int> steps;
    void SeqKnob_SetValue(int knob, int value) override { knobs[knob] = value; }
    void SetKeyMode(int track, bool on) override { keyMode[track] = on; }
    // Fails unless steps arrive as 0, 1, 2… in order, since each step must equal the count
    // recorded so far.
    void Seq_SetValue(int step, int value) override {
        EXPECT_EQ(step, static_cast<int>(steps.size()));
        steps.push_back(value);
    }
};

// The program displayed while these panels are open (null: that role is closed).
void DisplayOn(const Zuziv_program& program, PanelView* sound, PanelView* popup, PanelView* sequencer) {
    // A null view leaves its role closed. CloseAll runs after Display so the next display starts
    // with no panels open. If Display throws, CloseAll is skipped.
    const std::pair<Panel, PanelView*> roles[] = {
        {Panel::Sound, sound}, {Panel::SoundPopup, popup}, {Panel::Sequencer, sequencer}};
    for (const auto& [role, panel] : roles)
        if (panel) ParameterRouting::Panels::Open(role, *panel);
    ProgramDisplay::Display(program);
    ParameterRouting::Panels::CloseAll();
}

// Every byte its own value where it fits, so a shown value names its byte.
Zuziv_program Numbered() {
    // Byte i holds i, so a control showing v was read from byte v; for example, control 40 showing
    // 40 reads byte 40. The name keeps two trailing spaces, and the expected label pads it to
    // sixteen characters.
    std::vector<std::uint8_t> block(256);
    for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<std::uint8_t>(i);
    Zuziv_program program;
    program.SetData(block);
    program.SetName("Glass Pad  ");
    program.SetCat(5);
    return program;
}

// Per-model expectations. lastControl is the highest control index shown. knobs[0..3] are the
// bytes shown on sequencer knobs 4 to 7. firstDestination is the byte on knob 0, and the next
// three bytes go to knobs 1 to 3.
struct ModelBytes {
    int model;
    int lastControl;
    std::array<int, 4> envelope3;
    std::array<int, 4> knobs;  // tempo, clock divide, trigger, on/off
    int firstDestination;
};

class ProgramDisplayTest : public SharedStateTest, public ::testing::WithParamInterface<ModelBytes> {};

TEST_P(ProgramDisplayTest, ShowsEveryByteOnItsTargetWithTheGuardHeld) {
    const ModelBytes& m = GetParam();
    InstrumentModel::Current = m.model;
    ProgramLibrary::CatLabel[5] = "05 Pad";
    CurrentProgram::Bank = 1;
    CurrentProgram::Number = 63;
    Zuziv_program program = Numbered();
    // A copy kept to prove Display leaves the program unchanged.
    const Zuziv_program before = program;
    SoundRecorder sound;
    SequencerRecorder sequencer;

    DisplayOn(program, &sound, nullptr, &sequencer);

    // Bank 1 and zero-based number 63 give "B:064". The category text comes from CatLabel[5],
    // because the program's category is 5.
    EXPECT_EQ(sound.labels, (std::vector<std::string>{"Glass Pad       ", "05 Pad", "B:064"}));
    // Exactly controls 0 to lastControl are shown, each valued at its own index, so control i
    // reads byte i.
    ASSERT_EQ(static_cast<int>(sound.controls.size()), m.lastControl + 1);
    for (const auto& [control, value] : sound.controls) EXPECT_EQ(value, control);
    // The first two envelopes read bytes 28–31 and 36–39 in both models. Only the third envelope
    // moves with the model.
    EXPECT_EQ(sound.envelopes[0], (std::array<int, 4>{28, 29, 30, 31}));
    EXPECT_EQ(sound.envelopes[1], (std::array<int, 4>{36, 37, 38, 39}));
    EXPECT_EQ(sound.envelopes[2], m.envelope3);
    EXPECT_EQ(sequencer.knobs[4], m.knobs[0]);
    EXPECT_EQ(sequencer.knobs[5], m.knobs[1]);
    EXPECT_EQ(sequencer.knobs[6], m.knobs[2]);
    EXPECT_EQ(sequencer.knobs[7], m.knobs[3]);
    for (int t = 0; t < 4; ++t) EXPECT_EQ(sequencer.knobs[t], m.firstDestination + t);
    // The 64 steps come from bytes 120 to 183 in both models.
    ASSERT_EQ(sequencer.steps.size(), 64u);
    EXPECT_EQ(sequencer.steps.front(), 120);
    EXPECT_EQ(sequencer.steps.back(), 183);
    EXPECT_FALSE(sound.unguarded);
    EXPECT_FALSE(Session::SendSuppressed);
    EXPECT_EQ(program, before);
}

// The section pop-up gets all 111 controls in either model. The sequencer pop-up fill must match
// what a directly displayed sequencer panel receives.
TEST_P(ProgramDisplayTest, PopupFillReachesTheHiddenSlotsAndSequencerFillMatches) {
    const ModelBytes& m = GetParam();
    InstrumentModel::Current = m.model;
    const Zuziv_program program = Numbered();
    SoundRecorder popup;
    ProgramDisplay::Display_SectionPopup(program, popup);
    EXPECT_EQ(popup.controls.size(), 111u);
    EXPECT_EQ(popup.envelopes[2], m.envelope3);
    EXPECT_EQ(popup.labels[2], "A:001");

    SequencerRecorder direct;
    SequencerRecorder fill;
    DisplayOn(program, nullptr, nullptr, &direct);
    ProgramDisplay::Display_SequencerPopup(program, fill);
    EXPECT_EQ(fill.knobs, direct.knobs);
    EXPECT_EQ(fill.steps, direct.steps);
    EXPECT_FALSE(Session::SendSuppressed);
}

// The keyboard layout sits one byte later for the third envelope and six bytes later for the
// sequencer knobs and destinations.
INSTANTIATE_TEST_SUITE_P(
    Models, ProgramDisplayTest,
    ::testing::Values(ModelBytes{InstrumentModel::ModelDesktop, 108, {65, 66, 67, 68}, {95, 96, 99, 100}, 101},
                      ModelBytes{InstrumentModel::ModelKeyboard, 110, {66, 67, 68, 69}, {101, 102, 105, 106}, 107}));

class ProgramDisplayRules : public SharedStateTest {};

// Banks 0, 1 and 2 become A, B and C. The zero-based number is shown plus one as three digits, so
// 127 gives 128.
TEST_F(ProgramDisplayRules, NumberLabelIsBankLetterAndThreeDigits) {
    EXPECT_EQ(ProgramDisplay::NumberLabel(0, 0), "A:001");
    EXPECT_EQ(ProgramDisplay::NumberLabel(1, 63), "B:064");
    EXPECT_EQ(ProgramDisplay::NumberLabel(2, 127), "C:128");
}

// Bytes 101–104 are the desktop model's destination bytes. Of the destinations 0, 1, 3 and 4
// written there, only 1 and 3 turn key mode on.
TEST_F(ProgramDisplayRules, KeyModeOnlyForTheOscillatorPitchDestinations) {
    InstrumentModel::Current = InstrumentModel::ModelDesktop;
    Zuziv_program program = Numbered();
    const std::array<std::uint8_t, 4> destinations{0, 1, 3, 4};
    for (std::size_t t = 0; t < 4; ++t) program.SetByte(101 + t, destinations[t]);
    SequencerRecorder sequencer;
    DisplayOn(program, nullptr, nullptr, &sequencer);
    EXPECT_EQ(sequencer.keyMode, (std::map<int, bool>{{0, false}, {1, true}, {2, true}, {3, false}}));
}

// An open section pop-up is sent the same controls, envelopes and labels as the main panel.
TEST_F(ProgramDisplayRules, OpenPopupShowsTheNewProgramWhole) {
    InstrumentModel::Current = InstrumentModel::ModelKeyboard;
    SoundRecorder main;
    SoundRecorder popup;
    DisplayOn(Numbered(), &main, &popup, nullptr);
    EXPECT_EQ(popup.controls, main.controls);
    EXPECT_EQ(popup.envelopes, main.envelopes);
    EXPECT_EQ(popup.labels, main.labels);
}

// Control 40 throws inside Display, which skips DisplayOn's own CloseAll, so the test closes the
// panels here. In both the full display and the pop-up fill, the guard must be given back after
// the throw.
TEST_F(ProgramDisplayRules, GuardIsGivenBackWhenADisplayFails) {
    InstrumentModel::Current = InstrumentModel::ModelDesktop;
    SoundRecorder broken;
    broken.throwAt = 40;
    EXPECT_THROW(DisplayOn(Numbered(), &broken, nullptr, nullptr), std::runtime_error);
    ParameterRouting::Panels::CloseAll();
    EXPECT_FALSE(Session::SendSuppressed);
    EXPECT_THROW(ProgramDisplay::Display_SectionPopup(Numbered(), broken), std::runtime_error);
    EXPECT_FALSE(Session::SendSuppressed);
}

// Model 0 shows nothing. A default program has no data block and shows nothing either, neither on
// the panel nor in a pop-up fill.
TEST_F(ProgramDisplayRules, NothingShownForAnUnknownModelOrAProgramWithoutItsBlock) {
    SoundRecorder sound;
    InstrumentModel::Current = 0;
    DisplayOn(Numbered(), &sound, nullptr, nullptr);
    EXPECT_TRUE(sound.labels.empty());
    InstrumentModel::Current = InstrumentModel::ModelDesktop;
    DisplayOn(Zuziv_program{}, &sound, nullptr, nullptr);
    ProgramDisplay::Display_SectionPopup(Zuziv_program{}, sound);
    EXPECT_TRUE(sound.labels.empty());
    EXPECT_TRUE(sound.controls.empty());
}
}
