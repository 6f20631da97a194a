/*
 * Binds the routing's entry points to the model in force. Each one looks up ModelProfile::Current
 * and hands that model's routing table to Route or Receive, and does nothing while no model is
 * current. ReceiveNRPN splits received numbers between global settings and program parameters. The
 * Transmission argument decides whether a routed change reaches the wire while sending is
 * suppressed.
 */
#include "params/ParameterRouting.h"

#include <string>

#include "core/Session.h"
#include "core/StatusView.h"
#include "model/ModelProfile.h"
#include "params/NrpnMap.h"
#include "params/RoutingSteps.h"

namespace Outlets {
Outlet<ParameterRouting::ValueChooser> ValueMenus{"value menus"};
Outlet<ParameterRouting::NrpnSink> Wire{"NRPN wire"};
Outlet<ParameterRouting::GlobalParameterSink> GlobalParameters{"global parameters"};
}

namespace ParameterRouting {
int MenuFlag = 0;
bool SYNCosc = false;
bool SYNCenv = false;

void Transmit(int nrpn, int value, Transmission transmission) {
    // Always goes out in every case; UnlessGuarded is dropped while Session::SendSuppressed is
    // set.
    if (transmission == Transmission::Always || !Session::SendSuppressed) Outlets::Wire->Send_NRPN(nrpn, value);
}

void SendParamChange(int kind, int index, int valueDescription, int nrpn, int value) {
    if (const ModelProfile* model = ModelProfile::Current())
        Route(model->routing, kind, index, valueDescription, nrpn, value, Linking::BySwitches,
              Transmission::UnlessGuarded);
}

void SendParamChangeUnlinked(int index, int valueDescription, int nrpn, int value) {
    if (const ModelProfile* model = ModelProfile::Current())
        Route(model->routing, KindValue, index, valueDescription, nrpn, value, Linking::Off, Transmission::Always);
}

void GetParamChange(int index, int value) {
    if (const ModelProfile* model = ModelProfile::Current()) Receive(model->routing, index, value);
}

void ReceiveNRPN(int number, int value) {
    if (const ModelProfile* model = ModelProfile::Current()) {
        // Numbers from GlobalFirst up to the model's globalLast are global settings. They are
        // applied with a Session::SuppressSending guard in scope for the call.
        if (number >= InstrumentModel::GlobalFirst && number <= model->routing.globalLast) {
            Session::SuppressSending guard;
            Outlets::GlobalParameters->MAIN_ParameterMap(number, value);
        } else {
            int index = number;
            // Only numbers 0..LookedUpLast go through the table. For example, number 130 reaches
            // Receive as index 130, while a table entry of NoParameter drops the number.
            if (number >= 0 && number <= NrpnMap::LookedUpLast) {
                index = NrpnMap::ParameterOfNrpn[static_cast<std::size_t>(number)];
            }
            if (index != NrpnMap::NoParameter) Receive(model->routing, index, value);
        }
    }
    // Shown even when no model is current or the number was dropped.
    Outlets::Status->Show("Rec. NRPN Index: " + std::to_string(number) + " Val: " + std::to_string(value));
}

void SendChangeMessage(int, int, int, int) {}

void Reset() {
    // Clears the menu variant and both link switches, and unregisters every open panel.
    MenuFlag = 0;
    SYNCosc = false;
    SYNCenv = false;
    Panels::CloseAll();
}
}
