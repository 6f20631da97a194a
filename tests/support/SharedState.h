#pragma once
// Puts every module's shared state back to its start value between tests.
#include <gtest/gtest.h>

#include "controls/Key_Piano_Module.h"
#include "core/Declaration_Module.h"
#include "core/CoreLinks.h"
#include "core/Declarations.h"
#include "core/Program_Module.h"
#include "core/VEV_Format.h"
#include "core/ZZZZZ.h"
#include "editor/CaptionMenus.h"
#include "files/Files_Module.h"
#include "files/MainSettings.h"
#include "files/Pref_Module.h"
#include "files/VEV_FileL_Module.h"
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
    MIDI_Module::Reset();
    Key_Piano_Module::Reset();
    Files_Module::Reset();
    VEV_FileL_Module::Reset();
    ZZZZZ::ResetIni();
    Pref_Module::Reset();
    Zuziv_program::SetDisplayRoutine({});
    ZZZZZ::SetSendHooks({});
    MIDI_OSX_Module::Reset();
    VEV_MIDI_Module::SetTargets(nullptr);
    Program_Module::SetLinks({});
}

class SharedStateTest : public ::testing::Test {
protected:
    void SetUp() override { ResetSharedState(); }
    void TearDown() override { ResetSharedState(); }
};
