#pragma once
// A recording stand-in for the panels, menus, wire and global settings, and a
// fixture that routes changes into it for one model.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/Session.h"
#include "core/SharedState.h"
#include "core/StatusView.h"
#include "model/ModelProfile.h"
#include "params/NrpnMap.h"
#include "params/ParameterRouting.h"
#include "support/SharedState.h"

namespace routing_test {

using ParameterRouting::Panel;

// Writes every call, the wire included, into one journal so that tests can
// check the order of displays and NRPNs together. It stands for all four
// panels; the main ones are open, the pop-ups open with OpenPopups.
class Recorder final : public ParameterRouting::ValueChooser,
                       public ParameterRouting::NrpnSink,
                       public ParameterRouting::GlobalParameterSink,
                       public StatusView {
public:
    std::vector<std::string> journal;
    std::vector<std::pair<int, int>> wire;
    std::vector<std::string> status;
    std::array<std::array<bool, 4>, 2> keyMode{};
    std::array<std::array<std::array<int, 16>, 4>, 2> tracks{};
    // What every menu answers; negative dismisses it.
    int menuAnswer = -1;
    ParameterRouting::ControlPlace place;
    mutable int placeAsked = -1;

    // Wires this recorder as every outlet of the routing and opens the main panels.
    void Wire() {
        Outlets::ValueMenus.Set(this);
        Outlets::Wire.Set(this);
        Outlets::GlobalParameters.Set(this);
        Outlets::Status.Set(this);
        ParameterRouting::Panels::Open(Panel::Sound, sound_);
        ParameterRouting::Panels::Open(Panel::Sequencer, sequencer_);
    }
    // The section pop-up and the sequencer pop-up now follow the routing.
    void OpenPopups(bool sound, bool sequencer) {
        if (sound) ParameterRouting::Panels::Open(Panel::SoundPopup, soundPopup_);
        if (sequencer) ParameterRouting::Panels::Open(Panel::SequencerPopup, sequencerPopup_);
    }

    int DestinationMenu() override {
        return Menu("Menu destination " + std::to_string(ParameterRouting::MenuFlag));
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
            (Session::SendSuppressed ? " guarded" : " unguarded"));
    }
    void Show(const std::string& text) override { status.push_back(text); }

private:
    // One of the four panels: "main" for the main window's, "pop" for a pop-up's.
    class View final : public ParameterRouting::PanelView {
    public:
        View(Recorder& owner, bool popup) : owner_(owner), popup_(popup), name_(popup ? "pop" : "main") {}
        void Par_SetValue(int control, int value) override {
            owner_.Log("EA " + name_ + " " + std::to_string(control) + "=" + std::to_string(value));
        }
        void Env_SetValue(int graph, int stage, int value) override {
            owner_.Log("Env" + std::to_string(graph) + " " + name_ + " stage " + std::to_string(stage) + "=" +
                       std::to_string(value));
        }
        void SeqKnob_SetValue(int knob, int value) override {
            owner_.Log("Knob " + name_ + " " + std::to_string(knob) + "=" + std::to_string(value));
        }
        void Seq_SetValue(int step, int value) override {
            owner_.Log("Step " + name_ + " " + std::to_string(step) + "=" + std::to_string(value));
        }
        bool KeyMode(int track) const override { return owner_.keyMode[Slot()][Track(track)]; }
        void SetKeyMode(int track, bool on) override {
            owner_.keyMode[Slot()][Track(track)] = on;
            owner_.Log("KeyMode " + name_ + " " + std::to_string(track) + (on ? " on" : " off"));
        }
        std::array<int, 16> TrackValues(int track) const override { return owner_.tracks[Slot()][Track(track)]; }
        void SetTrackValues(int track, const std::array<int, 16>& values) override {
            owner_.tracks[Slot()][Track(track)] = values;
            owner_.Log("Track " + name_ + " " + std::to_string(track) + " redrawn");
        }
        void RefreshSeq(int track) override { owner_.Log("Refresh " + name_ + " " + std::to_string(track)); }
        ParameterRouting::ControlPlace Place(int control) const override {
            owner_.placeAsked = control;
            return owner_.place;
        }

    private:
        std::size_t Slot() const { return popup_ ? 1 : 0; }
        static std::size_t Track(int track) { return static_cast<std::size_t>(track); }
        Recorder& owner_;
        bool popup_;
        std::string name_;
    };

    void Log(std::string line) { journal.push_back(std::move(line)); }
    int Menu(std::string line) {
        Log(std::move(line));
        return menuAnswer;
    }

    View sound_{*this, false};
    View soundPopup_{*this, true};
    View sequencer_{*this, false};
    View sequencerPopup_{*this, true};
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
        SharedState::EditBuffer.SetData(block);
        recorder.Wire();
    }

    // The selected model with the tables start-up builds from its profile: the
    // NRPN map, and the labels and ranges that linked editing clamps to.
    void UseModel(int model) {
        InstrumentModel::Current = model;
        const ModelProfile& profile = *ModelProfile::For(model);
        NrpnMap::Load(profile);
        Session::LoadLabels();
        Session::PublishCatalogue(profile.catalogue);
    }

    static int Byte(int index) { return SharedState::EditBuffer.Byte(static_cast<std::size_t>(index)); }
    static void SetBytes(std::initializer_list<std::pair<int, int>> bytes) {
        for (auto [index, value] : bytes) {
            SharedState::EditBuffer.SetByte(static_cast<std::size_t>(index), static_cast<std::uint8_t>(value));
        }
    }
    // Indexes whose byte no longer holds the starting pattern.
    static std::vector<std::pair<int, int>> ChangedBytes() {
        std::vector<std::pair<int, int>> changed;
        const auto& data = SharedState::EditBuffer.Data();
        for (std::size_t i = 0; i < data.size(); ++i) {
            if (data[i] != Pattern(i)) changed.emplace_back(static_cast<int>(i), data[i]);
        }
        return changed;
    }
};

}
