#include <gtest/gtest.h>

#include "FileFakes.h"
#include "core/SharedState.h"
#include "files/MainSettings.h"
#include "files/Preferences.h"
#include "keyboards/NoteVelocity.h"
#include "midi/Channel.h"
#include "support/SharedState.h"

namespace {
class Settings : public SharedStateTest {
protected:
    void SetUp() override {
        SharedStateTest::SetUp();
        // The readers look for their files in this folder, which is given with a trailing slash.
        Session::DataFolderPath = folder.Path().string() + "/";
    }
    TempFolder folder;
    void WriteIni(const std::string& text) { folder.Write("kestrune.ini", ToBytes(text)); }
    void WritePref(const std::string& text) { folder.Write("zuzprf.ini", ToBytes(text)); }

    // Lines joined with LF, each ended.
    static std::string Lines(const std::vector<std::string>& lines) {
        // {"a", ""} gives "a\n\n".
        std::string text;
        for (const auto& line : lines) text += line + "\n";
        return text;
    }
};
}

TEST_F(Settings, FirstStartSettingsFileAfterTheModelIsChosen) {
    InstrumentModel::Current = InstrumentModel::ModelDesktop;
    // On a first start with no file, the write gives 50 lines that are empty except for the
    // defaults set below.
    ASSERT_TRUE(MainSettings::ReadWriteIni("W"));
    std::vector<std::string> expected(50);
    expected[2] = expected[3] = expected[4] = "0";
    expected[29] = "0";
    expected[32] = "100";
    expected[49] = "37";
    EXPECT_EQ(folder.Text("kestrune.ini"), Lines(expected));
}

TEST_F(Settings, WriteThenReadRestoresEverySetting) {
    WriteIni(Lines({"first kept", "second kept"}) + std::string(46, '\n') + Lines({"line 48 kept", "39"}));
    MainSettings::ReadWriteIni("R");
    // These values are set after the read so the write carries them; -1 and labels with blanks at
    // either end must come back as they stand.
    MidiMessages::MIDI_IN_NUMBER = -1;
    MidiMessages::MIDI_OUT_NUMBER = 3;
    MidiMessages::MIDI_KBD_NUMBER = -1;
    for (int n = 0; n < 24; ++n) ProgramLibrary::CatLabel[static_cast<std::size_t>(n)] = " Name " + std::to_string(n) + " ";
    PlayedNotes::MidiChannel = 16;
    PlayedNotes::Velocity = 90;
    SharedState::CubasePatchFileName = "/home/me/zuziv.txt";
    SharedState::CakePatchFileName = "";
    ASSERT_TRUE(MainSettings::ReadWriteIni("W"));
    const std::string written = folder.Text("kestrune.ini");

    // The folder path is set again after the reset, as the fixture did.
    ResetSharedState();
    Session::DataFolderPath = folder.Path().string() + "/";
    MainSettings::ReadWriteIni("R");
    EXPECT_EQ(MidiMessages::MIDI_IN_NUMBER, -1);
    EXPECT_EQ(MidiMessages::MIDI_OUT_NUMBER, 3);
    EXPECT_EQ(MidiMessages::MIDI_KBD_NUMBER, -1);
    EXPECT_EQ(ProgramLibrary::CatLabel[0], " Name 0 ");
    EXPECT_EQ(ProgramLibrary::CatLabel[23], " Name 23 ");
    EXPECT_EQ(ProgramLibrary::CatLabel[24], "");
    EXPECT_EQ(PlayedNotes::MidiChannel, 16);
    EXPECT_EQ(PlayedNotes::Velocity, 90);
    EXPECT_EQ(SharedState::CubasePatchFileName, "/home/me/zuziv.txt");
    EXPECT_EQ(SharedState::CakePatchFileName, "");
    EXPECT_EQ(InstrumentModel::Current, 39);
    ASSERT_TRUE(MainSettings::ReadWriteIni("W"));
    // A second write after the round trip gives the same text, and the first two lines of the old
    // file are written back unchanged.
    EXPECT_EQ(folder.Text("kestrune.ini"), written);
    EXPECT_EQ(written.substr(0, 23), "first kept\nsecond kept\n");
}

