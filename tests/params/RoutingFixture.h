#pragma once
// A recording stand-in for the panels, menus, wire and global settings, and a
// fixture that routes changes into it for one model.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/Declaration_Module.h"
#include "core/Declarations.h"
#include "params/MapModule.h"
#include "params/ModuleNew.h"
#include "support/SharedState.h"

namespace routing_test {

using ModuleNew::Panel;

inline std::string Name(Panel panel) { return panel == Panel::Main ? "main" : "pop"; }

// Writes every call, the wire included, into one journal so that tests can
// check the order of displays and NRPNs together.
class Recorder final : public ModuleNew::ParamView,
                       public ModuleNew::ValueChooser,
                       public ModuleNew::NrpnSink,
                       public ModuleNew::GlobalParameterSink {
public:
    std::vector<std::string> journal;
    std::vector<std::pair<int, int>> wire;
    std::vector<std::string> status;
    std::array<std::array<bool, 4>, 2> keyMode{};
    std::array<std::array<std::array<int, 16>, 4>, 2> tracks{};
    // What every menu answers; negative dismisses it.
    int menuAnswer = -1;
    ModuleNew::ControlPlace place;

    void Par_SetValue(Panel panel, int control, int value) override {
        Log("EA " + Name(panel) + " " + std::to_string(control) + "=" + std::to_string(value));
    }
    void Env_SetValue(Panel panel, int graph, int stage, int value) override {
        Log("Env" + std::to_string(graph) + " " + Name(panel) + " stage " + std::to_string(stage) + "=" +
            std::to_string(value));
    }
    void SeqKnob_SetValue(Panel panel, int knob, int value) override {
        Log("Knob " + Name(panel) + " " + std::to_string(knob) + "=" + std::to_string(value));
    }
    void Seq_SetValue(Panel panel, int step, int value) override {
        Log("Step " + Name(panel) + " " + std::to_string(step) + "=" + std::to_string(value));
    }
    bool KeyMode(Panel panel, int track) const override { return keyMode[Slot(panel)][Slot(track)]; }
    void SetKeyMode(Panel panel, int track, bool on) override {
        keyMode[Slot(panel)][Slot(track)] = on;
        Log("KeyMode " + Name(panel) + " " + std::to_string(track) + (on ? " on" : " off"));
    }
    std::array<int, 16> TrackValues(Panel panel, int track) const override {
        return tracks[Slot(panel)][Slot(track)];
    }
    void SetTrackValues(Panel panel, int track, const std::array<int, 16>& values) override {
        tracks[Slot(panel)][Slot(track)] = values;
        Log("Track " + Name(panel) + " " + std::to_string(track) + " redrawn");
    }
    void RefreshSeq(Panel panel, int track) override {
        Log("Refresh " + Name(panel) + " " + std::to_string(track));
    }
    void ShowStatus(const std::string& text) override { status.push_back(text); }
    ModuleNew::ControlPlace MainControlPlace(int control) const override {
        placeAsked = control;
        return place;
    }

    int DestinationMenu() override {
        return Menu("Menu destination " + std::to_string(ModuleNew::MenuFlag));
    }
    int AssignMenu() override { return Menu("Menu assign"); }
    int ClockMenu() override { return Menu("Menu clock"); }
    int ParameterMenus(int valueDescription, int maximum) override {
        return Menu("Menu values " + std::to_string(valueDescription) + " to " + std::to_string(maximum));
    }
    void ShowKeyPicker(int left, int top, int target) override {
        Log("Picker " + std::to_string(left) + "," + std::to_string(top) + " for " + std::to_string(target));
    }

    void Send_NRPN(int parameter, int value) override {
        wire.emplace_back(parameter, value);
        Log("NRPN " + std::to_string(parameter) + "=" + std::to_string(value));
    }
    void MAIN_ParameterMap(int number, int value) override {
        Log("Global " + std::to_string(number) + "=" + std::to_string(value) +
            (Declarations::GONOT ? " guarded" : " unguarded"));
    }

    mutable int placeAsked = -1;

private:
    static std::size_t Slot(Panel panel) { return panel == Panel::Main ? 0 : 1; }
    static std::size_t Slot(int track) { return static_cast<std::size_t>(track); }
    void Log(std::string line) { journal.push_back(std::move(line)); }
    int Menu(std::string line) {
        Log(std::move(line));
        return menuAnswer;
    }
};

// The edit buffer starts as a known pattern, so that a test sees every byte
// that a change touched and every byte it left alone.
inline std::uint8_t Pattern(std::size_t index) { return static_cast<std::uint8_t>(7 + index % 3); }

class RoutingTest : public SharedStateTest {
protected:
    Recorder recorder;

    void SetUp() override {
        SharedStateTest::SetUp();
        std::vector<std::uint8_t> block(256);
        for (std::size_t i = 0; i < block.size(); ++i) block[i] = Pattern(i);
        Declaration_Module::EVL_EDIT.SetData(block);
        ModuleNew::Connect({&recorder, &recorder, &recorder, &recorder});
    }

    // The selected model, its NRPN map and the maxima its catalogue publishes
    // for the linked parameters.
    void UseModel(int model) {
        ModuleNew::ZUZIV_MODEL = model;
        if (model == ModuleNew::ModelDesktop) MapModule::ZuzPamDK();
        if (model == ModuleNew::ModelKeyboard) MapModule::ZuzPamKB();
        auto& maxima = Declaration_Module::sp_max;
        for (int i : {0, 6}) maxima[static_cast<std::size_t>(i)] = 120;
        for (int i : {1, 7}) maxima[static_cast<std::size_t>(i)] = 100;
        for (int i : {2, 8}) maxima[static_cast<std::size_t>(i)] = 103;
        for (int i : {3, 5, 9, 11}) maxima[static_cast<std::size_t>(i)] = 127;
        const int envelope3 = model == ModuleNew::ModelKeyboard ? 63 : 62;
        for (int s = 0; s < 7; ++s) {
            for (int first : {25, 33, envelope3}) maxima[static_cast<std::size_t>(first + s)] = 127;
        }
        maxima[25] = 254;
        maxima[static_cast<std::size_t>(envelope3)] = 254;
    }

    static int Byte(int index) { return Declaration_Module::EVL_EDIT.Byte(static_cast<std::size_t>(index)); }
    static void SetBytes(std::initializer_list<std::pair<int, int>> bytes) {
        for (auto [index, value] : bytes) {
            Declaration_Module::EVL_EDIT.SetByte(static_cast<std::size_t>(index), static_cast<std::uint8_t>(value));
        }
    }
    // Indexes whose byte no longer holds the starting pattern.
    static std::vector<std::pair<int, int>> ChangedBytes() {
        std::vector<std::pair<int, int>> changed;
        const auto& data = Declaration_Module::EVL_EDIT.Data();
        for (std::size_t i = 0; i < data.size(); ++i) {
            if (data[i] != Pattern(i)) changed.emplace_back(static_cast<int>(i), data[i]);
        }
        return changed;
    }
};

}
