#include <gtest/gtest.h>

#include "core/Declaration_Module.h"
#include "core/Declarations.h"
#include "core/ZZZZZ.h"
#include "files/DataFolder.h"
#include "files/Files_Module.h"
#include "files/VEV_FileL_Module.h"
#include "FileFakes.h"
#include "support/SharedState.h"

using namespace Files_Module;
using VEV_FileL_Module::FILEMANFileName;

namespace {
class FileKinds : public SharedStateTest {
protected:
    void SetUp() override {
        SharedStateTest::SetUp();
        Declarations::BuildQHEAD(0x25);
        ModuleNew::ZUZIV_MODEL = ModuleNew::ModelDesktop;
        Outlets::FileDialogs.Set(&dialogs);
        Outlets::Messages.Set(&notices);
        Outlets::FilePrograms.Set(&programs);
        Outlets::Library.Set(&library);
        Outlets::Snapshots.Set(&snapshots);
        Outlets::Templates.Set(&templates);
        Outlets::OfflineBankFiles.Set(&offline);
    }
    std::string Choose(const std::string& name, const Bytes& contents) {
        folder.Write(name, contents);
        dialogs.answers.push_back(folder.File(name));
        return folder.File(name);
    }
    TempFolder folder;
    FakeDialogs dialogs;
    FakeNotices notices;
    FakePrograms programs;
    FakeLibrary library;
    FakeSnapshots snapshots;
    FakeTemplates templates;
    FakeOffline offline;
};
}

TEST_F(FileKinds, OpenDialogTitlesAndTypes) {
    const struct {
        int kind;
        const char* title;
        const char* type;
    } cases[] = {
        {5, "Load Zuziv Main Settings", "Zuziv Main Settings"},
        {6, "Load Zuziv All Banks Data", "Zuziv All Banks Data"},
        {7, "Load Zuziv Program Bank", "Zuziv Program Bank"},
        {8, "Load Zuziv Program Bank", "Zuziv Program Bank"},
        {9, "Load Zuziv Program Library", "Zuziv Program Library"},
        {10, "Load Zuziv Programs", "Zuziv Programs"},
        {11, "Load Zuziv Program", "Zuziv Program"},
        {12, "Load Sequence Templates", "Sequence Templates"},
        {13, "Load Zuziv Programs", "Zuziv Programs"},
        {14, "Load Zuziv Program Library", "Zuziv Program Library"},
        {15, "Load Raw Sysex Data", "Raw Sysex Data"},
    };
    for (const auto& c : cases) {
        dialogs.shown.clear();
        F_LOAD(c.kind, "given name", 0);
        ASSERT_EQ(dialogs.shown.size(), 1u) << c.kind;
        EXPECT_EQ(dialogs.shown[0].title, c.title) << c.kind;
        EXPECT_EQ(dialogs.shown[0].typeName, c.type) << c.kind;
        EXPECT_EQ(FILEMANFileName, "given name") << "a cancelled dialog leaves the name passed";
    }
    dialogs.shown.clear();
    F_LOAD(4, "", 0);
    F_LOAD(16, "", 0);
    EXPECT_TRUE(dialogs.shown.empty()) << "no dialog for a kind outside the table";
}

TEST_F(FileKinds, LoadHandsFilesOfTenBytesOrMoreToTheKindsReader) {
    const Zuziv_program program = MakeProgram(4, 2);
    const Bytes edit = ZZZZZ::Format_Zuziv_Program_Edit(program);
    Choose("program.syx", edit);
    F_LOAD(KindSingleProgram, "", 0);
    ASSERT_EQ(programs.sent.size(), 1u);
    EXPECT_EQ(programs.sent[0], program);
    EXPECT_EQ(FILEMANData, edit);

    // 9 bytes reach no reader, 10 do: the offline-bank reader records every call.
    Choose("nine.m_b", Bytes(9, 1));
    F_LOAD(KindOfflineBank, "", 4);
    EXPECT_TRUE(offline.loaded.empty());
    const std::string ten = Choose("ten.m_b", Bytes(10, 1));
    F_LOAD(KindOfflineBank, "", 4);
    EXPECT_EQ(offline.loaded, (std::vector<std::pair<int, std::string>>{{4, ten}}));

    templates.records.reset();
    Choose("templates.m_s", ToBytes(VEV_FileL_Module::DataStart) + Bytes(82, 0x30) + ToBytes(VEV_FileL_Module::DataEnd));
    F_LOAD(KindSequenceTemplates, "", 0);
    EXPECT_EQ(templates.records, std::vector<Bytes>{Bytes(82, 0x30)});
}