TEST_F(Settings, ReaderTakesAnyLineEndAndIgnoresExtraLines) {
    const struct {
        const char* label;
        std::string separator;
        int lines;
        int model;
        int velocity;
    } cases[] = {
        {"LF, 60 lines", "\n", 60, 39, 77},
        {"CRLF", "\r\n", 50, 39, 77},
        {"CR", "\r", 50, 39, 77},
        {"33 lines: no model", "\n", 33, 0, 77},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ResetSharedState();
        Session::DataFolderPath = folder.Path().string() + "/";
        std::string text;
        for (int i = 0; i < c.lines; ++i) {
            std::string value = i == 32 ? "77" : i == 49 ? "39" : i == 5 ? "Cat zero" : i >= 50 ? "junk" : "";
            text += value + c.separator;
        }
        WriteIni(text);
        MainSettings::ReadWriteIni("R");
        // With only 33 lines the model line is missing, so the model stays at its reset value 0
        // while velocity 77 is still read.
        EXPECT_EQ(InstrumentModel::Current, c.model);
        EXPECT_EQ(PlayedNotes::Velocity, c.velocity);
        EXPECT_EQ(ProgramLibrary::CatLabel[0], "Cat zero");
        ASSERT_TRUE(MainSettings::ReadWriteIni("W"));
        const std::string written = folder.Text("kestrune.ini");
        // Whatever the input's line ends or length, the written file has exactly 50 LF line ends
        // and no CR.
        EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 50);
        EXPECT_EQ(written.find("junk"), std::string::npos);
        EXPECT_EQ(written.find('\r'), std::string::npos);
    }
}

TEST_F(Settings, NumberLinesReadTheIntegerTheyBeginWith) {
    const struct {
        std::string line;
        int value;
    } cases[] = {
        {"16", 16}, {"-1", -1}, {"  42", 42}, {"12abc", 12}, {"abc", 0}, {"", 0},
        {"3.7", 3}, {"+5", 5}, {"99999999999999", 2147483647}, {"-99999999999999", -2147483647 - 1},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines(50);
        lines[29] = c.line;
        WriteIni(Lines(lines));
        MainSettings::ReadWriteIni("R");
        EXPECT_EQ(PlayedNotes::MidiChannel, c.value) << '"' << c.line << '"';
    }
}

TEST_F(Settings, MissingFileChangesNothingAndLineBreaksInNamesBecomeBlanks) {
    PlayedNotes::Velocity = 100;
    ProgramLibrary::CatLabel[3] = "kept";
    // No file exists yet in this folder, so the read returns with every value as it was.
    MainSettings::ReadWriteIni("R");
    EXPECT_EQ(PlayedNotes::Velocity, 100);
    EXPECT_EQ(ProgramLibrary::CatLabel[3], "kept");

    // The LF and CR inside the label become blanks on write, so the label stays on one line and
    // the lines after it keep their numbers.
    ProgramLibrary::CatLabel[3] = "two\nlines\r";
    ASSERT_TRUE(MainSettings::ReadWriteIni("W"));
    ProgramLibrary::CatLabel[3].clear();
    MainSettings::ReadWriteIni("R");
    EXPECT_EQ(ProgramLibrary::CatLabel[3], "two lines ");
    EXPECT_EQ(ProgramLibrary::CatLabel[4], "") << "the lines after it stay in place";
}

TEST_F(Settings, AModelChangeIsKeptForTheNextStartOnly) {
    InstrumentModel::Current = InstrumentModel::ModelDesktop;
    ASSERT_TRUE(MainSettings::SaveModelForNextStart(InstrumentModel::ModelKeyboard));
    EXPECT_EQ(InstrumentModel::Current, InstrumentModel::ModelDesktop) << "the running editor keeps its model";
    ASSERT_TRUE(MainSettings::ReadWriteIni("W"));  // the exit write
    InstrumentModel::Current = 0;
    MainSettings::ReadWriteIni("R");
    EXPECT_EQ(InstrumentModel::Current, InstrumentModel::ModelKeyboard);
}

