/*
 * Forwards the control listener's parameter and change messages to ParameterRouting's free
 * functions. Command messages go to a handler set later, and they are dropped while no handler is
 * set.
 */
#include "editor/RoutingListener.h"

#include "editor/ValueCaptions.h"
#include "params/ParameterRouting.h"

void RoutingListener::SendParamChange(int kind, int index, int param, int nrpn, int value, bool) {
    // The trailing flag is ignored.
    ParameterRouting::SendParamChange(kind, index, param, nrpn, value);
}

void RoutingListener::SendChangeMessage(int index, int kind, int x, int y) {
    ParameterRouting::SendChangeMessage(index, kind, x, y);
}

void RoutingListener::SendCommandMessage(int index, int code, int x, int value) {
    if (commands_) commands_(index, code, x, value);
}

ControlServices RoutingListener::Services(PrefsSource prefs) {
    ControlServices services;
    services.listener = this;
    services.caption = [](int param, int value) { return ValueCaptions::SndValDes(param, value); };
    services.prefs = std::move(prefs);
    return services;
}
