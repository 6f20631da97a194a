// The MIDI Setup window's port lists and choices, against a port service
// that records what it is asked to connect.
#include <gtest/gtest.h>

#include "MidiTestSupport.h"
#include "midi/MidiSetup.h"
#include "midi/PortSetup.h"

namespace {
// Records every connect and disconnect request as a short line in journal, in call order. The
// sources and destinations it reports are whatever the test puts in the two public lists.
class JournalPorts : public QuietPorts {
public:
    std::vector<std::string> Sources() override { return sources; }
    std::vector<std::string> Destinations() override { return destinations; }
    void ConnectSource(MidiPorts::Input input, int index) override {
        journal.push_back(name(input) + " " + std::to_string(index));
    }
    void DisconnectSource(MidiPorts::Input input) override { journal.push_back(name(input) + " off"); }
    void ConnectDestination(int index) override { journal.push_back("out " + std::to_string(index)); }
    void DisconnectDestination() override { journal.push_back("out off"); }

    std::vector<std::string> sources;
    std::vector<std::string> destinations;
    std::vector<std::string> journal;

private:
    // Instrument maps to "in" and every other input maps to "kbd", which gives journal lines such
    // as "in 2" or "kbd off".
    static std::string name(MidiPorts::Input input) { return input == MidiPorts::Input::Instrument ? "in" : "kbd"; }
};

// The fixture offers three sources and two destinations, with "Hub:Port 1" in both lists. It
// installs the journal as the port service after the base setup has run.
class Setup : public MidiTest {
protected:
    void SetUp() override {
        MidiTest::SetUp();
        ports.sources = {"Hub:Port 1", "Hub:Port 2", "Keys:Out"};
        ports.destinations = {"Hub:Port 1", "Synth:In"};
        Outlets::Ports.Set(&ports);
    }
    JournalPorts ports;
};

// Stored numbers that lie beyond the lists are put back. In "unplugged", 3 is past the last source
// index 2, so the input row and MIDI_IN_NUMBER both fall to 0. Output 2 is past the two
// destinations, so it also becomes 0. Keyboard 3 gets row -1 with the controller off, but its
// stored number is left as it was. With no ports at all, every row is -1, yet the input and output
// numbers still become 0.
TEST_F(Setup, TheListsSelectTheStoredPortsAndPutBackNumbersThatLieBeyondThem) {
    const struct {
        const char* name;
        int in, out, kbd;
        bool noPorts;
        int inRow, outRow, kbdRow;
        bool kbdOn;
        int inAfter, outAfter;
    } cases[] = {
        {"stored ports", 1, 1, 2, false, 1, 1, 2, true, 1, 1},
        {"first ports, no controller", 0, 0, -1, false, 0, 0, -1, false, 0, 0},
        {"none chosen", -1, -1, -1, false, -1, -1, -1, false, -1, -1},
        {"unplugged", 3, 2, 3, false, 0, 0, -1, false, 0, 0},
        {"no ports at all", 1, 1, 1, true, -1, -1, -1, false, 0, 0},
    };
    for (const auto& c : cases) {
        // The comma operator clears both lists. Nothing refills them afterwards, so the "no ports"
        // case must stay last or the cases after it would see empty lists.
        if (c.noPorts) ports.sources.clear(), ports.destinations.clear();
        MidiMessages::MIDI_IN_NUMBER = c.in;
        MidiMessages::MIDI_OUT_NUMBER = c.out;
        MidiMessages::MIDI_KBD_NUMBER = c.kbd;
        const MidiSetup::PortLists lists = MidiSetup::Enumerate();
        EXPECT_EQ(lists.sources, ports.sources) << c.name;
        EXPECT_EQ(lists.destinations, ports.destinations) << c.name;
        EXPECT_EQ(lists.inputRow, c.inRow) << c.name;
        EXPECT_EQ(lists.outputRow, c.outRow) << c.name;
        EXPECT_EQ(lists.controllerRow, c.kbdRow) << c.name;
        EXPECT_EQ(lists.controllerOn, c.kbdOn) << c.name;
        EXPECT_EQ(MidiMessages::MIDI_IN_NUMBER, c.inAfter) << c.name;
        EXPECT_EQ(MidiMessages::MIDI_OUT_NUMBER, c.outAfter) << c.name;
        EXPECT_EQ(MidiMessages::MIDI_KBD_NUMBER, c.kbd) << c.name;
        // Showing the lists connects nothing.
        EXPECT_TRUE(ports.journal.empty()) << c.name;
    }
}

// Row 2 of the sources is "Keys:Out" and row 1 of the destinations is "Synth:In". Each choice
// disconnects before it connects. The status shows "Not Connected" once per choice, but only one
// device inquiry has reached the instrument port, since the clock is never advanced.
TEST_F(Setup, ChoosingTheInputOrOutputConnectsItRemembersItsNameAndPolls) {
    MidiSetup::Enumerate();
    MidiSetup::InputChosen(2);
    MidiSetup::OutputChosen(1);
    EXPECT_EQ(ports.journal, (std::vector<std::string>{"in off", "in 2", "out off", "out 1"}));
    EXPECT_EQ(MidiMessages::MIDI_IN_STRING, "Keys:Out");
    EXPECT_EQ(MidiMessages::MIDI_OUT_STRING, "Synth:In");
    EXPECT_EQ(host.setupStatus, (std::vector<std::string>{"Not Connected", "Not Connected"}));
    EXPECT_EQ(port.ToInstrument(), (std::vector<Bytes>{{0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7}}));
}

// The switch cases run in sequence, so each one starts from the number and name the previous case
// left behind. Turning on at the input's own row, or with both rows at -1, returns true, journals
// nothing and keeps the stored values. Turning on at a row of its own reconnects the keyboard to
// that row. Turning off clears the stored name but keeps the number, and it disconnects only when
// a row is given.
TEST_F(Setup, TheControllerKeyboardNeverSharesTheInstrumentsSource) {
    MidiSetup::Enumerate();
    MidiMessages::MIDI_KBD_NUMBER = 1;
    MidiMessages::MIDI_KBD_STRING = "Hub:Port 2";
    const struct {
        const char* name;
        bool on;
        int kbdRow, inRow;
        bool switchedOff;
        std::vector<std::string> journal;
        int number;
        const char* stored;
    } switches[] = {
        {"on, the input's own source", true, 0, 0, true, {}, 1, "Hub:Port 2"},
        {"on, neither list chosen", true, -1, -1, true, {}, 1, "Hub:Port 2"},
        {"on, a source of its own", true, 2, 0, false, {"kbd off", "kbd 2"}, 2, "Keys:Out"},
        {"off", false, 2, 0, false, {"kbd off"}, 2, ""},
        {"off without a row", false, -1, 0, false, {}, 2, ""},
    };
    for (const auto& c : switches) {
        ports.journal.clear();
        // A true return tells the window to turn its switch back off.
        EXPECT_EQ(MidiSetup::ControllerSwitched(c.on, c.kbdRow, c.inRow), c.switchedOff) << c.name;
        EXPECT_EQ(ports.journal, c.journal) << c.name;
        EXPECT_EQ(MidiMessages::MIDI_KBD_NUMBER, c.number) << c.name;
        EXPECT_EQ(MidiMessages::MIDI_KBD_STRING, c.stored) << c.name;
    }

    // The name is reset here so the first choice can show that picking the input's row leaves the
    // stored name untouched. Row 1 is "Hub:Port 2", which a switched-on choice stores together
    // with number 1.
    MidiMessages::MIDI_KBD_STRING = "Keys:Out";
    const struct {
        const char* name;
        int row, inRow;
        bool on;
        std::vector<std::string> journal;
        int number;
        const char* stored;
    } choices[] = {
        {"the input's row", 0, 0, true, {}, 2, "Keys:Out"},
        {"switched off", 1, 0, false, {"kbd off"}, 2, ""},
        {"switched on", 1, 0, true, {"kbd off", "kbd 1"}, 1, "Hub:Port 2"},
    };
    for (const auto& c : choices) {
        ports.journal.clear();
        MidiSetup::ControllerChosen(c.row, c.inRow, c.on);
        EXPECT_EQ(ports.journal, c.journal) << c.name;
        EXPECT_EQ(MidiMessages::MIDI_KBD_NUMBER, c.number) << c.name;
        EXPECT_EQ(MidiMessages::MIDI_KBD_STRING, c.stored) << c.name;
    }
}

// Row 0 stands for all channels, so row n is channel n and the list has 17 rows.
TEST(SetupChannel, AllChannelsThenSixteen) {
    const std::vector<std::string> rows = MidiSetup::ChannelRows();
    ASSERT_EQ(rows.size(), 17u);
    EXPECT_EQ(rows[0], "All Channels");
    EXPECT_EQ(rows[1], "Channel 1");
    EXPECT_EQ(rows[16], "Channel 16");
}
}
