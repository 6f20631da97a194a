#include "editor/RoutingListener.h"

#include "editor/CaptionModule.h"
#include "params/ModuleNew.h"

void RoutingListener::SendParamChange(int kind, int index, int param, int nrpn, int value, bool) {
    ModuleNew::SendParamChange(kind, index, param, nrpn, value);
}

void RoutingListener::SendChangeMessage(int index, int kind, int x, int y) {
    ModuleNew::SendChangeMessage(index, kind, x, y);
}

void RoutingListener::SendCommandMessage(int index, int code, int x, int value) {
    if (commands_) commands_(index, code, x, value);
}

ControlServices RoutingListener::Services(PrefsSource prefs) {
    ControlServices services;
    services.listener = this;
    services.caption = [](int param, int value) { return CaptionModule::SndValDes(param, value); };
    services.prefs = std::move(prefs);
    return services;
}
