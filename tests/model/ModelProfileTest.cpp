/*
 * Tests the lookup from model codes to ModelProfile. For must return a profile for the Desktop and
 * Keyboard codes and null for other codes. Each profile must point to its model's own catalogue
 * and routing and name its own compiled resources. Current must follow InstrumentModel::Current.
 */
#include <gtest/gtest.h>

#include "core/Resources.h"
#include "model/InstrumentModel.h"
#include "model/ModelProfile.h"

TEST(ModelProfile, OneProfilePerModelCode) {
    const struct {
        int code;
        const char* name;
        const ParameterCatalogue::Catalogue* catalogue;
        const InstrumentModel::ModelRouting* routing;
        const char* lastSection;
        bool versionLowDigitFirst;
        bool setupDriverTab;
        bool setupChannelMovesEditor;
    } cases[] = {
        {InstrumentModel::ModelDesktop, "Zuziv Desktop", &ParameterCatalogue::Desktop(), &InstrumentModel::DesktopRouting,
         "ASSIGN", true, true, false},
        {InstrumentModel::ModelKeyboard, "Zuziv Keyboard", &ParameterCatalogue::Keyboard(), &InstrumentModel::KeyboardRouting,
         "UNISON", false, false, true},
    };
    for (const auto& c : cases) {
        const ModelProfile* profile = ModelProfile::For(c.code);
        ASSERT_NE(profile, nullptr) << c.code;
        EXPECT_EQ(profile->code, c.code);
        EXPECT_EQ(profile->name, c.name);
        // The catalogue and routing are compared by address, so each profile must refer to the
        // shared objects themselves, not to equal copies.
        EXPECT_EQ(&profile->catalogue, c.catalogue);
        EXPECT_EQ(&profile->routing, c.routing);
        EXPECT_EQ(profile->routing.model, c.code);
        EXPECT_EQ(profile->lastSectionTitle, c.lastSection);
        EXPECT_EQ(profile->versionLowDigitFirst, c.versionLowDigitFirst);
        EXPECT_EQ(profile->setupDriverTab, c.setupDriverTab);
        EXPECT_EQ(profile->setupChannelMovesEditor, c.setupChannelMovesEditor);
        // Its own resources are compiled in: the initial program and the factory banks.
        EXPECT_GT(Resources::Get(profile->initialProgram).size(), 297u) << profile->initialProgram;
        EXPECT_EQ(Resources::Get(profile->factoryBanks).size(), 98330u) << profile->factoryBanks;
    }
    // The two models' initial programs must be separate data, not a single resource they share.
    EXPECT_NE(Resources::Get(ModelProfile::For(0x25)->initialProgram).data(),
              Resources::Get(ModelProfile::For(0x27)->initialProgram).data());
}

TEST(ModelProfile, NoProfileForOtherCodes) {
    // Codes next to both model codes, -1, and 0x125 (whose low byte is 0x25) must all give null,
    // so the lookup uses the whole code.
    for (int code : {0, 0x24, 0x26, 0x28, -1, 0x125}) EXPECT_EQ(ModelProfile::For(code), nullptr) << code;
}

TEST(ModelProfile, CurrentFollowsTheModelInForce) {
    InstrumentModel::ResetModel();
    // After ResetModel no model is in force and Current gives null; the test resets again at its
    // end, so later tests start with no model.
    EXPECT_EQ(ModelProfile::Current(), nullptr);
    InstrumentModel::Current = InstrumentModel::ModelKeyboard;
    EXPECT_EQ(ModelProfile::Current(), ModelProfile::For(InstrumentModel::ModelKeyboard));
    InstrumentModel::ResetModel();
}
