#pragma once
// The routing's NRPNs go out through the MIDI layer, on the editor's channel.
#include "midi/MIDI_Module.h"
#include "params/ParamView.h"

class MidiWire : public ModuleNew::NrpnSink {
public:
    void Send_NRPN(int parameter, int value) override { MIDI_Module::Send_NRPN(parameter, value); }
};
