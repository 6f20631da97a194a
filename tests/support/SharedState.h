/*
 * Gives each test a fresh start by calling every module's reset in one fixed sequence, first
 * clearing the outlets and last destroying the shared menus. Tests that derive from
 * SharedStateTest run that sequence both before and after each test.
 */
#pragma once
// Puts every module's shared state back to its start value between tests, and
// every outlet back to its do-nothing default.
#include <gtest/gtest.h>

#include "banks/Snapshots.h"
#include "core/BankQueue.h"
#include "core/Categories.h"
#include "core/CurrentProgram.h"
#include "core/DataFolderFiles.h"
#include "core/Outlet.h"
#include "core/Random.h"
#include "core/Session.h"
#include "core/SharedState.h"
#include "editor/CaptionMenus.h"
#include "files/FileFormats.h"
#include "files/MainSettings.h"
#include "files/Preferences.h"
#include "files/UserFiles.h"
#include "generators/Morphing.h"
#include "globals/GlobalSettings.h"
#include "keyboards/KeyNotes.h"
#include "keyboards/NoteVelocity.h"
#include "library/BankManager.h"
#include "library/ProgramLibrary.h"
#include "midi/BadMidi.h"
#include "midi/Channel.h"
#include "midi/MidiMessages.h"
#include "midi/PortSetup.h"
#include "model/InstrumentModel.h"
#include "params/NrpnMap.h"
#include "params/ParameterRouting.h"
#include "phantom/OfflineBanks.h"
#include "sequencer/SequenceTemplates.h"
#include "sequencer/StepFunctions.h"
#include "shell/SharedMenus.h"

// A module with shared state that is not listed here keeps whatever the previous test left in it,
// so a new module's reset has to be added to this list.
inline void ResetSharedState() {
    Outlets::ClearAll();
    SharedState::Reset();
    Session::Reset();
    DataFolderFiles::Reset();
    CurrentProgram::Reset();
    BankQueue::Reset();
    ProgramLibrary::Reset();
    InstrumentModel::ResetModel();
    ParameterRouting::Reset();
    ValueCaptions::Reset();
    NrpnMap::Reset();
    MidiMessages::Reset();
    BadMidi::Reset();
    PlayedNotes::ResetChannel();
    PlayedNotes::Reset();
    UserFiles::Reset();
    FileFormats::Reset();
    MainSettings::ResetIni();
    Preferences::Reset();
    PortSetup::Reset();
    GlobalSettings::Reset();
    Random::Reset();
    Morphing::Reset();
    StepFunctions::Reset();
    SequenceTemplates::ResetTemplates();
    PlayedNotes::ResetKeyNotes();
    ProgramLibrary::ResetLibrary();
    BankManager::Reset();
    OfflineBanks::Reset();
    Snapshots::Reset();
    SharedMenus::Destroy();
}

class SharedStateTest : public ::testing::Test {
protected:
    // Resetting before the test as well covers state left behind by earlier tests that do not use
    // this fixture.
    void SetUp() override { ResetSharedState(); }
    // Resetting after the test means the next one starts from start values, whether or not it uses
    // this fixture.
    void TearDown() override { ResetSharedState(); }
};
