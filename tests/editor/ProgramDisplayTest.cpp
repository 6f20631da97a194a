#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Program_Module.h"
#include "editor/ProgramDisplay.h"
#include "core/Categories.h"
#include "support/SharedState.h"

namespace {
using ModuleNew::Panel;
using ModuleNew::PanelView;

// Records what a panel is shown, and whether the re-entry guard was held.
struct SoundRecorder : PanelView {
    std::vector<std::string> labels;
    std::map<int, int> controls;
    std::map<int, std::array<int, 4>> envelopes;
    bool unguarded = false;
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
    void Check() { unguarded = unguarded || !Declarations::GONOT; }
};

struct SequencerRecorder : PanelView {
    std::map<int, int> knobs;
    std::map<int, bool> keyMode;
    std::vector<int> steps;
    void SeqKnob_SetValue(int knob, int value) override { knobs[knob] = value; }
    void SetKeyMode(int track, bool on) override { keyMode[track] = on; }
    void Seq_SetValue(int step, int value) override {
        EXPECT_EQ(step, static_cast<int>(steps.size()));
        steps.push_back(value);
    }
};

// The program displayed while these panels are open (null: that role is closed).
void DisplayOn(const Zuziv_program& program, PanelView* sound, PanelView* popup, PanelView* sequencer) {
    const std::pair<Panel, PanelView*> roles[] = {
        {Panel::Sound, sound}, {Panel::SoundPopup, popup}, {Panel::Sequencer, sequencer}};
    for (const auto& [role, panel] : roles)
        if (panel) ModuleNew::Panels::Open(role, *panel);
    ProgramDisplay::Display(program);
    ModuleNew::Panels::CloseAll();
}

// Every byte its own value where it fits, so a shown value names its byte.
Zuziv_program Numbered() {
    std::vector<std::uint8_t> block(256);
    for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<std::uint8_t>(i);
    Zuziv_program program;
    program.SetData(block);
    program.SetName("Glass Pad  ");
    program.SetCat(5);
    return program;
}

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
    ModuleNew::ZUZIV_MODEL = m.model;
    PROG_Lib_Module::CatLabel[5] = "05 Pad";
    Program_Module::Cur_SBn = 1;
    Program_Module::Cur_SPr = 63;
    Zuziv_program program = Numbered();
    const Zuziv_program before = program;
    SoundRecorder sound;
    SequencerRecorder sequencer;

    DisplayOn(program, &sound, nullptr, &sequencer);

    EXPECT_EQ(sound.labels, (std::vector<std::string>{"Glass Pad       ", "05 Pad", "B:064"}));
    ASSERT_EQ(static_cast<int>(sound.controls.size()), m.lastControl + 1);
    for (const auto& [control, value] : sound.controls) EXPECT_EQ(value, control);
    EXPECT_EQ(sound.envelopes[0], (std::array<int, 4>{28, 29, 30, 31}));
    EXPECT_EQ(sound.envelopes[1], (std::array<int, 4>{36, 37, 38, 39}));
    EXPECT_EQ(sound.envelopes[2], m.envelope3);
    EXPECT_EQ(sequencer.knobs[4], m.knobs[0]);
    EXPECT_EQ(sequencer.knobs[5], m.knobs[1]);
    EXPECT_EQ(sequencer.knobs[6], m.knobs[2]);
    EXPECT_EQ(sequencer.knobs[7], m.knobs[3]);
    for (int t = 0; t < 4; ++t) EXPECT_EQ(sequencer.knobs[t], m.firstDestination + t);
    ASSERT_EQ(sequencer.steps.size(), 64u);
    EXPECT_EQ(sequencer.steps.front(), 120);
    EXPECT_EQ(sequencer.steps.back(), 183);
    EXPECT_FALSE(sound.unguarded);
    EXPECT_FALSE(Declarations::GONOT);
    EXPECT_EQ(program, before);
}

