#pragma once
// What the parameter routing reaches outside the logic: the value menus and the
// key picker, the wire, and the instrument's global settings. The panels are
// reached through the open-panel registry (params/PanelView.h).
#include "core/Outlet.h"

namespace ParameterRouting {

// The modal value menus and the key picker. A menu returns the chosen value,
// or a negative number when it was dismissed; unwired, every menu is dismissed.
class ValueChooser {
public:
    virtual ~ValueChooser() = default;
    // The variant of the list is named by ParameterRouting::MenuFlag.
    virtual int DestinationMenu() { return -1; }
    virtual int AssignMenu() { return -1; }
    virtual int ClockMenu() { return -1; }
    // One item per value 0..maximum captioned by the value-description index.
    virtual int ParameterMenus(int /*valueDescription*/, int /*maximum*/) { return -1; }
    // Opens the key picker at a screen position for a parameter index or step
    // (120 and up) and returns at once; a chosen key arrives as a new change.
    virtual void ShowKeyPicker(int /*left*/, int /*top*/, int /*target*/) {}
};

// One NRPN parameter change to the instrument, on the editor's channel.
class NrpnSink {
public:
    virtual ~NrpnSink() = default;
    virtual void Send_NRPN(int /*parameter*/, int /*value*/) {}
};

// Received NRPN numbers of the instrument's global settings.
class GlobalParameterSink {
public:
    virtual ~GlobalParameterSink() = default;
    virtual void MAIN_ParameterMap(int /*number*/, int /*value*/) {}
};

}

namespace Outlets {
extern Outlet<ParameterRouting::ValueChooser> ValueMenus;
extern Outlet<ParameterRouting::NrpnSink> Wire;
extern Outlet<ParameterRouting::GlobalParameterSink> GlobalParameters;
}
