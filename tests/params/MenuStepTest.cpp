// A click on a value box's caption: the menu its value-description index
// names, the chosen value routed like a turned knob, a dismissed menu leaving
// everything as it was, and the key picker placed beside the note box.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "RoutingFixture.h"

namespace routing_test {
namespace {

constexpr int DK = InstrumentModel::ModelDesktop;
constexpr int KB = InstrumentModel::ModelKeyboard;

// One menu scenario. valueDescription picks the menu, and maximum goes in the value argument,
// where it becomes the top of a generic menu, as in "Menu values 400 to 46". answer is the
// recorder's reply, with -1 for a dismissed menu; journal and bytes are everything shown, sent and
// stored afterwards.
struct MenuCase {
    const char* name;
    int model;
    int index;
    int valueDescription;
    int nrpn;
    int maximum;
    int answer;
    std::vector<std::string> journal;
    std::vector<std::pair<int, int>> bytes;
};

std::ostream& operator<<(std::ostream& out, const MenuCase& c) { return out << c.name; }

// Worked case: Keyboard index 401 on row 108 answered with 48 is routed like a knob turn. Track
// knob 1 shows 48, the row stores it, and NRPN 78 sends it. An index the model does not own, such
// as 400 on Desktop, falls back to the generic values menu. With answer -1 the journal ends at the
// menu line and no byte changes.
const std::vector<MenuCase> MenuCases = {
    {"DK_destination_box_plain_list", DK, 44, 40, 40, 46, 12, {"Menu destination 0", "EA main 44=12", "NRPN 40=12"},
     {{44, 12}}},
    {"DK_track2_destination", DK, 102, 441, 78, 47, 47,
     {"Menu destination 441", "Knob main 1=47", "EA main 102=47", "NRPN 78=47"}, {{102, 47}}},
    {"DK_track4_destination", DK, 104, 442, 80, 47, 0,
     {"Menu destination 442", "Knob main 3=0", "EA main 104=0", "NRPN 80=0"}, {{104, 0}}},
    {"KB_destination_box", KB, 45, 400, 40, 47, 20, {"Menu destination 400", "EA main 45=20", "NRPN 40=20"},
     {{45, 20}}},
    {"KB_track2_destination", KB, 108, 401, 78, 48, 48,
     {"Menu destination 401", "Knob main 1=48", "EA main 108=48", "NRPN 78=48"}, {{108, 48}}},
    {"KB_track4_destination", KB, 110, 403, 80, 48, 5,
     {"Menu destination 403", "Knob main 3=5", "EA main 110=5", "NRPN 80=5"}, {{110, 5}}},
    // Each model knows only its own destination indexes.
    {"DK_keyboard_index_is_generic", DK, 44, 400, 40, 46, 3, {"Menu values 400 to 46", "EA main 44=3", "NRPN 40=3"},
     {{44, 3}}},
    {"KB_desktop_index_is_generic", KB, 45, 40, 40, 47, 3, {"Menu values 40 to 47", "EA main 45=3", "NRPN 40=3"},
     {{45, 3}}},
    {"DK_assign_knob", DK, 105, 105, 105, 199, 150, {"Menu assign", "EA main 105=150", "NRPN 105=150"},
     {{105, 150}}},
    {"KB_clock_modes", KB, 50, 999, 45, 3, 2, {"Menu clock", "EA main 50=2", "NRPN 45=2"}, {{50, 2}}},
    {"DK_clock_divide_through_its_row", DK, 96, 92, 92, 12, 6,
     {"Menu values 92 to 12", "Knob main 5=6", "EA main 96=6", "NRPN 92=6"}, {{96, 6}}},
    {"DK_dismissed_destination", DK, 44, 40, 40, 46, -1, {"Menu destination 0"}, {}},
    {"KB_dismissed_generic", KB, 13, 11, 11, 3, -1, {"Menu values 11 to 3"}, {}},
    {"DK_dismissed_clock", DK, 50, 999, 45, 3, -1, {"Menu clock"}, {}},
};

class MenuStep : public RoutingTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MenuStep, ChosenValueIsRoutedLikeATurnedKnob) {
    const MenuCase& c = GetParam();
    UseModel(c.model);
    recorder.menuAnswer = c.answer;
    ParameterRouting::SendParamChange(ParameterRouting::KindMenu, c.index, c.valueDescription, c.nrpn, c.maximum);
    EXPECT_EQ(recorder.journal, c.journal);
    EXPECT_EQ(ChangedBytes(), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(BothModels, MenuStep, ::testing::ValuesIn(MenuCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Opening menu 403 sets MenuFlag to 403. A second menu, answered by the recorder's default reply,
// leaves the flag as the first call set it, and neither call sends or stores anything.
TEST_F(RoutingTest, DismissedMenuKeepsTheMenuFlagItSet) {
    UseModel(KB);
    ParameterRouting::SYNCosc = true;
    ParameterRouting::SendParamChange(ParameterRouting::KindMenu, 110, 403, 80, 48);
    EXPECT_EQ(ParameterRouting::MenuFlag, 403);
    ParameterRouting::SendParamChange(ParameterRouting::KindMenu, 0, 0, 0, 120);
    EXPECT_EQ(ParameterRouting::MenuFlag, 403);
    EXPECT_TRUE(recorder.wire.empty());
    EXPECT_TRUE(ChangedBytes().empty());
}

// A menu choice of 30 for row 0, stored at 24, is a +6 delta, so row 6 moves from 36 to 42, and
// the two go out as NRPNs 0 and 5, just as after a turned knob.
TEST_F(RoutingTest, MenuChoiceOfALinkedParameterIsLinked) {
    UseModel(DK);
    ParameterRouting::SYNCosc = true;
    SetBytes({{0, 24}, {6, 36}});
    recorder.menuAnswer = 30;
    ParameterRouting::SendParamChange(ParameterRouting::KindMenu, 0, 0, 0, 120);
    EXPECT_EQ(recorder.wire, (std::vector<std::pair<int, int>>{{0, 30}, {5, 42}}));
}

// The note box's geometry arrives already zoomed; the picker's offsets from it
// are scaled once.
struct PickerCase {
    const char* name;
    int model;
    // What the recorder reports as the note box's place when the picker asks for it.
    ParameterRouting::ControlPlace place;
    // Row 92 on Desktop and row 96 on Keyboard carry NRPN 111 in their catalogues, the number
    // passed below as both value description and NRPN.
    int noteBox;
    int left;
    int top;
};

std::ostream& operator<<(std::ostream& out, const PickerCase& c) { return out << c.name; }

class KeyPicker : public RoutingTest, public ::testing::WithParamInterface<PickerCase> {};

TEST_P(KeyPicker, OpensBesideTheNoteBoxAndChangesNothing) {
    const PickerCase& c = GetParam();
    UseModel(c.model);
    // Preset so the test can show that opening the picker leaves MenuFlag untouched.
    ParameterRouting::MenuFlag = 441;
    recorder.place = c.place;
    // placeAsked records which row's place the picker requested, which must be the note box row
    // passed here.
    ParameterRouting::SendParamChange(ParameterRouting::KindMenu, c.noteBox, 111, 111, 127);
    EXPECT_EQ(recorder.placeAsked, c.noteBox);
    EXPECT_EQ(recorder.journal, std::vector<std::string>{"Picker " + std::to_string(c.left) + "," +
                                                         std::to_string(c.top) + " for " +
                                                         std::to_string(c.noteBox)});
    EXPECT_TRUE(ChangedBytes().empty());
    EXPECT_EQ(ParameterRouting::MenuFlag, 441);
}

// The zoomed cases scale the 1.0 place's last three fields by the zoom: 1.5 gives 1626, 297 and
// 48, and 0.5 gives 542, 99 and 16.
INSTANTIATE_TEST_SUITE_P(
    BothModels, KeyPicker,
    ::testing::Values(PickerCase{"DK_zoom_100", DK, {100, 50, 1.0, 1084, 198, 32}, 92, 574, 302},
                      PickerCase{"KB_zoom_100", KB, {0, 0, 1.0, 1084, 198, 32}, 96, 474, 252},
                      PickerCase{"DK_zoom_150", DK, {100, 50, 1.5, 1626, 297, 48}, 92, 811, 428},
                      PickerCase{"KB_zoom_50", KB, {200, 80, 0.5, 542, 99, 16}, 96, 437, 206}),
    [](const auto& info) { return std::string(info.param.name); });

}
}
