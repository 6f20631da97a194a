// Global values the instrument reports, and the window and editor channel they reach.
#include <gtest/gtest.h>

#include <map>

#include "GlobalsFixture.h"
#include "midi/Channel.h"

namespace {
using GlobalSettings::Values;
using Receive = GlobalsTest;

// Each routine gets every number from 380 to 412 with value 1. Only the index its table names may
// change; every other number is dropped and nothing is sent back. The Desktop table has 12 numbers
// and the Keyboard one 19, so Desktop drops 387, which the Keyboard stores at index 9.
TEST_F(Receive, EachModelMapsItsNumbersAndDropsTheRest) {
    const std::map<int, int> desktop = {{384, 0}, {385, 1}, {386, 2}, {388, 3},  {390, 4},  {391, 5},
                                        {394, 6}, {395, 7}, {405, 8}, {406, 9}, {396, 14}, {392, 21}};
    const std::map<int, int> keyboard = {{384, 0},  {385, 1},  {386, 2},  {388, 3},  {390, 4},
                                         {391, 5},  {394, 6},  {395, 7},  {406, 8},  {387, 9},
                                         {389, 10}, {400, 11}, {404, 12}, {397, 13}, {396, 14},
                                         {393, 15}, {399, 16}, {398, 17}, {403, 20}};
    const struct {
        const char* model;
        void (*map)(int, int);
        const std::map<int, int>& indices;
    } models[] = {{"Desktop", GlobalSettings::ReceivedDesktop, desktop},
                  {"Keyboard", GlobalSettings::ReceivedKeyboard, keyboard}};
    // No received value here equals this, so a write of any value, 0 included, shows up as a
    // change.
    constexpr int Untouched = -7;
    // Every number the drain hands over, and a few it never does.
    for (const auto& model : models) {
        for (int nrpn = 380; nrpn <= 412; ++nrpn) {
            SCOPED_TRACE(std::string(model.model) + " NRPN " + std::to_string(nrpn));
            // Refilled for each number so that each number is judged on its own writes alone.
            Values.fill(Untouched);
            model.map(nrpn, 1);
            const auto found = model.indices.find(nrpn);
            for (std::size_t i = 0; i < Values.size(); ++i) {
                const bool mapped = found != model.indices.end() && static_cast<int>(i) == found->second;
                ASSERT_EQ(Values[i], mapped ? 1 : Untouched) << "index " << i;
            }
        }
    }
    // The routines also leave the send guard cleared, as they found it.
    EXPECT_TRUE(port.sent.empty());
    EXPECT_FALSE(Session::SendSuppressed);
}

// With the window open, one received number shows exactly one control: "slider i value text",
// "item i value" or "tick i on|off". Slider text is offset from the value: 55 shows as 5 on
// Desktop index 1 (value minus 50), and 20 shows as 6 on Keyboard index 20 (value minus 14). A
// tick is on for 1 and off for 2.
TEST_F(Receive, TheOpenWindowShowsEachKindOfControl) {
    const struct {
        void (*map)(int, int);
        int nrpn, value;
        std::string shown;
    } cases[] = {
        {GlobalSettings::ReceivedDesktop, 385, 55, "slider 1 55 5"},
        {GlobalSettings::ReceivedDesktop, 384, 0, "slider 0 0 -12"},
        {GlobalSettings::ReceivedDesktop, 396, 1, "item 14 1"},
        {GlobalSettings::ReceivedDesktop, 392, 1, "tick 21 on"},
        {GlobalSettings::ReceivedDesktop, 394, 2, "tick 6 off"},
        {GlobalSettings::ReceivedDesktop, 388, 9, "item 3 9"},
        {GlobalSettings::ReceivedKeyboard, 406, 1, "item 8 1"},
        {GlobalSettings::ReceivedKeyboard, 403, 20, "slider 20 20 6"},
        {GlobalSettings::ReceivedKeyboard, 403, 0, "slider 20 0 -14"},
        {GlobalSettings::ReceivedKeyboard, 389, 0, "tick 10 off"},
        {GlobalSettings::ReceivedKeyboard, 398, 3, "item 17 3"},
    };
    OpenWindow();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nrpn);
        // Cleared for each case so the expectation holds only that case's single entry.
        view.shown.clear();
        c.map(c.nrpn, c.value);
        EXPECT_EQ(view.shown, std::vector<std::string>{c.shown});
    }
    EXPECT_TRUE(port.sent.empty());
}

