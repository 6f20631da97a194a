// Start-up and shut-down in a data folder of their own: the first start with
// the model question, a later start from what the first one saved, the bank
// data thresholds, and the files written at the end.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>

#include "keyboards/Key_Piano_Module.h"
#include "app/App.h"
#include "files/FileFakes.h"
#include "files/MainSettings.h"
#include "files/Pref_Module.h"
#include "files/VEV_FileL_Module.h"
#include "core/Categories.h"
#include "midi/MIDI_Module.h"
#include "params/MapModule.h"
#include "support/SharedState.h"

namespace {
namespace fs = std::filesystem;

class ScriptedModelQuestion : public App::ModelAsker {
public:
    int SelectModel() override {
        ++asked;
        // The settings file is not there before the answer.
        settingsExistedWhenAsked = fs::exists(Declarations::App_App_Path + "kestrune.ini");
        if (answers.empty()) {
            ADD_FAILURE() << "the model question was not expected";
            return ModuleNew::ModelDesktop;
        }
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<int> answers;
    int asked = 0;
    bool settingsExistedWhenAsked = false;
};

class StartUp : public SharedStateTest {
protected:
    void SetUp() override {
        SharedStateTest::SetUp();
        Outlets::Messages.Set(&notices);
    }
    // A later run of the application: nothing of this run's memory is left.
    void Restart() {
        ResetSharedState();
        Outlets::Messages.Set(&notices);
    }
    std::string Folder() const { return folder.Path().string() + "/"; }

    static Bytes Slot(int bank, int program) {
        return Declaration_Module::EVL_PROG[static_cast<std::size_t>(bank)][static_cast<std::size_t>(program)].Data();
    }
    static Bytes FactorySlot(int model, int bank, int program) {
        const auto factory = VEV_FileL_Module::FactoryBanks(model);
        const auto at = static_cast<std::size_t>((bank * 128 + program) * 256);
        return Bytes(factory.begin() + static_cast<std::ptrdiff_t>(at), factory.begin() + static_cast<std::ptrdiff_t>(at + 256));
    }

