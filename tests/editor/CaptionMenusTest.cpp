/*
 * Checks the ValueCaptions menu builders and pop-ups. Each builder returns a MenuModel of
 * MenuItems, each holding text and either a tag or children, and the helpers below flatten it into
 * (text, tag) choices in display order. Each pop-up function builds a menu, keeps it in BaseMenu,
 * and hands it to the presenter wired into Outlets::Menus, then returns the chosen tag or -1.
 * ScriptedMenuPresenter answers each menu it is shown with the next queued choice or dismissal,
 * and records what it was shown and where.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "editor/CaptionMenus.h"
#include "editor/ScriptedMenuPresenter.h"
#include "support/SharedState.h"

using namespace ValueCaptions;

namespace {
using Choice = std::pair<std::string, int>;

// Every choosable item, submenus included, in the order a user sees them.
std::vector<Choice> Choices(const MenuModel& menu) {
    // Works depth first, so a submenu's items take its place in the list. Every leaf is assumed to
    // carry a tag.
    std::vector<Choice> choices;
    for (const MenuItem& item : menu) {
        if (item.IsSubmenu()) {
            const auto inner = Choices(item.children);
            choices.insert(choices.end(), inner.begin(), inner.end());
        } else {
            choices.emplace_back(item.text, *item.tag);
        }
    }
    return choices;
}

std::vector<int> Tags(const MenuModel& menu) {
    std::vector<int> tags;
    for (const auto& [text, tag] : Choices(menu)) tags.push_back(tag);
    return tags;
}

// The root's entries: submenu heads marked with a trailing ">".
std::vector<std::string> TopLevel(const MenuModel& menu) {
    std::vector<std::string> texts;
    for (const MenuItem& item : menu) texts.push_back(item.IsSubmenu() ? item.text + " >" : item.text);
    return texts;
}

// Throws instead of returning end, so a missing submenu fails the test at once.
const MenuItem& Submenu(const MenuModel& menu, const std::string& text) {
    const auto it = std::find_if(menu.begin(), menu.end(),
                                 [&](const MenuItem& item) { return item.IsSubmenu() && item.text == text; });
    if (it == menu.end()) throw std::runtime_error("no submenu " + text);
    return *it;
}

// Includes both ends. A first value greater than last gives an empty list.
std::vector<int> Ints(int first, int last) {
    std::vector<int> values;
    for (int v = first; v <= last; ++v) values.push_back(v);
    return values;
}
}

// Tags run from 0 to the given maximum but stop where a kind has no more captions. Kind 38 has
// five captions, so a maximum of 10 still lists only 0-4. Kind 20 with maximum 254 shows each
// value minus 127, from -127 to 127. A negative maximum gives an empty menu.
TEST(ParameterMenu, ListsTheCaptionsFromZeroUpAndSkipsTheMarker) {
    const struct {
        int kind, maximum;
        std::vector<int> tags;
        const char* first;
        const char* last;
    } cases[] = {
        {38, 4, Ints(0, 4), "Triangle", "Random"},
        {38, 10, Ints(0, 4), "Triangle", "Random"},  // 5-10 have no entry
        {65, 22, Ints(0, 22), "Off", "Peak Hold"},
        {92, 12, Ints(0, 12), "Half Note", "64th N T"},
        {93, 12, Ints(0, 12), "Range   0", "Range   12"},
        {1, 0, {0}, "-50", "-50"},
        {2, 103, Ints(0, 103), "OFF", "PW 99"},
        {20, 254, Ints(0, 254), "-127", "127"},
    };
    for (const auto& c : cases) {
        const MenuModel menu = BuildParameterMenu(c.kind, c.maximum);
        EXPECT_EQ(Tags(menu), c.tags) << "kind " << c.kind;
        ASSERT_FALSE(menu.empty());
        EXPECT_EQ(menu.front().text, c.first) << "kind " << c.kind;
        EXPECT_EQ(menu.back().text, c.last) << "kind " << c.kind;
    }
    EXPECT_TRUE(BuildParameterMenu(3, -1).empty());
    EXPECT_TRUE(BuildParameterMenu(38, -5).empty());
}

TEST(ClockMenu, FourModes) {
    EXPECT_EQ(Choices(BuildClockMenu()),
              (std::vector<Choice>{{"Internal", 0}, {"Internal-Sent", 1}, {"External", 2}, {"External-Sent", 3}}));
}

// The 46 common choices are 0-43 plus 45 and 46, which sit in the OSC submenu right after the
// first nine tags. Tag 44 is left for the flag-dependent tail.
TEST(DestinationMenu, CommonPart) {
    const MenuModel menu = BuildDestinationMenu(12345);  // a flag that adds nothing
    EXPECT_EQ(TopLevel(menu),
              (std::vector<std::string>{
                  "Off", "OSC >", "Low Pass", "Resonance", "Audio Mod", "VCA Level", "Output Pan", "LFO >",
                  "ENVELOPE >", "Mod 1 Amt", "Mod 2 Amt", "Mod 3 Amt", "Mod 4 Amt"
              }));
    std::vector<int> expected = Ints(0, 43);
    expected.insert(expected.begin() + 9, {45, 46});
    EXPECT_EQ(Tags(menu), expected);
    EXPECT_EQ(Choices(Submenu(menu, "OSC").children).back(), (Choice{"Sub Osc 2", 46}));
    EXPECT_EQ(Choices(Submenu(menu, "LFO").children).front(), (Choice{"LFO 1 Freq", 14}));
    EXPECT_EQ(Choices(Submenu(menu, "ENVELOPE").children).back(), (Choice{"Env All Releases", 39}));
}

// Flags 400, 401 and 403 give the feedback pair, and 401 and 403 add a slew entry at 48. Flags 0,
// 441 and 442 give Audio In Vol, and 441 and 442 add a slew entry at 47. Flag -1 adds nothing.
TEST(DestinationMenu, LastItemsByFlag) {
    const struct {
        int flag;
        std::vector<Choice> tail;  // the items after "Mod 4 Amt"
    } cases[] = {
        {400, {{"Feedback Vol", 44}, {"Feedback Gain", 47}}},
        {401, {{"Feedback Vol", 44}, {"Feedback Gain", 47}, {"Sequencer 1 Slew", 48}}},
        {403, {{"Feedback Vol", 44}, {"Feedback Gain", 47}, {"Sequencer 3 Slew", 48}}},
        {0, {{"Audio In Vol", 44}}},
        {441, {{"Audio In Vol", 44}, {"Sequencer 1 Slew", 47}}},
        {442, {{"Audio In Vol", 44}, {"Sequencer 3 Slew", 47}}},
        {-1, {}},
    };
    for (const auto& c : cases) {
        const MenuModel menu = BuildDestinationMenu(c.flag);
        const std::vector<Choice> all = Choices(menu);
        // The total is the 46 common choices plus the tail. The tail entries stand at the top
        // level, after the 13 common entries.
        ASSERT_EQ(all.size(), 46 + c.tail.size()) << "flag " << c.flag;
        EXPECT_EQ(std::vector<Choice>(all.begin() + 46, all.end()), c.tail) << "flag " << c.flag;
        EXPECT_EQ(menu.size(), 13 + c.tail.size()) << "flag " << c.flag;  // the tail stands at the top level
    }
}

// Each box must be able to reach every value it accepts, once.
TEST(DestinationMenu, OffersEveryValueOfItsBoxOnce) {
    // Each flag is paired with the highest value its box accepts. Flag 0 covers 0-46, flags 441,
    // 442 and 400 add 47, and flags 401 and 403 reach 48.
    const struct { int flag, maximum; } boxes[] = {{0, 46}, {441, 47}, {442, 47}, {400, 47}, {401, 48}, {403, 48}};
    for (const auto& box : boxes) {
        std::vector<int> tags = Tags(BuildDestinationMenu(box.flag));
        std::sort(tags.begin(), tags.end());
        EXPECT_EQ(tags, Ints(0, box.maximum)) << "flag " << box.flag;
    }
}

TEST(AssignMenu, Groups) {
    const MenuModel menu = BuildAssignMenu();
    // There are 28 top-level entries. The "SEQUENCER MOD/CNTR " head ends in a space, so it reads
    // with two spaces before ">".
    EXPECT_EQ(TopLevel(menu), (std::vector<std::string>{
        "OSC >", "LOWPASS FILTER >", "VCA >", "LFO >", "ENVELOPE 3 >", "P-Bend Range", "OSC 1->2 Mix", "Noise Level",
        "Audio In Volume", "Preset Volume", "LFO 1 Freq", "MODULATION >", "CONTROLS >", "Clock Divide", "Arp Mode",
        "Arp On/Off", "Sequencer Trigger", "Sequencer On/Off", "Sequence 1 Dest", "Sequence 2 Dest", "Sequence 3 Dest",
        "Sequence 4 Dest", "SEQUENCER MOD/CNTR  >", "SEQ 1 STEPS >", "SEQ 2 STEPS >", "SEQ 3 STEPS >", "SEQ 4 STEPS >",
        "NAME CHAR >"
    }));
    // Each submenu's tags are the parameter indices it offers, in order, and its last choice pairs
    // the final caption with its index.
    const struct {
        const char* submenu;
        std::vector<int> tags;
        Choice last;
    } groups[] = {
        {"OSC",
         [] {
             auto v = Ints(0, 14);
             v.push_back(16);
             return v;
         }(),
         {"Key Assign", 16}},
        {"LOWPASS FILTER", Ints(20, 31), {"Filter Env Release", 31}},
        {"VCA", Ints(32, 39), {"VCA Env Release", 39}},
        {"LFO", Ints(42, 61), {"Env 3 Mod Destin", 61}},
        {"ENVELOPE 3", Ints(62, 70), {"Mod 1 Source", 70}},
        {"MODULATION", Ints(71, 84), {"Pressure Amount", 84}},
        {"CONTROLS", Ints(85, 95), {"BMP Tempo", 95}},
        {"SEQUENCER MOD/CNTR ", Ints(105, 110), {"  Reserved", 110}},
        {"SEQ 1 STEPS", Ints(120, 135), {"Seq 1 Step 16", 135}},
        {"SEQ 3 STEPS", Ints(152, 167), {"Seq 3 Step 16", 167}},
        {"NAME CHAR", Ints(184, 199), {"Name Character 16", 199}},
    };
    for (const auto& g : groups) {
        const MenuModel& items = Submenu(menu, g.submenu).children;
        EXPECT_EQ(Tags(items), g.tags) << g.submenu;
        EXPECT_EQ(Choices(items).back(), g.last) << g.submenu;
    }
}

TEST(AssignMenu, OffersEveryAssignableParameterOnce) {
    std::vector<int> tags = Tags(BuildAssignMenu());
    // 191 = 111 parameters from 0-110 plus 80 from 120-199. Indices 111-119 are never offered.
    EXPECT_EQ(tags.size(), 191u);
    std::sort(tags.begin(), tags.end());
    std::vector<int> expected = Ints(0, 110);
    const std::vector<int> upper = Ints(120, 199);
    expected.insert(expected.end(), upper.begin(), upper.end());
    EXPECT_EQ(tags, expected);
}

using MenuPopUp = SharedStateTest;

// The script is used in order, one answer per shown menu. Sawtooth is tag 2 of kind 38, and the
// first dismissal gives -1. The same slew text maps to different tags depending on the flag. The
// last dismissal answers the second AssignMenu, and eight menus are shown in all.
TEST_F(MenuPopUp, ReturnsTheChosenTagOrMinusOne) {
    ScriptedMenuPresenter presenter;
    Outlets::Menus.Set(&presenter);
    presenter.Choose("Sawtooth");
    presenter.Dismiss();
    presenter.Choose("Sequencer 1 Slew");
    presenter.Choose("Sequencer 1 Slew");
    presenter.Choose("Feedback Vol");
    presenter.Choose("Seq 3 Step 16");
    presenter.Choose("External-Sent");
    presenter.Dismiss();
    EXPECT_EQ(ParameterMenus(0, 38, 4), 2);
    EXPECT_EQ(ParameterMenus(0, 38, 4), -1);
    EXPECT_EQ(DestinationMenu(0, 401), 48);  // the Keyboard's slew value
    EXPECT_EQ(DestinationMenu(0, 441), 47);  // the Desktop's, same text
    EXPECT_EQ(DestinationMenu(0, 400), 44);
    EXPECT_EQ(AssignMenu(0), 167);
    EXPECT_EQ(ClockMenu(0), 3);
    EXPECT_EQ(AssignMenu(0), -1);
    EXPECT_EQ(presenter.shown().size(), 8u);
}

// The presenter is still called with the empty menu, and nothing in that menu can match the queued
// Triangle.
TEST_F(MenuPopUp, AnEmptyMenuIsShownAndGivesMinusOne) {
    ScriptedMenuPresenter presenter;
    Outlets::Menus.Set(&presenter);
    presenter.Choose("Triangle");
    EXPECT_EQ(ParameterMenus(0, 38, -1), -1);
    ASSERT_EQ(presenter.shown().size(), 1u);
    EXPECT_TRUE(presenter.shown()[0].menu.empty());
}

// The first argument moves the menu left of the pointer: 30 opens it at x 270 and -30 at x 330,
// with y unchanged.
TEST_F(MenuPopUp, OpensAtThePointerMovedLeftByTheShift) {
    ScriptedMenuPresenter presenter;
    Outlets::Menus.Set(&presenter);
    presenter.SetPointer({300, 200});
    ClockMenu(0);
    ClockMenu(30);
    ClockMenu(-30);
    ASSERT_EQ(presenter.shown().size(), 3u);
    const std::vector<std::pair<int, int>> expected = {{300, 200}, {270, 200}, {330, 200}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(presenter.shown()[i].at.x, expected[i].first) << i;
        EXPECT_EQ(presenter.shown()[i].at.y, expected[i].second) << i;
    }
}

// BaseMenu starts empty, and each pop-up replaces it with the menu it just built.
TEST_F(MenuPopUp, KeepsTheLastMenuBuilt) {
    EXPECT_TRUE(BaseMenu.empty());
    ScriptedMenuPresenter presenter;
    Outlets::Menus.Set(&presenter);
    ParameterMenus(0, 38, 4);
    EXPECT_EQ(Tags(BaseMenu), Ints(0, 4));
    ClockMenu(0);
    EXPECT_EQ(Tags(BaseMenu), Ints(0, 3));
}

// No presenter is set in this test, so every pop-up returns -1.
TEST_F(MenuPopUp, WithoutAPresenterEveryMenuIsDismissed) {
    EXPECT_EQ(ParameterMenus(0, 38, 4), -1);
    EXPECT_EQ(ClockMenu(0), -1);
    EXPECT_EQ(DestinationMenu(0, 400), -1);
    EXPECT_EQ(AssignMenu(0), -1);
}