TEST_F(FileKinds, CancellingAnOpenDialogEmptiesTheLoadedBytes) {
    Choose("raw.syx", Bytes{0xF0, 1, 2, 3, 0xF7, 0, 0, 0, 0, 0, 0});
    F_LOAD(KindRawSysex, "", 0);
    EXPECT_EQ(FILEMANData.size(), 11u);
    F_LOAD(KindRawSysex, "", 0);
    EXPECT_TRUE(FILEMANData.empty());
}

TEST_F(FileKinds, SaveSuggestsTheNameAndWritesTheKindsContents) {
    for (auto& bank : Declaration_Module::EVL_PROG)
        for (auto& program : bank) program = MakeProgram(1);
    const struct {
        int kind;
        int bank;
        const char* suggested;
        const char* title;
    } cases[] = {
        {KindBank, 1, "Bank B", "Save Zuziv Program Bank As"},
        {KindBank, 3, "Bank D", "Save Zuziv Program Bank As"},  // no bank D: nothing to save
        {KindBank, 5, "given", "Save Zuziv Program Bank As"},
        {KindAllBanks, 0, "given", "Save Zuziv All Banks Data As"},
    };
    for (const auto& c : cases) {
        dialogs.shown.clear();
        const std::string path = folder.File("saved");
        dialogs.answers = {path};
        const bool written = F_SAVE(c.kind, "given", c.bank);
        if (c.bank == 3 || c.bank == 5) {
            EXPECT_FALSE(written);
            EXPECT_TRUE(dialogs.shown.empty());
            continue;
        }
        ASSERT_TRUE(written);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].suggestedName, c.suggested);
        EXPECT_EQ(dialogs.shown[0].title, c.title);
        EXPECT_EQ(folder.Read("saved"), FILEMANData);
        EXPECT_EQ(FILEMANFileName, path);
    }
}

TEST_F(FileKinds, SaveShowsNoDialogWithoutContents) {
    for (int kind : {5, 10, 13, 15, 11, 99}) {
        FILEMANFileName = "old";
        EXPECT_FALSE(F_SAVE(kind, "name", 0, Bytes{}));
        EXPECT_EQ(FILEMANFileName, "") << kind;
    }
    EXPECT_FALSE(F_SAVE(KindLibrarySave, "name", 0));
    EXPECT_EQ(notices.notices, std::vector<std::string>{"Nothing to save."});
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(FileKinds, GivenDataIsWrittenAsItIs) {
    const Bytes data = {1, 2, 3};
    for (int kind : {KindLibrarySave, KindSnapshotsSave, KindSingleProgram}) {
        dialogs.answers = {folder.File("given.bin")};
        ASSERT_TRUE(F_SAVE(kind, "Program Name    ", 0, data)) << kind;
        EXPECT_EQ(folder.Read("given.bin"), data) << kind;
    }
    EXPECT_EQ(dialogs.shown[0].title, "Save Zuziv Program Library As");
    EXPECT_EQ(dialogs.shown[1].title, "Save Zuziv Program Library As");
    EXPECT_EQ(dialogs.shown[2].suggestedName, "Program Name    ");
}

TEST_F(FileKinds, AFailedSaveIsReportedAndKeepsTheOldFile) {
    folder.Write("old.syx", Bytes{7, 7, 7});
    dialogs.answers = {folder.File("old.syx")};
    {
        const WriteLimit diskFull(1);
        EXPECT_FALSE(F_SAVE(KindSingleProgram, "", 0, Bytes{1, 2}));
    }
    EXPECT_EQ(notices.notices, std::vector<std::string>{"The file could not be saved:\n" + folder.File("old.syx")});
    EXPECT_EQ(folder.Read("old.syx"), (Bytes{7, 7, 7}));

    dialogs.answers = {std::nullopt};
    notices.notices.clear();
    EXPECT_FALSE(F_SAVE(KindSingleProgram, "", 0, Bytes{1, 2}));
    EXPECT_TRUE(notices.notices.empty()) << "a cancelled dialog is no failure to report";
}

TEST(DataFolder, EnvironmentThenExecutableFolderThenUserFolder) {
    const struct {
        DataFolder::Facts facts;
        const char* chosen;
    } cases[] = {
        {{"/home/me/zz", "/opt/zuziv", true, "/home/me/.local/share/zuziv"}, "/home/me/zz/"},
        {{"", "/opt/zuziv", true, "/home/me/.local/share/zuziv"}, "/opt/zuziv/"},
        {{"", "/opt/zuziv", false, "/home/me/.local/share/zuziv/"}, "/home/me/.local/share/zuziv/"},
    };
    for (const auto& c : cases) EXPECT_EQ(DataFolder::Choose(c.facts), c.chosen);
}
