#pragma once
// Connects the painted controls of the editor's panels to the parameter
// routing, and their command codes (link switches, toolbar) to the window
// that dispatches them.
#include <functional>

#include "controls/ControlListener.h"

class RoutingListener : public ControlListener {
public:
    using CommandHandler = std::function<void(int index, int code, int x, int value)>;

    void SetCommandHandler(CommandHandler handler) { commands_ = std::move(handler); }

    void SendParamChange(int kind, int index, int param, int nrpn, int value, bool flag) override;
    void SendChangeMessage(int index, int kind, int x, int y) override;
    void SendCommandMessage(int index, int code, int x, int value) override;

    // The text every panel control shows, with the input preferences given.
    ControlServices Services(PrefsSource prefs);

private:
    CommandHandler commands_;
};
