/*
 * Tests the exports of program names. WriteCubaseFile and WriteCakewalkFile build a text from the
 * 384 programs in the shared banks. Each writes it to the path held in SharedState and posts a
 * notice through the Messages outlet, and each text is compared with a golden file. Other tests
 * cover paths refused before writing, writes that fail, and a Cakewalk path too short to use.
 */
#include <gtest/gtest.h>

#include "FileFakes.h"
#include "core/SharedState.h"
#include "core/WholeFile.h"
#include "files/PatchNameExports.h"
#include "support/SharedState.h"

using SharedState::Banks;

namespace {
// Reads a golden text from the folder named by ZUZIV_FILES_GOLDEN.
std::string Golden(const std::string& name) {
    const auto bytes = WholeFile::Open_File(std::string(ZUZIV_FILES_GOLDEN) + "/" + name);
    return std::string(bytes.begin(), bytes.end());
}

class Export : public SharedStateTest {
protected:
    void SetUp() override {
        SharedStateTest::SetUp();
        Outlets::Messages.Set(&notices);
        // Names run from Sound A1 to Sound C128: the bank letter, then the slot plus 1.
        for (int bank = 0; bank < 3; ++bank)
            for (int slot = 0; slot < 128; ++slot)
                Banks[bank][slot] = MakeProgram(slot, 0,
                                                   std::string("Sound ") + static_cast<char>('A' + bank) + std::to_string(slot + 1));
        // Control bytes in a name turn into blanks in the exports only.
        Banks[0][0].SetName("Tab\there\x7F" "end");
        Banks[2][99].SetName("Last in script");
    }
    TempFolder folder;
    FakeNotices notices;
};
}

TEST_F(Export, CubaseScriptMatchesTheGoldenText) {
    SharedState::CubasePatchFileName = folder.File("zuziv.txt");
    std::string text;
    // The true flag asks for the notice; the second call below passes false and writes silently.
    ASSERT_TRUE(PatchNameExports::WriteCubaseFile(text, true));
    EXPECT_EQ(text, Golden("cubase.txt"));
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 329);
    EXPECT_EQ(folder.Text("zuziv.txt"), text);
    EXPECT_EQ(notices.notices, std::vector<std::string>{"Cubase script created in: \n" + folder.File("zuziv.txt")});
    // The stored name is padded to 16 bytes: 12 characters of name and 4 blanks.
    EXPECT_EQ(Banks[0][0].Name(), "Tab\there\x7F" "end    ") << "the program keeps its name";

    notices.notices.clear();
    ASSERT_TRUE(PatchNameExports::WriteCubaseFile(text, false));
    EXPECT_TRUE(notices.notices.empty()) << "written silently";
    EXPECT_EQ(folder.Text("zuziv.txt"), Golden("cubase.txt"));
}

TEST_F(Export, CakewalkFileMatchesTheGoldenText) {
    SharedState::CakePatchFileName = folder.File("zuziv.ins");
    const std::string text = PatchNameExports::WriteCakewalkFile();
    EXPECT_EQ(text, Golden("cakewalk.ins"));
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 409);
    EXPECT_EQ(folder.Text("zuziv.ins"), text);
    EXPECT_EQ(notices.notices, std::vector<std::string>{"Cakewalk Instrument File created in: \n" + folder.File("zuziv.ins")});
}

TEST_F(Export, PathsThatNameNoFileInAnExistingFolderAreRefused) {
    const std::string cubaseInvalid = "Invalid Path\nUse PatchView's File Menu to set new path to Cubase script";
    const std::string cakeInvalid = "Invalid Path\nUse PatchView's File Menu to set new path to Cakewalk INS";
    std::filesystem::create_directories(folder.File("a folder"));
    const struct {
        const char* label;
        std::string path;
    } cases[] = {
        {"relative path", "exports/zuziv-export.txt"},
        {"missing folder", folder.File("missing/zuziv.txt")},
        {"a folder", folder.File("a folder")},
        {"ends in a separator", folder.File("a folder") + "/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        notices.notices.clear();
        SharedState::CubasePatchFileName = c.path;
        SharedState::CakePatchFileName = c.path;
        std::string text;
        EXPECT_FALSE(PatchNameExports::WriteCubaseFile(text, true));
        // Even for a refused path the Cakewalk text comes back non-empty.
        EXPECT_FALSE(PatchNameExports::WriteCakewalkFile().empty());
        // Each exporter posts its own fixed notice, the Cubase one first.
        EXPECT_EQ(notices.notices, (std::vector<std::string>{cubaseInvalid, cakeInvalid}));
    }
    // A refused path creates no folder.
    EXPECT_FALSE(std::filesystem::exists(folder.File("missing")));
}

// A usable path whose write fails (a full disk) is told with the system's reason, not as a bad path.
TEST_F(Export, AWriteThatFailsIsToldWithItsReason) {
    SharedState::CubasePatchFileName = folder.File("zuziv.txt");
    SharedState::CakePatchFileName = folder.File("zuziv.ins");
    std::string text;
    {
        // While this guard is in scope writes fail, and the notices carry the system's text, File
        // too large.
        const WriteLimit diskFull(16);
        EXPECT_FALSE(PatchNameExports::WriteCubaseFile(text, true));
        EXPECT_FALSE(PatchNameExports::WriteCakewalkFile().empty());
    }
    EXPECT_EQ(notices.notices,
              (std::vector<std::string>{"The file could not be saved: " + folder.File("zuziv.txt") + " (File too large)",
                                        "The file could not be saved: " + folder.File("zuziv.ins") + " (File too large)"}));
    // The failed Cubase write leaves no file at its path.
    EXPECT_FALSE(std::filesystem::exists(folder.File("zuziv.txt")));
}

// A nine-byte path falls under the ten-byte minimum, so the exporter returns empty text, posts
// nothing and creates nothing.
TEST_F(Export, ACakewalkPathUnderTenBytesIsSkippedSilently) {
    SharedState::CakePatchFileName = "/tmp/z.in";  // 9 bytes
    EXPECT_EQ(PatchNameExports::WriteCakewalkFile(), "");
    EXPECT_TRUE(notices.notices.empty());
    EXPECT_FALSE(std::filesystem::exists("/tmp/z.in"));
}