    TempFolder folder;
    FakeNotices notices;
    ScriptedModelQuestion question;
};

TEST_F(StartUp, FirstStartAsksForTheModelAndBuildsEverythingForIt) {
    question.answers = {0, ModuleNew::ModelDesktop};  // no answer is no choice: asked again
    App app(question);
    app.Event_Open(Folder());

    EXPECT_EQ(question.asked, 2);
    EXPECT_FALSE(question.settingsExistedWhenAsked);
    // The choice is saved at once, before the end of the run.
    ASSERT_TRUE(fs::exists(folder.File("kestrune.ini")));
    EXPECT_NE(folder.Text("kestrune.ini").find("\n37\n"), std::string::npos);

    EXPECT_EQ(Declarations::App_App_Path, Folder());
    EXPECT_EQ(ModuleNew::ZUZIV_MODEL, 37);
    EXPECT_EQ(Declarations::QHEAD, (Bytes{0xF0, 0x01, 0x25}));
    EXPECT_EQ(Slot(0, 0), FactorySlot(37, 0, 0));
    EXPECT_EQ(Slot(2, 127), FactorySlot(37, 2, 127));
    Zuziv_program initial;
    initial.INITIALIZE();
    EXPECT_TRUE(initial.OK());
    EXPECT_EQ(Declaration_Module::EVL_EDIT, initial);
    EXPECT_NE(MapModule::PAMP[0], MapModule::NoParameter);
    EXPECT_EQ(Declaration_Module::SndGroup[14], "SEQUENCER 1");
    EXPECT_EQ(Key_Piano_Module::MIDIVolume, 100);
    EXPECT_EQ(Pref_Module::Pref_Control[0], 1);
    EXPECT_EQ(MIDI_Module::Receive_TYPE, -1);
    EXPECT_FALSE(Program_Module::E_FIX);
    EXPECT_TRUE(Declaration_Module::LIVEEDIT);

    const std::array<const char*, 32> categories = {
        "- Not Assigned -", "Keys",      "Organs",      "Strings",     "Soft Lead", "Bright Lead", "Res Lead",
        "Sync",             "Soft Bass", "Bright Bass", "Res Bass",    "Sub Bass",  "Brass",       "Instruments",
        "Evolution",        "Motion",    "Synth",       "Vox",         "Bells",     "Sound FX",    "Sequence",
        "Percussion",       "Noise",     "Sound FX",    "Harmonics",   "Ring",      "Noise",       "",
        "Bright Bass",      "Res Bass",  "Sub Bass",    "Sound FX"};
    for (std::size_t entry = 0; entry < categories.size(); ++entry)
        EXPECT_EQ(PROG_Lib_Module::CatLabel[entry], categories[entry]) << entry;
    EXPECT_TRUE(notices.notices.empty());
}

TEST_F(StartUp, ALaterStartTakesTheSavedSettingsAndBanks) {
    {
        question.answers = {ModuleNew::ModelKeyboard};
        App app(question);
        app.Event_Open(Folder());
        Declaration_Module::EVL_PROG[1][5].SetName("Kept Across Runs");
        Key_Piano_Module::MIDIVolume = 90;
        PROG_Lib_Module::CatLabel[3] = "My Strings";
        app.Event_Close();
    }
    Restart();
    ScriptedModelQuestion never;
    App app(never);
    app.Event_Open(Folder());
    EXPECT_EQ(never.asked, 0);
    EXPECT_EQ(ModuleNew::ZUZIV_MODEL, 39);
    EXPECT_EQ(Declarations::QHEAD, (Bytes{0xF0, 0x01, 0x27}));
    EXPECT_EQ(Declaration_Module::EVL_PROG[1][5].Name(), "Kept Across Runs");
    EXPECT_EQ(Slot(2, 0), FactorySlot(39, 2, 0));
    EXPECT_EQ(Key_Piano_Module::MIDIVolume, 90);
    EXPECT_EQ(PROG_Lib_Module::CatLabel[3], "My Strings");
    EXPECT_EQ(PROG_Lib_Module::CatLabel[24], "");  // names past 23 are not saved
}

TEST_F(StartUp, AnEmptyFirstCategoryBringsBackAllDefaultNames) {
    ModuleNew::ZUZIV_MODEL = ModuleNew::ModelDesktop;
    PROG_Lib_Module::CatLabel[1] = "Mine";
    folder.Write("kestrune.ini", ToBytes(ZZZZZ::FormatIni()));
    Restart();
    App app(question);
    app.Event_Open(Folder());
    EXPECT_EQ(question.asked, 0);
    EXPECT_EQ(PROG_Lib_Module::CatLabel[1], "Keys");
    EXPECT_EQ(PROG_Lib_Module::CatLabel[26], "Noise");
    EXPECT_EQ(PROG_Lib_Module::CatLabel[27], "");
}

TEST_F(StartUp, BankDataFileIsUsedOnlyAboveItsThresholds) {
    const std::string start(VEV_FileL_Module::DataStart), end(VEV_FileL_Module::DataEnd);
    auto file = [&](std::size_t body) {
        Bytes bytes = ToBytes(start);
        for (std::size_t i = 0; i < body; ++i) bytes.push_back(static_cast<std::uint8_t>(i % 251));
        return bytes + ToBytes(end);
    };
    Bytes ninetyNine(99, 0x11);
    const struct {
        const char* name;
        Bytes contents;
        bool loaded;
    } cases[] = {
        {"99 bytes", ninetyNine, false},
        {"a body of 1000 bytes", file(1000), false},
        {"a body of 1001 bytes", file(1001), true},
    };
    for (const auto& c : cases) {
        Restart();
        ModuleNew::ZUZIV_MODEL = ModuleNew::ModelDesktop;
        Declarations::App_App_Path = Folder();
        ZZZZZ::ReadWriteIni("W");
        folder.Write("zuziv4.dat", c.contents);
        Restart();
        App app(question);
        app.Event_Open(Folder());
        const Bytes firstBlock = c.loaded ? Bytes(c.contents.begin() + 13, c.contents.begin() + 13 + 256) : FactorySlot(37, 0, 0);
        EXPECT_EQ(Slot(0, 0), firstBlock) << c.name;
        EXPECT_EQ(Slot(1, 0), FactorySlot(37, 1, 0)) << c.name;
    }
}

TEST_F(StartUp, ShutDownWritesMidiSettingsBanksAndSettingsOnce) {
    question.answers = {ModuleNew::ModelDesktop};
    App app(question);
    app.Event_Open(Folder());
    fs::remove(folder.File("kestrune.ini"));
    MIDI_Module::MIDI_OUT_STRING = "Some:Port";
    app.Event_Close();
    for (const char* name : {"qelzuzmid.ini", "zuziv4.dat", "kestrune.ini"})
        EXPECT_TRUE(fs::exists(folder.File(name))) << name;
    EXPECT_NE(folder.Text("qelzuzmid.ini").find("Some:Port"), std::string::npos);
    EXPECT_EQ(folder.Read("zuziv4.dat").size(), VEV_FileL_Module::AllBanksFileSize);

    // However the quit comes again, nothing more is written.
    for (const char* name : {"qelzuzmid.ini", "zuziv4.dat", "kestrune.ini"}) fs::remove(folder.File(name));
    app.Event_Close();
    for (const char* name : {"qelzuzmid.ini", "zuziv4.dat", "kestrune.ini"})
        EXPECT_FALSE(fs::exists(folder.File(name))) << name;
}

TEST_F(StartUp, FailedWritesAtShutDownAreReportedInWritingOrder) {
    question.answers = {ModuleNew::ModelDesktop};
    App app(question);
    app.Event_Open(Folder());
    // A folder in the file's place: the rename over it fails.
    for (const char* name : {"zuziv4.dat", "kestrune.ini"}) {
        fs::remove(folder.File(name));
        fs::create_directories(folder.Path() / name / "inside");
    }
    app.Event_Close();
    EXPECT_EQ(notices.notices, (std::vector<std::string>{"Couldn't save the banks.", "Couldn't save the settings."}));
}

TEST_F(StartUp, UnhandledExceptionsAreHandled) {
    App app(question);
    EXPECT_TRUE(app.Event_UnhandledException("anything"));
}
}