TEST_P(ProgramDisplayTest, PopupFillReachesTheHiddenSlotsAndSequencerFillMatches) {
    const ModelBytes& m = GetParam();
    ModuleNew::ZUZIV_MODEL = m.model;
    const Zuziv_program program = Numbered();
    SoundRecorder popup;
    ProgramDisplay::Display_FlashEA(program, popup);
    EXPECT_EQ(popup.controls.size(), 111u);
    EXPECT_EQ(popup.envelopes[2], m.envelope3);
    EXPECT_EQ(popup.labels[2], "A:001");

    SequencerRecorder direct;
    SequencerRecorder fill;
    DisplayOn(program, nullptr, nullptr, &direct);
    ProgramDisplay::Display_FlashSQ(program, fill);
    EXPECT_EQ(fill.knobs, direct.knobs);
    EXPECT_EQ(fill.steps, direct.steps);
    EXPECT_FALSE(Declarations::GONOT);
}

INSTANTIATE_TEST_SUITE_P(
    Models, ProgramDisplayTest,
    ::testing::Values(ModelBytes{ModuleNew::ModelDesktop, 108, {65, 66, 67, 68}, {95, 96, 99, 100}, 101},
                      ModelBytes{ModuleNew::ModelKeyboard, 110, {66, 67, 68, 69}, {101, 102, 105, 106}, 107}));

class ProgramDisplayRules : public SharedStateTest {};

TEST_F(ProgramDisplayRules, NumberLabelIsBankLetterAndThreeDigits) {
    EXPECT_EQ(ProgramDisplay::NumberLabel(0, 0), "A:001");
    EXPECT_EQ(ProgramDisplay::NumberLabel(1, 63), "B:064");
    EXPECT_EQ(ProgramDisplay::NumberLabel(2, 127), "C:128");
}

TEST_F(ProgramDisplayRules, KeyModeOnlyForTheOscillatorPitchDestinations) {
    ModuleNew::ZUZIV_MODEL = ModuleNew::ModelDesktop;
    Zuziv_program program = Numbered();
    const std::array<std::uint8_t, 4> destinations{0, 1, 3, 4};
    for (std::size_t t = 0; t < 4; ++t) program.SetByte(101 + t, destinations[t]);
    SequencerRecorder sequencer;
    DisplayOn(program, nullptr, nullptr, &sequencer);
    EXPECT_EQ(sequencer.keyMode, (std::map<int, bool>{{0, false}, {1, true}, {2, true}, {3, false}}));
}

TEST_F(ProgramDisplayRules, OpenPopupShowsTheNewProgramWhole) {
    ModuleNew::ZUZIV_MODEL = ModuleNew::ModelKeyboard;
    SoundRecorder main;
    SoundRecorder popup;
    DisplayOn(Numbered(), &main, &popup, nullptr);
    EXPECT_EQ(popup.controls, main.controls);
    EXPECT_EQ(popup.envelopes, main.envelopes);
    EXPECT_EQ(popup.labels, main.labels);
}

TEST_F(ProgramDisplayRules, GuardIsGivenBackWhenADisplayFails) {
    ModuleNew::ZUZIV_MODEL = ModuleNew::ModelDesktop;
    SoundRecorder broken;
    broken.throwAt = 40;
    EXPECT_THROW(DisplayOn(Numbered(), &broken, nullptr, nullptr), std::runtime_error);
    ModuleNew::Panels::CloseAll();
    EXPECT_FALSE(Declarations::GONOT);
    EXPECT_THROW(ProgramDisplay::Display_FlashEA(Numbered(), broken), std::runtime_error);
    EXPECT_FALSE(Declarations::GONOT);
}

TEST_F(ProgramDisplayRules, NothingShownForAnUnknownModelOrAProgramWithoutItsBlock) {
    SoundRecorder sound;
    ModuleNew::ZUZIV_MODEL = 0;
    DisplayOn(Numbered(), &sound, nullptr, nullptr);
    EXPECT_TRUE(sound.labels.empty());
    ModuleNew::ZUZIV_MODEL = ModuleNew::ModelDesktop;
    DisplayOn(Zuziv_program{}, &sound, nullptr, nullptr);
    ProgramDisplay::Display_FlashEA(Zuziv_program{}, sound);
    EXPECT_TRUE(sound.labels.empty());
    EXPECT_TRUE(sound.controls.empty());
}
}
