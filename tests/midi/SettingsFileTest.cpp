// The MIDI settings file qelzuzmid.ini: exact lines, and the way it is read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "core/Session.h"
#include "midi/MidiMessages.h"
#include "support/SharedState.h"
#include "support/WriteLimit.h"

namespace {
namespace fs = std::filesystem;

// Each test gets its own temporary folder, named from the process id and the test name, which
// becomes Session::DataFolderPath; TearDown deletes it.
class SettingsFile : public SharedStateTest {
protected:
    void SetUp() override {
        SharedStateTest::SetUp();
        folder = fs::temp_directory_path() / ("zuziv-midi-settings-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
        Session::DataFolderPath = folder.string() + "/";
    }
    void TearDown() override {
        fs::remove_all(folder);
        SharedStateTest::TearDown();
    }
    // Binary mode writes and reads the line ends byte for byte, with no text-mode translation.
    void write(const std::string& text) { std::ofstream(folder / "qelzuzmid.ini", std::ios::binary) << text; }
    std::string read() {
        std::ifstream file(folder / "qelzuzmid.ini", std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    fs::path folder;
};

TEST_F(SettingsFile, WritesTenLinesAndReadsThemBack) {
    MidiMessages::MIDI_IN_NUMBER = 2;
    MidiMessages::MIDI_OUT_NUMBER = -1;
    MidiMessages::MIDI_KBD_NUMBER = 0;
    MidiMessages::MIDI_IN_STRING = "Interface X:Port 1:Synth";
    MidiMessages::MIDI_KBD_STRING = ":Keys, (USB) #2";
    MidiMessages::MIDI_OUT_STRING = "Interface X:Port 2";
    MidiMessages::ForwardSystem = true;
    MidiMessages::RealTimeOption = false;
    MidiMessages::VirtualSysex = true;
    Session::WindowsXpDriver = false;
    // "W" writes ten lines: the in, out and keyboard numbers, the in, keyboard and out names, then
    // on/off for ForwardSystem, RealTimeOption, VirtualSysex and WindowsXpDriver, in that order.
    ASSERT_TRUE(MidiMessages::ReadWriteMIDI("W"));
    EXPECT_EQ(read(), "2\n-1\n0\nInterface X:Port 1:Synth\n:Keys, (USB) #2\nInterface X:Port 2\non\noff\non\noff\n");

    // After ResetSharedState the folder path must be set again, so the values checked below can
    // only come from the file.
    ResetSharedState();
    Session::DataFolderPath = folder.string() + "/";
    ASSERT_TRUE(MidiMessages::ReadWriteMIDI("R"));
    EXPECT_EQ(MidiMessages::MIDI_IN_NUMBER, 2);
    EXPECT_EQ(MidiMessages::MIDI_OUT_NUMBER, -1);
    EXPECT_EQ(MidiMessages::MIDI_KBD_NUMBER, 0);
    EXPECT_EQ(MidiMessages::MIDI_IN_STRING, "Interface X:Port 1:Synth");
    EXPECT_EQ(MidiMessages::MIDI_KBD_STRING, ":Keys, (USB) #2");
    EXPECT_EQ(MidiMessages::MIDI_OUT_STRING, "Interface X:Port 2");
    EXPECT_TRUE(MidiMessages::ForwardSystem);
    EXPECT_FALSE(MidiMessages::RealTimeOption);
    EXPECT_TRUE(MidiMessages::VirtualSysex);
    EXPECT_FALSE(Session::WindowsXpDriver);
}

TEST_F(SettingsFile, ReadQuirks) {
    struct Expected {
        int in, out, kbd;
        std::string inName, kbdName, outName;
        bool clock, realTime, vsysex, xp;
    };
    const struct {
        const char* name;
        std::string text;
        Expected values;
    } cases[] = {
        {"three lines", "1\n2\n3\n", {1, 2, 3, "", "", "", false, true, false, false}},
        {"empty file", "", {0, 0, 0, "", "", "", false, true, false, false}},
        {"CRLF and CR line ends", "4\r\n5\r6\r\nA:B\r\nC:D\rE:F\r\non\roff\r\non\ron\r\n",
         {4, 5, 6, "A:B", "C:D", "E:F", true, false, true, true}},
        {"numbers read like a leading value", "  12abc\nx\n-3 \n", {12, 0, -3, "", "", "", false, true, false, false}},
        {"options are exact", "0\n0\n0\n\n\n\nON\nOff\nyes\n on\n", {0, 0, 0, "", "", "", false, true, false, false}},
        {"lines past the known ones", "0\n0\n0\na\nb\nc\non\non\non\non\n" + std::string(60, '\n') + "junk\n",
         {0, 0, 0, "a", "b", "c", true, true, true, true}},
    };
    // Each case starts from reset state. A line that reads as a leading integer gives that number,
    // so "  12abc" gives 12 and "x" gives 0, and LF, CRLF and CR all end lines. RealTimeOption
    // turns off only for a line exactly "off", and the other options turn on only for a line
    // exactly "on". Lines after the tenth are ignored.
    for (const auto& c : cases) {
        ResetSharedState();
        Session::DataFolderPath = folder.string() + "/";
        write(c.text);
        ASSERT_TRUE(MidiMessages::ReadWriteMIDI("R")) << c.name;
        const Expected& e = c.values;
        EXPECT_EQ(MidiMessages::MIDI_IN_NUMBER, e.in) << c.name;
        EXPECT_EQ(MidiMessages::MIDI_OUT_NUMBER, e.out) << c.name;
        EXPECT_EQ(MidiMessages::MIDI_KBD_NUMBER, e.kbd) << c.name;
        EXPECT_EQ(MidiMessages::MIDI_IN_STRING, e.inName) << c.name;
        EXPECT_EQ(MidiMessages::MIDI_KBD_STRING, e.kbdName) << c.name;
        EXPECT_EQ(MidiMessages::MIDI_OUT_STRING, e.outName) << c.name;
        EXPECT_EQ(MidiMessages::ForwardSystem, e.clock) << c.name;
        EXPECT_EQ(MidiMessages::RealTimeOption, e.realTime) << c.name;
        EXPECT_EQ(MidiMessages::VirtualSysex, e.vsysex) << c.name;
        EXPECT_EQ(Session::WindowsXpDriver, e.xp) << c.name;
    }
}

TEST_F(SettingsFile, AMissingFileChangesNothingAndForwardSystemIsOnlyEverSwitchedOn) {
    MidiMessages::MIDI_IN_STRING = "kept";
    // A missing file still returns true and changes nothing; RealTimeOption stays false here,
    // unlike the empty-file case, where it reads as true.
    ASSERT_TRUE(MidiMessages::ReadWriteMIDI("R"));
    EXPECT_EQ(MidiMessages::MIDI_IN_STRING, "kept");
    EXPECT_FALSE(MidiMessages::RealTimeOption);

    MidiMessages::ForwardSystem = true;
    // The ForwardSystem line says "off", yet a ForwardSystem already true stays true.
    write("0\n0\n0\n\n\n\noff\n");
    MidiMessages::ReadWriteMIDI("R");
    EXPECT_TRUE(MidiMessages::ForwardSystem);
}

TEST_F(SettingsFile, AFailedWriteIsReportedAndLeavesTheOldFile) {
    write("old\n");
    {
        const WriteLimit diskFull(8);
        // While diskFull is in scope the write must return false, and afterwards the file must
        // still read "old\n".
        EXPECT_FALSE(MidiMessages::ReadWriteMIDI("W"));
    }
    EXPECT_EQ(read(), "old\n");
    // A mode other than "R" or "W" returns false.
    EXPECT_FALSE(MidiMessages::ReadWriteMIDI("X"));
}

// A port name is one line of the file: a line break in a name must not push
// the options onto other lines.
TEST_F(SettingsFile, APortNameWithALineBreakStaysOnItsLine) {
    // The \n and \r in the name must come out as spaces, so the file keeps ten lines and the name
    // reads back as "Odd Name 2".
    MidiMessages::MIDI_IN_STRING = "Odd\nName\r2";
    MidiMessages::ForwardSystem = true;
    ASSERT_TRUE(MidiMessages::ReadWriteMIDI("W"));
    EXPECT_EQ(read(), "0\n0\n0\nOdd Name 2\n\n\non\noff\noff\noff\n");
    ResetSharedState();
    Session::DataFolderPath = folder.string() + "/";
    ASSERT_TRUE(MidiMessages::ReadWriteMIDI("R"));
    EXPECT_EQ(MidiMessages::MIDI_IN_STRING, "Odd Name 2");
    EXPECT_TRUE(MidiMessages::ForwardSystem);
}
}
