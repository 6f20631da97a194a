// Selecting a program on the instrument, the bank rows, initialising a bank,
// the drag list, the parameter-by-parameter send and the pop-up menu.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "CommandsTestSupport.h"
#include "commands/ProgramCommands.h"
#include "core/Categories.h"
#include "midi/Channel.h"
#include "model/ModelProfile.h"
#include "model/ParameterCatalogue.h"

namespace {
using Selection = CommandsTest;

TEST_F(Selection, SelectingSendsBankProgramRequestAndProgramAgainInOrder) {
    PlayedNotes::MidiChannel = 3;
    // On channel 3, selection sends bank select as controller 0x20 with bank 2, then program
    // change 127. Next comes a System Exclusive request carrying bank 2 and program 127, then the
    // program change again. The editor status shows the number.
    ProgramCommands::SelectProgram(2, 127);
    EXPECT_EQ(Wire(), (std::vector<Bytes>{{0xB3, 0x20, 0x02},
                                          {0xC3, 0x7F},
                                          {0xF0, 0x01, 0x25, 0x05, 0x02, 0x7F, 0xF7},
                                          {0xC3, 0x7F}}));
    EXPECT_EQ(host.editorStatus, std::vector<std::string>{"Trn Prg Chng No. 127"});
    EXPECT_EQ(CurrentProgram::Bank, 2);
    EXPECT_EQ(CurrentProgram::Number, 127);
    EXPECT_TRUE(windows.journal.empty());  // the bank lists are closed
}

// The channel is kept as the settings file holds it; the status bytes carry
// only its low four bits.
TEST_F(Selection, AChannelOutsideZeroToFifteenIsMaskedInTheStatusBytes) {
    // Only the low four bits count: 16 gives 0, 17 gives 1, 2147483647 gives 15, and -1, all ones
    // in two's complement, gives 15.
    const struct {
        int channel;
        std::uint8_t bankStatus, programStatus;
    } cases[] = {{16, 0xB0, 0xC0}, {17, 0xB1, 0xC1}, {2147483647, 0xBF, 0xCF}, {-1, 0xBF, 0xCF}};
    for (const auto& c : cases) {
        PlayedNotes::MidiChannel = c.channel;
        port.sent.clear();
        ProgramCommands::SelectProgram(1, 5);
        const auto wire = Wire();
        ASSERT_EQ(wire.size(), 4u) << c.channel;
        EXPECT_EQ(wire[0], (Bytes{c.bankStatus, 0x20, 0x01})) << c.channel;
        EXPECT_EQ(wire[1], (Bytes{c.programStatus, 0x05})) << c.channel;
        EXPECT_EQ(wire[3], (Bytes{c.programStatus, 0x05})) << c.channel;
        // The stored channel itself stays as set.
        EXPECT_EQ(PlayedNotes::MidiChannel, c.channel);
    }
}

TEST_F(Selection, UnderTheGuardTheProgramIsOnlyMadeCurrentAndSelected) {
    SharedState::ProgramBanksOpen = 1;
    {
        // While the guard lives, selecting makes 1:5 current and updates the open bank lists,
        // clearing the selection in banks 0 and 2 and selecting 1:5. It sends nothing and leaves
        // the status alone.
        Session::SuppressSending guard;
        ProgramCommands::SelectProgram(1, 5);
    }
    EXPECT_EQ(CurrentProgram::Bank, 1);
    EXPECT_EQ(CurrentProgram::Number, 5);
    EXPECT_EQ(windows.journal, (std::vector<std::string>{"select 0:-1", "select 2:-1", "select 1:5"}));
    EXPECT_TRUE(Wire().empty());
    EXPECT_TRUE(host.editorStatus.empty());
}

TEST_F(Selection, NoSelectionOrAPlaceOutsideTheStoreDoesNothing) {
    SharedState::ProgramBanksOpen = 1;
    // Program -1, bank 3, bank -1 and program 128 each fall outside three banks of 128 programs.
    // The current program stays 0:0, and no list changes.
    for (auto [bank, program] : {std::pair{0, -1}, {3, 0}, {-1, 4}, {1, 128}}) {
        ProgramCommands::SelectProgram(bank, program);
        EXPECT_EQ(CurrentProgram::Bank, 0) << bank << ":" << program;
        EXPECT_EQ(CurrentProgram::Number, 0) << bank << ":" << program;
    }
    EXPECT_TRUE(windows.journal.empty());
    EXPECT_TRUE(Wire().empty());
}

TEST_F(Selection, BankRowsAreWrittenInTheListsThatShowTheSlot) {
    FillBanks();
    // The banks window gets the row whenever it is open. The manager gets it only when open and
    // showing the slot's bank, read from CurrentProgram::Bank, so bank 1 with manager bank 1 in
    // the last case writes both.
    const struct {
        const char* name;
        int banksWindow, manager, managerBank, bank;
        std::vector<std::string> journal;
    } cases[] = {
        {"both closed", 0, 0, 0, 0, {}},
        {"banks window", 1, 0, 0, 0, {"bank row 0:10 Slot 0:10       |"}},
        {"manager shows another bank", 1, 1, 1, 0, {"bank row 0:10 Slot 0:10       |"}},
        {"manager shows the bank", 0, 1, 2, 2, {"manager row 10 Slot 2:10       |"}},
        {"both", 1, 1, 1, 1, {"bank row 1:10 Slot 1:10       |", "manager row 10 Slot 1:10       |"}},
    };
    for (const auto& c : cases) {
        windows.journal.clear();
        SharedState::ProgramBanksOpen = c.banksWindow;
        SharedState::BankManagerOpen = c.manager;
        CurrentProgram::Bank = c.managerBank;
        ProgramCommands::BankList(c.bank, 10);
        EXPECT_EQ(windows.journal, c.journal) << c.name;
    }
}

TEST_F(Selection, OfflineRowsAreWrittenFromTheOfflineBank) {
    struct : ToolWindows::OfflineBankSource {
        const Zuziv_program* Program(int bank, int slot) const override {
            return bank == 60 && slot == 3 ? &program : nullptr;
        }
        Zuziv_program program = Pattern(60, "Offline");
    } offline;
    Outlets::OfflineBanks.Set(&offline);
    // The category label is looked up by the program's Cat value, so the row ends with Keys; the
    // empty slot 60:4 writes no row.
    ProgramLibrary::CatLabel[offline.program.Cat()] = "Keys";
    ProgramCommands::PhanList(60, 3);
    ProgramCommands::PhanList(60, 4);  // empty slot
    EXPECT_EQ(windows.journal, std::vector<std::string>{"offline row 3 Offline         |Keys"});
}

TEST_F(Selection, InitialisingABankFillsSeparateInitialProgramsAndTellsTheListsOnly) {
    FillBanks();
    SharedState::ProgramBanksOpen = 1;
    // Every slot of bank 2 gets the initial program and bank 1 stays filled. Each slot is a
    // separate copy, since changing slot 0 leaves slot 1 equal to the initial program.
    ProgramCommands::InitializeBank(2, true);
    Zuziv_program initial;
    initial.INITIALIZE();
    ASSERT_TRUE(initial.OK());
    for (int n = 0; n < 128; ++n) ASSERT_EQ(Slot(2, n), initial) << n;
    EXPECT_EQ(Slot(1, 0), Pattern(128, "Slot 1:0"));
    Slot(2, 0).SetByte(0, 99);
    EXPECT_EQ(Slot(2, 1), initial);
    // One row is written per slot, 128 in all, ending with 2:127, and nothing is sent.
    EXPECT_EQ(windows.journal.size(), 128u);
    EXPECT_EQ(windows.journal.back().rfind("bank row 2:127 ", 0), 0u);
    EXPECT_TRUE(Wire().empty());
}

TEST_F(Selection, DraggedProgramsAreCopiesInOrder) {
    Zuziv_program programs[] = {Pattern(1), Pattern(2), Pattern(3)};
    // Each dragged program is copied into the drag list; a null pointer is refused and adds
    // nothing.
    for (const Zuziv_program& program : programs) EXPECT_TRUE(ProgramCommands::DragProgram(&program));
    EXPECT_FALSE(ProgramCommands::DragProgram(nullptr));
    programs[0].SetByte(0, 77);
    EXPECT_EQ(SharedState::DragList, (std::vector<Zuziv_program>{Pattern(1), Pattern(2), Pattern(3)}));
}

TEST_F(Selection, BulkSendCarriesThePanelParametersAndTheSequencerStepsOnly) {
    // Arpeggiator and sequencer switches by model: switching one on would switch the other off as well.
    for (auto [model, arpeggiator, sequencer] : {std::tuple{InstrumentModel::ModelDesktop, 98, 100}, {InstrumentModel::ModelKeyboard, 104, 106}}) {
        UseModel(model);
        port.sent.clear();
        SharedState::EditBuffer = Pattern(50);
        Zuziv_program program = Pattern(0);
        program.SetByte(static_cast<std::size_t>(arpeggiator), 0);
        program.SetByte(static_cast<std::size_t>(sequencer), 0);
        ProgramCommands::Send_Param_Bulk(program, 0, 383);

        const ParameterCatalogue::Catalogue& catalogue = ModelProfile::For(model)->catalogue;
        std::vector<std::pair<int, int>> expected;
        // For each catalogue row that proposes changes, the expected pair is its NRPN with the
        // program byte clamped to the row's range. The 64 sequencer steps 120 to 183 then go out
        // unclamped, with the NRPN equal to the index.
        for (const auto& row : catalogue.rows) {
            if (!ParameterCatalogue::ProposesChanges(row)) continue;
            expected.emplace_back(*row.nrpn, std::clamp<int>(program.Byte(static_cast<std::size_t>(row.index)), row.min, row.max));
        }
        for (int step = 120; step <= 183; ++step) expected.emplace_back(step, program.Byte(static_cast<std::size_t>(step)));
        const auto sent = SentNrpns();
        // Multisets compare sent and expected pairs regardless of order but with duplicates
        // counted, and both differences must be empty.
        const std::multiset<std::pair<int, int>> got(sent.begin(), sent.end()), want(expected.begin(), expected.end());
        std::vector<std::pair<int, int>> extra, missing;
        std::set_difference(got.begin(), got.end(), want.begin(), want.end(), std::back_inserter(extra));
        std::set_difference(want.begin(), want.end(), got.begin(), got.end(), std::back_inserter(missing));
        EXPECT_EQ(extra, (std::vector<std::pair<int, int>>{})) << model;
        EXPECT_EQ(missing, (std::vector<std::pair<int, int>>{})) << model;
        // The edit buffer holds what was sent; the name and the rest are not touched.
        for (int step = 120; step <= 183; ++step)
            EXPECT_EQ(SharedState::EditBuffer.Byte(static_cast<std::size_t>(step)), program.Byte(static_cast<std::size_t>(step)));
        // Bytes 184 to 255 keep what Pattern(50) set.
        for (std::size_t i = 184; i < 256; ++i) EXPECT_EQ(SharedState::EditBuffer.Byte(i), Pattern(50).Byte(i)) << i;
    }
}

TEST_F(Selection, BulkSendOfOneIndexSendsExactlyThatParameter) {
    const Zuziv_program program = Pattern(9);
    // A range of 3 to 3 sends only NRPN 3, carrying program byte 3.
    ProgramCommands::Send_Param_Bulk(program, 3, 3);
    EXPECT_EQ(SentNrpns(), (std::vector<std::pair<int, int>>{{3, program.Byte(3)}}));
}

TEST_F(Selection, PopMenuGivesThePositionOfTheChoiceOrMinusOne) {
    menus.Choose("Paste");
    // The returned position counts the separator, so Paste, third in the list, gives 2. The menu
    // opens at the given x and y.
    EXPECT_EQ(ProgramCommands::PopMenu({"Copy", "-", "Paste"}, 40, 50), 2);
    ASSERT_EQ(menus.shown().size(), 1u);
    EXPECT_TRUE(menus.shown()[0].menu[1].IsSeparator());
    EXPECT_EQ(menus.shown()[0].at.x, 40);
    EXPECT_EQ(menus.shown()[0].at.y, 50);
    menus.Dismiss();
    // A dismissed menu gives -1.
    EXPECT_EQ(ProgramCommands::PopMenu({"Copy", "-", "Paste"}, 0, 0), -1);
}
}
