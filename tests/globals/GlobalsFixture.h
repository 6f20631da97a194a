#pragma once
// The MIDI layer on a recording port, the global values back at their start,
// and a settings window that writes down what it is shown.
#include <string>
#include <vector>

#include "../midi/MidiTestSupport.h"
#include "core/Session.h"
#include "core/SharedState.h"
#include "globals/GlobalSettings.h"
#include "params/ParameterRouting.h"

class RecordingView : public GlobalSettings::GlobalsView {
public:
    void ShowSlider(int index, int value, const std::string& text) override {
        shown.push_back("slider " + std::to_string(index) + " " + std::to_string(value) + " " + text);
    }
    void ShowItem(int index, int item) override {
        shown.push_back("item " + std::to_string(index) + " " + std::to_string(item));
    }
    void ShowTick(int index, bool ticked) override {
        shown.push_back("tick " + std::to_string(index) + (ticked ? " on" : " off"));
    }
    void ShowSetupChannel(int item) override { shown.push_back("setup " + std::to_string(item)); }
    std::vector<std::string> shown;
};

class GlobalsTest : public MidiTest {
protected:
    void SetUp() override {
        MidiTest::SetUp();
        GlobalSettings::Reset();
        Outlets::GlobalsWindow.Set(&view);
    }
    void TearDown() override {
        GlobalSettings::Reset();
        MidiTest::TearDown();
    }
    static void OpenWindow() { SharedState::MainWindowOpen = 1; }
    static void Model(int model) { InstrumentModel::Current = model; }

    RecordingView view;
};

// Bytes on the wire to the instrument, one message each.
using Wire = std::vector<Bytes>;
