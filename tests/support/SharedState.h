#pragma once
// Puts every module's shared state back to its start value between tests, and
// every outlet back to its do-nothing default.
#include <gtest/gtest.h>

#include "banks/QSnapShots.h"
#include "core/Categories.h"
#include "core/DataFolderFiles.h"
#include "core/Declaration_Module.h"
#include "core/Declarations.h"
#include "core/Outlet.h"
#include "core/Program_Module.h"
#include "core/Random.h"
#include "core/VEV_Format.h"
#include "editor/CaptionMenus.h"
#include "files/Files_Module.h"
#include "files/MainSettings.h"
#include "files/Pref_Module.h"
#include "files/VEV_FileL_Module.h"
#include "generators/MorpherModule.h"
#include "globals/PGlobals_Module.h"
#include "keyboards/KeyNotes.h"
#include "keyboards/Key_Piano_Module.h"
#include "library/BankManager.h"
#include "library/ProgramLibrary.h"
#include "midi/BadMidi.h"
#include "midi/Channel.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "model/Model.h"
#include "params/MapModule.h"
#include "phantom/Phantom_Module.h"
#include "params/ModuleNew.h"
#include "sequencer/SeqTemplate.h"
#include "sequencer/Seq_Module.h"
#include "shell/Menus.h"

inline void ResetSharedState() {
    Outlets::ClearAll();
    Declaration_Module::Reset();
    Declarations::Reset();
    DataFolderFiles::Reset();
    Program_Module::Reset();
    VEV_Format::Reset();
    PROG_Lib_Module::Reset();
    ModuleNew::ResetModel();
    ModuleNew::Reset();
    CaptionModule::Reset();
    MapModule::Reset();
    MIDI_Module::Reset();
    BadMidi::Reset();
    Key_Piano_Module::ResetChannel();
    Key_Piano_Module::Reset();
    Files_Module::Reset();
    VEV_FileL_Module::Reset();
    ZZZZZ::ResetIni();
    Pref_Module::Reset();
    MIDI_OSX_Module::Reset();
    PGlobals_Module::Reset();
    Random::Reset();
    MorpherModule::Reset();
    Seq_Module::Reset();
    Seq_Module::ResetTemplates();
    Key_Piano_Module::ResetKeyNotes();
    PROG_Lib_Module::ResetLibrary();
    BankManager::Reset();
    Phantom_Module::Reset();
    QSnapShots::Reset();
    Menus::Destroy();
}

class SharedStateTest : public ::testing::Test {
protected:
    void SetUp() override { ResetSharedState(); }
    void TearDown() override { ResetSharedState(); }
};
