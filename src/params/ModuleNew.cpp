/*
 * Holds the parameter module's shared state and the outlets that Connect wires in. View and
 * Chooser substitute do-nothing objects for missing outlets, so callers never check for null.
 * Sends go through the current model's routing, with switch linking or without. Received NRPNs are
 * split between the global settings and the routing's Receive. Reset clears state and outlets
 * together.
 */
#include "params/ModuleNew.h"

#include <string>

#include "core/Declarations.h"
#include "params/MapModule.h"
#include "params/RoutingSteps.h"

namespace ModuleNew {
int ZUZIV_MODEL = 0;
int MenuFlag = 0;
bool SYNCosc = false;
bool SYNCenv = false;
int Win_FlashEA = 0;
int Win_FlashSQ = 0;

namespace {
// Used when no view is connected: its getters return false, zeros or an empty place.
class NoView final : public ParamView {
public:
    void Par_SetValue(Panel, int, int) override {}
    void Env_SetValue(Panel, int, int, int) override {}
    void SeqKnob_SetValue(Panel, int, int) override {}
    void Seq_SetValue(Panel, int, int) override {}
    bool KeyMode(Panel, int) const override { return false; }
    void SetKeyMode(Panel, int, bool) override {}
    std::array<int, 16> TrackValues(Panel, int) const override { return {}; }
    void SetTrackValues(Panel, int, const std::array<int, 16>&) override {}
    void RefreshSeq(Panel, int) override {}
    void ShowStatus(const std::string&) override {}
    ControlPlace MainControlPlace(int) const override { return {}; }
};

// Every menu reports -1, and the key picker shows nothing.
class NoChooser final : public ValueChooser {
public:
    int DestinationMenu() override { return -1; }
    int AssignMenu() override { return -1; }
    int ClockMenu() override { return -1; }
    int ParameterMenus(int, int) override { return -1; }
    void ShowKeyPicker(int, int, int) override {}
};

NoView noView;
NoChooser noChooser;
Outlets outlets;
}

void Connect(const Outlets& connected) { outlets = connected; }

ParamView& View() { return outlets.view ? *outlets.view : noView; }
ValueChooser& Chooser() { return outlets.chooser ? *outlets.chooser : noChooser; }

void Transmit(int nrpn, int value) {
    if (!Declarations::GONOT && outlets.wire) outlets.wire->Send_NRPN(nrpn, value);
}

void SendParamChange(int kind, int index, int valueDescription, int nrpn, int value) {
    // Edits are dropped while ZUZIV_MODEL names no model.
    if (const ModelRouting* routing = RoutingFor(ZUZIV_MODEL)) {
        Route(*routing, kind, index, valueDescription, nrpn, value, Linking::BySwitches);
    }
}

void SendParamChangeUnlinked(int index, int valueDescription, int nrpn, int value) {
    if (const ModelRouting* routing = RoutingFor(ZUZIV_MODEL)) {
        Route(*routing, KindValue, index, valueDescription, nrpn, value, Linking::Off);
    }
}

// These skip ZUZIV_MODEL and use the named model's table directly.
void GetParamChangeDK(int index, int value) { Receive(DesktopRouting, index, value); }
void GetParamChangeKB(int index, int value) { Receive(KeyboardRouting, index, value); }

void ReceiveNRPN(int number, int value) {
    if (const ModelRouting* routing = RoutingFor(ZUZIV_MODEL)) {
        // Example on the Desktop: 400 goes to the global settings, 19 is looked up in PAMP, and
        // 500 is used unchanged as index 500.
        if (number >= GlobalFirst && number <= routing->globalLast) {
            Declarations::ScopedGonot guard;
            if (outlets.globals) outlets.globals->MAIN_ParameterMap(number, value);
        } else {
            int index = number;
            if (number >= 0 && number <= MapModule::LookedUpLast) {
                index = MapModule::PAMP[static_cast<std::size_t>(number)];
            }
            if (index != MapModule::NoParameter) Receive(*routing, index, value);
        }
    }
    // Shown for every number, even when no model is set or the number maps to no parameter.
    View().ShowStatus("Rec. NRPN Index: " + std::to_string(number) + " Val: " + std::to_string(value));
}

void SendChangeMessage(int, int, int, int) {}

void Reset() {
    ZUZIV_MODEL = 0;
    MenuFlag = 0;
    SYNCosc = false;
    SYNCenv = false;
    Win_FlashEA = 0;
    Win_FlashSQ = 0;
    // Emptied outlets send View and Chooser back to the do-nothing objects and stop Transmit.
    outlets = {};
}
}
