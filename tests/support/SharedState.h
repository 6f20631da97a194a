#pragma once
// Puts every module's shared state back to its start value between tests.
#include <gtest/gtest.h>

#include "core/Declaration_Module.h"
#include "core/Declarations.h"
#include "core/Program_Module.h"
#include "core/VEV_Format.h"
#include "core/ZZZZZ.h"
#include "editor/CaptionMenus.h"
#include "library/PROG_Lib_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/VEV_MIDI_Module.h"
#include "params/MapModule.h"
#include "params/ModuleNew.h"

inline void ResetSharedState() {
    Declaration_Module::Reset();
    Declarations::Reset();
    Program_Module::Reset();
    VEV_Format::Reset();
    PROG_Lib_Module::Reset();
    ModuleNew::Reset();
    CaptionModule::Reset();
    MapModule::Reset();
    Zuziv_program::SetDisplayRoutine({});
    ZZZZZ::SetSendHooks({});
    MIDI_Module::Reset();
    MIDI_OSX_Module::Reset();
    VEV_MIDI_Module::SetTargets(nullptr);
}

class SharedStateTest : public ::testing::Test {
protected:
    void SetUp() override { ResetSharedState(); }
    void TearDown() override { ResetSharedState(); }
};