TEST_F(Settings, AFailedSettingsWriteIsReportedAndKeepsTheOldFile) {
    WriteIni("old\n");
    {
        // The WriteLimit holds only in this block; the settings text is longer than 16 bytes, so
        // the write fails and returns false.
        const WriteLimit diskFull(16);
        EXPECT_FALSE(MainSettings::ReadWriteIni("W"));
    }
    EXPECT_EQ(folder.Text("kestrune.ini"), "old\n");
}

TEST_F(Settings, DefaultPreferencesFile) {
    Preferences::Values[0] = 1;  // set by the start-up before the file is read
    // With no file, the read leaves Values[0] at 1, and the write gives 6 empty text lines
    // followed by 21 integers: 1 and twenty zeros.
    Preferences::ReadWritePref("R");
    ASSERT_TRUE(Preferences::ReadWritePref("W"));
    EXPECT_EQ(folder.Text("zuzprf.ini"), std::string(6, '\n') + "1\n0\n0\n" + Lines(std::vector<std::string>(18, "0")));
}

// The wheel step is the file's line 6 as it stands: 0 leaves the wheel doing
// nothing; a step past any control's range is bounded.
TEST_F(Settings, TheWheelStepIsTheFilesOwn) {
    const struct {
        const char* label;
        std::optional<std::string> line;  // nothing: no file
        int step;
    } cases[] = {
        {"no file", std::nullopt, 1}, {"1", "1", 1},   {"-1", "-1", -1},      {"0", "0", 0},
        {"empty", "", 0},             {"3", "3", 3},   {"huge", "99999999999", 16384},
        {"huge, negative", "-99999999999", -16384},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(folder.File("zuzprf.ini"));
        Preferences::Values[0] = 1;  // set by the start-up before the file is read
        if (c.line) WritePref(std::string(6, '\n') + *c.line + "\n0\n");
        Preferences::ReadWritePref("R");
        // Values beyond 16384 either way are held at that bound, so 99999999999 gives 16384; with
        // no file the start-up value 1 stays.
        EXPECT_EQ(Preferences::ControlInput().wheelStep, c.step) << c.label;
    }
}

TEST_F(Settings, PreferencesComeBackAsRead) {
    std::vector<std::string> lines = {"colour a", "", "colour c", "d", "e", "f", "-1", "2", "1"};
    for (int i = 9; i < 27; ++i) lines.push_back(std::to_string(i * 3 - 40));
    // These three lines lie past the 27 the file keeps and are not written back.
    lines.insert(lines.end(), {"27", "28", "29"});
    std::string text;
    // CRLF line ends are read; the write uses LF only, as the compare below shows.
    for (const auto& line : lines) text += line + "\r\n";
    WritePref(text);
    Preferences::ReadWritePref("R");
    EXPECT_EQ(Preferences::Values[0], -1);
    EXPECT_EQ(Preferences::Values[1], 2);
    EXPECT_EQ(Preferences::Values[20], 26 * 3 - 40);
    // KeptLines holds the 6 text lines as read, including the empty second one.
    EXPECT_EQ(Preferences::KeptLines[2], "colour c");
    ASSERT_TRUE(Preferences::ReadWritePref("W"));
    lines.resize(27);
    EXPECT_EQ(folder.Text("zuzprf.ini"), Lines(lines));

    WritePref("x\n\n\n\n\n\n0\n7\n");  // a short file: the missing integers read 0
    Preferences::ReadWritePref("R");
    EXPECT_EQ(Preferences::Values[0], 0);
    EXPECT_EQ(Preferences::Values[1], 7);
    EXPECT_EQ(Preferences::Values[2], 0);
    EXPECT_TRUE(Preferences::ReadWritePref("X"));
}