// Number 386 (index 2) is the channel in both models. While a window is open, a received 1 to 16
// sets the editor channel to one less (5 gives 4), and 0 gives 0. The setup pop-up is shown only
// while MidiSetupOpen is set. With no window nothing is shown and the channel keeps 9, yet
// Values[2] always takes the received value.
TEST_F(Receive, ReceivedChannelMovesTheEditorChannelOnlyWhileAWindowIsOpen) {
    const struct {
        const char* name;
        void (*map)(int, int);
        int window, setup, value, after;
        std::vector<std::string> shown;
    } cases[] = {
        {"Desktop, setup open", GlobalSettings::ReceivedDesktop, 1, 1, 5, 4, {"item 2 5", "setup 5"}},
        {"Keyboard, setup open", GlobalSettings::ReceivedKeyboard, 1, 1, 16, 15, {"item 2 16", "setup 16"}},
        {"all channels", GlobalSettings::ReceivedKeyboard, 1, 0, 0, 0, {"item 2 0"}},
        {"Desktop, no window", GlobalSettings::ReceivedDesktop, 0, 1, 5, 9, {}},
        {"Keyboard, no window", GlobalSettings::ReceivedKeyboard, 0, 1, 5, 9, {}},
        // No channel: the editor keeps its own, the pop-ups are given the value as it came.
        {"Desktop, 17", GlobalSettings::ReceivedDesktop, 1, 1, 17, 9, {"item 2 17", "setup 17"}},
        {"Keyboard, 200", GlobalSettings::ReceivedKeyboard, 1, 0, 200, 9, {"item 2 200"}},
        {"Keyboard, -3", GlobalSettings::ReceivedKeyboard, 1, 0, -3, 9, {"item 2 -3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        view.shown.clear();
        SharedState::MainWindowOpen = c.window;
        MidiMessages::MidiSetupOpen = c.setup;
        // No case sets 9 by itself, so a kept channel is told apart from a moved one.
        PlayedNotes::MidiChannel = 9;
        c.map(386, c.value);
        EXPECT_EQ(Values[2], c.value);
        EXPECT_EQ(PlayedNotes::MidiChannel, c.after);
        EXPECT_EQ(view.shown, c.shown);
    }
    EXPECT_TRUE(port.sent.empty());
}

// A stored channel outside 0 to 16, whether from the dump or written straight into Values[2],
// leaves the editor channel at 3. So the next change still goes out with status 0xB3.
TEST_F(Receive, ChannelFromTheInstrumentOutsideItsRangeKeepsStatusBytesOnTheEditorsChannel) {
    Model(InstrumentModel::ModelDesktop);
    OpenWindow();
    PlayedNotes::MidiChannel = 3;
    // Channel value 33 in a dump, then 40 when the window fills itself.
    GlobalSettings::TakeDump({0xF0, 0x01, 0x25, 0x0F, 0x0C, 0x00, 0x00, 0x00, 0x01, 0x02, 0xF7});
    Values[2] = 40;
    {
        const Session::SuppressSending guard;
        // ShowDesktop fills the window only inside the guard, as a later test checks.
        GlobalSettings::ShowDesktop();
    }
    EXPECT_EQ(PlayedNotes::MidiChannel, 3);
    GlobalSettings::SetDesktopValue(1, 50);
    // Controllers 99 and 98 give NRPN 3 * 128 + 1 = 385, Desktop index 1; controllers 6 and 38
    // carry 0 * 128 + 50.
    EXPECT_EQ(port.ToInstrument(), (Wire{{0xB3, 99, 3}, {0xB3, 98, 1}, {0xB3, 6, 0}, {0xB3, 38, 50}}));
}

// The routines hand the send guard back as the caller had it, false or true, and never send what
// they took. They still store 20 at index 20 and 55 at index 1.
TEST_F(Receive, ReceivedValuesAreNeverSentBackWhateverTheCallersGuard) {
    for (const bool callerGuard : {false, true}) {
        SCOPED_TRACE(callerGuard);
        Session::SendSuppressed = callerGuard;
        GlobalSettings::ReceivedKeyboard(403, 20);
        GlobalSettings::ReceivedDesktop(385, 55);
        GlobalSettings::TakeDump({0xF0, 0x01, 0x27, 0x0F, 0x0C, 0x00, 0xF7});
        EXPECT_EQ(Session::SendSuppressed, callerGuard);
    }
    // Cleared so the test ends with sending allowed again.
    Session::SendSuppressed = false;
    EXPECT_EQ(Values[20], 20);
    EXPECT_EQ(Values[1], 55);
    EXPECT_TRUE(port.sent.empty());
}

// In three cases the guard, the open window or both are missing; neither routine then shows
// anything or moves the channel.
TEST_F(Receive, WindowsFillOnlyWhileGuardedAndOpen) {
    // A stored channel of 5 would move the editor channel to 4 if a fill went through, so a kept 9
    // proves that none did.
    Values[2] = 5;
    PlayedNotes::MidiChannel = 9;
    const struct {
        bool guard;
        int window;
    } closed[] = {{false, 1}, {true, 0}, {false, 0}};
    for (const auto& c : closed) {
        SharedState::MainWindowOpen = c.window;
        Session::SendSuppressed = c.guard;
        GlobalSettings::ShowDesktop();
        GlobalSettings::ShowKeyboard();
    }
    Session::SendSuppressed = false;
    EXPECT_TRUE(view.shown.empty());
    EXPECT_EQ(PlayedNotes::MidiChannel, 9);
}

// With every stored value still 0, the Desktop fill shows indices 0 to 9 at 0, with slider texts
// at their offsets. It also sets the editor channel from 9 to 0, as a received 0 does.
TEST_F(Receive, WindowsOpenedBeforeAnyDumpShowTheStartValuesAndChannelOne) {
    OpenWindow();
    PlayedNotes::MidiChannel = 9;
    {
        const Session::SuppressSending guard;
        GlobalSettings::ShowDesktop();
    }
    EXPECT_EQ(view.shown, (std::vector<std::string>{"slider 0 0 -12", "slider 1 0 -50", "item 2 0", "item 3 0",
                                                    "item 4 0", "item 5 0", "tick 6 off", "tick 7 off",
                                                    "item 8 0", "item 9 0"}));
    EXPECT_EQ(PlayedNotes::MidiChannel, 0);
    view.shown.clear();
    {
        const Session::SuppressSending guard;
        GlobalSettings::ShowKeyboard();
    }
    // Nineteen controls, as many as the Keyboard receive table has numbers, ending with index 20's
    // slider at value 0 and text -14.
    ASSERT_EQ(view.shown.size(), 19u);
    EXPECT_EQ(view.shown.back(), "slider 20 0 -14");
    EXPECT_TRUE(port.sent.empty());
}
}
