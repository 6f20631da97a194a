#pragma once
// Where the System Exclusive dispatcher hands received program and
// edit-buffer dumps: the dump intake of Program_Module.
#include "midi/VEV_MIDI_Module.h"

class DumpIntake : public VEV_MIDI_Module::SysexTargets {
public:
    void Sound_DumpDK(const VEV_MIDI_Module::Bytes& message) override;
    void Sound_DumpKB(const VEV_MIDI_Module::Bytes& message) override;
};
