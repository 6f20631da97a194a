/*
 * A picker shown for a target number takes the next piano key as a value. Targets below 120 are
 * sound parameters and get the key as is, once all 16 channels are silenced. Targets from 120 to
 * 183 are sequencer steps and get twice the key, with no silence. Values reach RecordingPanels
 * through the picker outlets, KeyOFF reports when the picker should close, and WidthFor gives the
 * strip's width for a target.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../midi/MidiTestSupport.h"
#include "keyboards/KeyNotes.h"
#include "keyboards/KeyPicker.h"

using namespace KeyPicker;

namespace {
// Where picked keys land, in order, with what had gone out to the instrument by then.
class RecordingPanels : public SoundPanel, public StepPanel {
public:
    // Holds the port so each call records how many messages had gone out before it, which shows
    // whether the silence came first.
    explicit RecordingPanels(const RecordingPort& port) : port_(port) {}
    void Par_SetValue(int index, int value) override { record("sound", index, value); }
    void Seq_SetValue(int step, int value) override { record("step", step, value); }

    struct Call {
        std::string panel;
        int target;
        int value;
        std::size_t sentBefore;
        friend bool operator==(const Call&, const Call&) = default;
    };
    std::vector<Call> calls;

private:
    void record(const char* panel, int target, int value) {
        calls.push_back({panel, target, value, port_.ToInstrument().size()});
    }
    const RecordingPort& port_;
};

class Picking : public MidiTest {
protected:
    void SetUp() override {
        MidiTest::SetUp();
        Outlets::PickerSound.Set(&panels);
        Outlets::PickerSteps.Set(&panels);
    }
    RecordingPanels panels{port};
};

// Controller 0x7B with value 0 on each of the 16 channels.
std::vector<Bytes> AllNotesOff() {
    std::vector<Bytes> silence;
    for (std::uint8_t c = 0; c < 16; ++c) silence.push_back({static_cast<std::uint8_t>(0xB0 + c), 0x7B, 0x00});
    return silence;
}
}

// sentBefore 16 shows that all 16 silence messages went out before the panel got 64.
TEST_F(Picking, ASoundParameterTakesTheKeyAfterTheInstrumentIsSilenced) {
    Picker picker;
    picker.ShowMe(92);
    picker.KeyON(64);
    ASSERT_EQ(panels.calls.size(), 1u);
    EXPECT_EQ(panels.calls[0], (RecordingPanels::Call{"sound", 92, 64, 16}));
    EXPECT_EQ(port.ToInstrument(), AllNotesOff());
    EXPECT_EQ(port.ToVirtualSource(), AllNotesOff());
}

// The step index is the target minus 120 (157 gives 37), and the value is twice the key (60 gives
// 120). Keys giving 126 or more, and targets past 183, deliver nothing.
TEST_F(Picking, AStepTakesTwiceTheKeyUpTo125WithoutSilence) {
    struct Case {
        int target;
        int key;
        std::vector<RecordingPanels::Call> calls;
    };
    const std::vector<Case> cases = {
        {157, 60, {{"step", 37, 120, 0}}},  // third track, step 5: C5
        {120, 0, {{"step", 0, 0, 0}}},
        {183, 62, {{"step", 63, 124, 0}}},  // the last key the cut strip shows
        {183, 63, {}},                      // 126 is beyond the steps' range
        {140, 127, {}},
        {184, 10, {}},                      // past the last step
    };
    for (const Case& c : cases) {
        panels.calls.clear();
        Picker picker;
        picker.ShowMe(c.target);
        picker.KeyON(c.key);
        EXPECT_EQ(panels.calls, c.calls) << c.target << " key " << c.key;
    }
    EXPECT_TRUE(port.sent.empty());
}

// KeyOFF returns true only when the released key equals the one released before it. A new picker
// starts with 0 as the last release, so releasing 0 first closes it.
TEST_F(Picking, OnlyTheSameKeyReleasedTwiceInARowCloses) {
    struct Case {
        const char* name;
        std::vector<int> releases;
        std::vector<bool> closes;
    };
    const std::vector<Case> cases = {
        {"key 0 first: a new picker counts it released", {0}, {true}},
        {"another key first", {5, 0}, {false, false}},
        {"64 twice", {64, 64}, {false, true}},
        {"64 65 64", {64, 65, 64}, {false, false, false}},
        {"64 65 65", {64, 65, 65}, {false, false, true}},
    };
    for (const Case& c : cases) {
        Picker picker;
        picker.ShowMe(92);
        std::vector<bool> closes;
        for (const int key : c.releases) closes.push_back(picker.KeyOFF(key));
        EXPECT_EQ(closes, c.closes) << c.name;
    }
}

// Sound parameter targets up to 119 get 676, and step targets from 120 to 183 get 332.
TEST(KeyPickerWidth, TheWholeStripForASoundParameterAndKeysUpToD5ForAStep) {
    EXPECT_EQ(WidthFor(0), 676);
    EXPECT_EQ(WidthFor(119), 676);
    EXPECT_EQ(WidthFor(120), 332);
    EXPECT_EQ(WidthFor(183), 332);
}
