// The bank manager's operations: the bank list, auditioning, copy and paste,
// the library commands, New Bank and the arrow buttons.
#include <gtest/gtest.h>

#include "ManagerFixture.h"
#include "commands/ProgramListCommands.h"
#include "library/BankManager.h"
#include "library/ManagerDrops.h"
#include "library/ManagerMenu.h"

using namespace BankManager;

namespace {
using Manager = ManagerTest;

TEST_F(Manager, TheBankListShowsTheCurrentBankAndNamesItsLetter) {
    EXPECT_EQ(FindOutBank(), 0) << "an empty list counts as bank A";
    // Bank_DisplayAll lists whichever bank CurrentProgram::Bank names when it is called.
    CurrentProgram::Bank = 1;
    Slot(1, 127).SetCat(3);
    // Bank B is listed. The number column joins the letter to the 1-based slot in three digits
    // (slot 0 is B001, slot 127 is B128), while the slot column keeps the 0-based index.
    Bank_DisplayAll();
    ASSERT_EQ(manager.rows.size(), 128u);
    EXPECT_EQ(manager.rows[0].number, "B001");
    EXPECT_EQ(manager.rows[0].slot, "0");
    EXPECT_EQ(manager.rows[127].number, "B128");
    EXPECT_EQ(manager.rows[127].slot, "127");
    // Names are compared with their padding, which fills 16 characters.
    EXPECT_EQ(manager.rows[127].name, "Slot 1:127      ") << "the name as stored";
    EXPECT_EQ(manager.rows[127].category, "Cat 3");
    // The four bank menu captions name the listed bank's letter, so they change with each
    // ShowBank.
    EXPECT_EQ(manager.captions, (std::map<std::string, std::string>{{"mnuLUD", "Load to Bank B"},
                                                                    {"mnuSUD", "Save Bank B"},
                                                                    {"mnuTR", "Transmit Bank B"},
                                                                    {"mnuRC", "Receive Bank B"}}));
    ShowBank(2);
    EXPECT_EQ(manager.rows[0].number, "C001");
    EXPECT_EQ(manager.captions["mnuRC"], "Receive Bank C");

    // The instrument changes the current bank; the list still shows C.
    CurrentProgram::Bank = 0;
    // FindOutBank follows the list, not the instrument. After ShowBank(2) it reports C even though
    // CurrentProgram::Bank is back to 0, and asking sends no MIDI.
    EXPECT_EQ(FindOutBank(), 2);
    EXPECT_TRUE(Sent().empty());
}

// Without useBankData, choosing row 17 of bank C switches the instrument. It sends controller 0x20
// with bank 2, a program change to 17, a SysEx carrying 2 and 17, then the program change again.
TEST_F(Manager, ABankRowWithoutBankDataSelectsTheProgramOnTheInstrument) {
    ShowBank(2);
    Change_BankSelection(17, View({17}, {}));
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0xB0, 0x20, 0x02},
                                          {0xC0, 17},
                                          {0xF0, 0x01, 0x25, 0x05, 0x02, 17, 0xF7},
                                          {0xC0, 17}}));
    EXPECT_EQ(CurrentProgram::Number, 17);
    EXPECT_EQ(ProgramLibrary::SelectedBankSlot, 17);
}

// The list shows A while CurrentProgram::Bank is 2, and every operation below must act on A.
TEST_F(Manager, TheBankListActsOnTheBankItShowsAfterTheInstrumentChangedTheCurrentOne) {
    Bank_DisplayAll();  // bank A
    CurrentProgram::Bank = 2;
    ProgramLibrary::SelectedBankSlot = 10;

    // The drag list is filled by hand, as the offspring source would leave it, so the drop has
    // something to write.
    SharedState::DragList = {Pattern(7, "Kid")};
    PrGrid_DropObject(TagTheKid, View({}, {}));
    // The kid lands in bank A at SelectedBankSlot 10, and only that slot is dumped. Bank C's slot
    // 10 keeps its own program.
    EXPECT_EQ(SentDumps().program, (std::vector<std::pair<int, int>>{{0, 10}}));
    EXPECT_EQ(Trimmed(Slot(0, 10)), "Kid");
    EXPECT_EQ(Trimmed(Slot(2, 10)), "Slot 2:10");
    EXPECT_EQ(windows.journal, std::vector<std::string>{"manager row 10 Kid             |" +
                                                        ProgramLibrary::CategoryName(Slot(0, 10).Cat())})
        << "the row shown follows, once";

    // Copy also reads from the listed bank, so the clipboard holds bank A's slot 5.
    CopyFromBank(View({5}, {}));
    EXPECT_EQ(SharedState::Clipboard, std::vector<Zuziv_program>{Slot(0, 5)});

    // Selecting a row makes the listed bank current again: the bank select carries 0, and
    // CurrentProgram moves to A, slot 5.
    Change_BankSelection(5, View({5}, {}));
    EXPECT_EQ(Sent().front(), (Bytes{0xB0, 0x20, 0x00})) << "bank select for A";
    EXPECT_EQ(CurrentProgram::Bank, 0);
    EXPECT_EQ(CurrentProgram::Number, 5);
}

// With useBankData, the slot's stored program is auditioned rather than selected on the
// instrument, and no program change goes out in either send mode.
TEST_F(Manager, ABankRowWithBankDataAuditionsTheProgramInEitherSendMode) {
    ShowBank(1);
    ManagerView view = View({40}, {});
    view.useBankData = true;
    for (const bool byParameter : {false, true}) {
        CurrentProgram::EditSendsNrpn = byParameter;
        Change_BankSelection(40, view);
        const std::vector<Bytes> sent = Sent();
        for (const Bytes& message : sent) EXPECT_NE(message[0] & 0xF0, 0xC0) << "no program change";
        if (!byParameter) {
            // In dump mode the whole program goes as exactly one edit-buffer dump.
            EXPECT_EQ(sent, std::vector<Bytes>{SentDumps::Format_Zuziv_Program_Edit(Slot(1, 40))});
        } else {
            // Every parameter as NRPN; the first sequencer step shows it is the slot's program.
            ASSERT_GT(sent.size(), 64u * 4);
            // Controller 38 is the NRPN data entry LSB, and one of these messages must carry byte
            // 120 of the slot's program.
            const Bytes step = {0xB0, 38, Slot(1, 40).Byte(120)};
            EXPECT_NE(std::find(sent.begin(), sent.end(), step), sent.end());
        }
    }
    EXPECT_TRUE(displayed.empty()) << "the editor is not redisplayed";
    // The audition must not leave sending suppressed once it returns.
    EXPECT_FALSE(Session::SendSuppressed);

    // Slot 41 holds an empty program, so the audition has nothing to send, yet the selection still
    // moves the current program.
    Slot(1, 41) = Zuziv_program();
    Change_BankSelection(41, view);
    EXPECT_TRUE(Sent().empty()) << "a slot without a program sends nothing";
    EXPECT_EQ(CurrentProgram::Number, 41) << "but becomes current";

    {
        // While a SuppressSending guard lives, a selection change is ignored entirely. The guard
        // ends at the closing brace.
        Session::SuppressSending guard;
        Change_BankSelection(12, view);
    }
    EXPECT_EQ(CurrentProgram::Number, 41) << "the window's own selection changes nothing";
    EXPECT_TRUE(Sent().empty());
}

// Category 6 gets three entries, and the edit buffer holds a different program to tell the two
// apart.
TEST_F(Manager, ALibraryRowWithAutoDumpSendsExactlyOneEditBufferDump) {
    SharedState::EditBuffer = Pattern(3, "Edit Buffer");
    FillCategory(6, 3);
    ProgramLibrary::Libra_DisplayCat(6);
    ManagerView view = View({}, {2});
    Change_LibSelection(2, view);
    EXPECT_TRUE(Sent().empty()) << "Auto Dump off";
    EXPECT_EQ(ProgramLibrary::SelectedEntry, 2);

    // With Auto Dump on, the entry goes once as an edit-buffer dump, and the editor redisplays
    // under suppression, recorded as true.
    view.autoDump = true;
    Change_LibSelection(1, view);
    EXPECT_EQ(Sent(), std::vector<Bytes>{SentDumps::Format_Zuziv_Program_Edit(*ProgramLibrary::Entry(6, 1))});
    EXPECT_EQ(displayedGuarded, std::vector<bool>{true}) << "the edit buffer shown again, nothing echoed";
}

TEST_F(Manager, PastingIntoTheBankAsksThenWritesOrStores) {
    // Answer is the button pressed: 1 writes and dumps, 2 writes to memory only, 0 cancels.
    struct Case {
        const char* what;
        int copied, row, answer;
        std::string question;
        std::vector<int> slots;  // slots written
        bool sent;
    };
    // Row 9 appears as A010 in the question. Five programs pasted at row 125 are cut to the three
    // slots left (125 to 127), and the question names A126...A128. A single program uses the
    // singular wording with no range.
    const Case cases[] = {
        {"one", 1, 9, 1, "Write/Replace Program: \nA010\n in the Bank?", {9}, true},
        {"three", 3, 9, 1, "Write/Replace Programs: \nA010...A012\n in the Bank?", {9, 10, 11}, true},
        {"five at the end", 5, 125, 1, "Write/Replace Programs: \nA126...A128\n in the Bank?", {125, 126, 127}, true},
        {"three into memory", 3, 9, 2, "Write/Replace Programs: \nA010...A012\n in the Bank?", {9, 10, 11}, false},
        {"cancelled", 3, 9, 0, "Write/Replace Programs: \nA010...A012\n in the Bank?", {}, false},
    };
    for (const Case& c : cases) {
        // Each case starts from fresh banks, a new listing of bank A, a new clipboard and an asker
        // holding only this case's answer, so one case cannot see another's writes.
        FillBanks();
        Bank_DisplayAll();
        SharedState::Clipboard.clear();
        // The distinct names Clip 0, Clip 1 and so on let each written slot be matched to its
        // clipboard index.
        for (int i = 0; i < c.copied; ++i) SharedState::Clipboard.push_back(Pattern(500 + i, "Clip " + std::to_string(i)));
        asker = {};
        asker.answers = {c.answer};
        windows.journal.clear();
        PasteToBank(View({c.row}, {}));
        EXPECT_EQ(asker.questions, std::vector<std::string>{c.question}) << c.what;
        const Dumps dumps = SentDumps();
        std::vector<std::pair<int, int>> expectedDumps;
        for (const int slot : c.slots) {
            // Slot row+i receives clipboard entry i, so i indexes both the clipboard and the
            // journal.
            const int i = slot - c.row;
            EXPECT_EQ(Slot(0, slot), SharedState::Clipboard[static_cast<std::size_t>(i)]) << c.what << " " << slot;
            // There is one journal line per written slot, in order. The name is padded to 16
            // characters: Clip 0 plus ten spaces.
            EXPECT_EQ(windows.journal[static_cast<std::size_t>(i)],
                      "manager row " + std::to_string(slot) + " Clip " + std::to_string(i) + "          |" +
                          ProgramLibrary::CategoryName(Slot(0, slot).Cat()))
                << c.what;
            if (c.sent) expectedDumps.emplace_back(0, slot);
        }
        EXPECT_EQ(dumps.program, expectedDumps) << c.what;
        EXPECT_EQ(windows.journal.size(), c.slots.size()) << c.what;
        // The slot just above the row keeps its filled name, so the paste starts exactly at the
        // selected row.
        EXPECT_EQ(Trimmed(Slot(0, c.row - 1)), "Slot 0:" + std::to_string(c.row - 1)) << c.what;
        EXPECT_EQ(SharedState::Clipboard.size(), static_cast<std::size_t>(c.copied)) << "the clipboard stays";
        if (c.slots.size() > 1) {
            Slot(0, c.slots[1]).SetName("Renamed");
            EXPECT_EQ(Trimmed(Slot(0, c.slots[0])), "Clip 0") << c.what << ": every slot holds its own copy";
        }
    }
}

TEST_F(Manager, APasteNeedsAClipboardAndASelectedRow) {
    Bank_DisplayAll();
    // An empty clipboard with row 3 selected stops the paste before any question, and so does one
    // clipboard program with no row selected.
    PasteToBank(View({3}, {}));
    SharedState::Clipboard.push_back(Pattern(1));
    PasteToBank(View({}, {}));
    EXPECT_TRUE(asker.questions.empty());

    // A bank copy without a selection empties the clipboard, and the paste then does nothing.
    CopyFromBank(View({}, {}));
    EXPECT_TRUE(SharedState::Clipboard.empty());
    PasteToBank(View({3}, {}));
    EXPECT_TRUE(asker.questions.empty());
}

// FillCategory(c, n) names its entries Lib followed by c times 100 plus the index, so category 2
// holds Lib 200 to Lib 205.
TEST_F(Manager, TheLibraryCommandsActOnTheSelectedRows) {
    FillCategory(2, 6);
    ProgramLibrary::Libra_DisplayCat(2);

    // Copy without a selection keeps the clipboard.
    SharedState::Clipboard.assign(1, Pattern(9));
    mnuLCopyAction(View({}, {}));
    ASSERT_EQ(SharedState::Clipboard.size(), 1u);

    // Cut: exactly the selected programs to the clipboard, in list order, and out of the category.
    BankManager::RunCommand(Command::LibraryCut, View({}, {2, 4}));
    EXPECT_EQ(Names(2), (std::vector<std::string>{"Lib 200", "Lib 201", "Lib 203", "Lib 205"}));
    ASSERT_EQ(SharedState::Clipboard.size(), 2u);
    EXPECT_EQ(Trimmed(SharedState::Clipboard[0]), "Lib 202");
    EXPECT_EQ(Trimmed(SharedState::Clipboard[1]), "Lib 204");

    // Paste into another category gives it that category, twice if pasted twice.
    ProgramLibrary::Libra_DisplayCat(7);
    // Paste needs no selection. It appends the whole clipboard to the shown category 7, and the
    // clipboard remains, so a second paste appends the same two again.
    BankManager::RunCommand(Command::LibraryPaste, View({}, {}));
    BankManager::RunCommand(Command::LibraryPaste, View({}, {}));
    EXPECT_EQ(Names(7), (std::vector<std::string>{"Lib 202", "Lib 204", "Lib 202", "Lib 204"}));
    EXPECT_EQ(ProgramLibrary::Entry(7, 3)->Cat(), 7);

    // A bank copy pasted into the library keeps the bank programs' own category.
    Slot(0, 5).SetCat(11);
    CopyFromBank(View({5}, {}));
    // The copy of bank slot 5 lands at index 4 of category 7 with category 7, while slot 5 itself
    // stays 11.
    BankManager::RunCommand(Command::LibraryPaste, View({}, {}));
    EXPECT_EQ(ProgramLibrary::Entry(7, 4)->Cat(), 7);
    EXPECT_EQ(Slot(0, 5).Cat(), 11);
}

TEST_F(Manager, RenameOpensTheDialogOnTheCurrentOrSelectedProgram) {
    FillCategory(3, 2);
    ProgramLibrary::Libra_DisplayCat(3);
    CurrentProgram::Bank = 1;
    CurrentProgram::Number = 20;
    // With nothing selected, neither rename opens a dialog. The two manager journal entries come
    // from listing category 3.
    RenameB(View({}, {}));
    RenameL(View({}, {}));
    EXPECT_TRUE(windows.journal.empty());
    EXPECT_EQ(manager.journal.size(), 2u) << "only the category display";

    // With a bank row selected, RenameB opens on the current program (bank 1, slot 20), not on row
    // 64. RenameL opens on entry 1 of category 3. Each line reads bank:slot, a two-letter kind and
    // the padded name.
    RenameB(View({64}, {}));
    RenameL(View({}, {1}));
    EXPECT_EQ(windows.journal, (std::vector<std::string>{"rename 1:20 BN Slot 1:20       ", "rename 3:1 LL Lib 301         "}))
        << "the current bank program, not the row selected; the selected library entry";
}

TEST_F(Manager, TopOffspringAreAddedOnlyOnceTheGeneticsWindowHasSome) {
    ProgramLibrary::Libra_DisplayCat(4);
    // With no top offspring, each call reports Nothing to paste!, whether or not the genetics
    // window is open, and shows no window.
    CopyFromTopToLib();
    SharedState::GeneticsOpen = 1;
    CopyFromTopToLib();
    EXPECT_EQ(asker.notices, (std::vector<std::string>{"Nothing to paste!", "Nothing to paste!"}));
    EXPECT_TRUE(windows.shown.empty());

    // Both offspring are appended to the shown category 4, and the bank manager window is shown.
    SharedState::TopOffspring = {Pattern(1, "Kid 1"), Pattern(2, "Kid 2")};
    CopyFromTopToLib();
    EXPECT_EQ(Names(4), (std::vector<std::string>{"Kid 1", "Kid 2"}));
    EXPECT_EQ(ProgramLibrary::Entry(4, 1)->Cat(), 4);
    EXPECT_EQ(SharedState::TopOffspring[1].Cat(), 4) << "the top offspring take the category too";
    EXPECT_EQ(windows.shown, std::vector<ToolWindows::Window>{ToolWindows::Window::BankManager});
}

TEST_F(Manager, NewBankByTheAnswerAndWhatBecameOfTheSave) {
    TempFolder folder;
    Zuziv_program initial;
    initial.INITIALIZE();
    ASSERT_TRUE(initial.OK());
    // Answer is the save question's button: 0 cancels, 2 replaces without saving, 1 saves first.
    // saveAs is what the file dialog returns, with nullopt meaning cancelled.
    struct Case {
        const char* what;
        int answer;
        std::optional<std::string> saveAs;
        bool complete;  // every slot of the bank holds a program
        bool replaced;
        std::vector<std::string> notices;
    };
    const Case cases[] = {
        {"cancel", 0, std::nullopt, true, false, {}},
        {"no", 2, std::nullopt, true, true, {}},
        {"yes, dialog cancelled", 1, std::nullopt, true, false, {}},
        {"yes, bank incomplete", 1, folder.File("b.m_b"), false, false, {"Program Bank not complete!"}},
        {"yes, write failed", 1, folder.File("missing/b.m_b"), true, false, {}},
        {"yes, written", 1, folder.File("b.m_b"), true, true, {}},
    };
    for (const Case& c : cases) {
        FillBanks();
        // Emptying slot 77 makes bank B incomplete, which stops the save with a notice.
        if (!c.complete) Slot(1, 77) = Zuziv_program();
        // Bank B as it was before NewBank, to check whether anything was replaced.
        const auto before = SharedState::Banks[1];
        CurrentProgram::Bank = 1;
        asker = {};
        asker.answers = {c.answer};
        dialogs = {};
        dialogs.answers = {c.saveAs};
        manager.journal.clear();
        NewBank();
        EXPECT_EQ(asker.questions, std::vector<std::string>{"Would you like to save changes to the Zuziv Bank?"});
        // The dialog opens only for yes on a complete bank, and it suggests a name from the
        // current bank's letter.
        if (c.answer == 1 && c.complete) {
            ASSERT_EQ(dialogs.shown.size(), 1u) << c.what;
            EXPECT_EQ(dialogs.shown[0].suggestedName, "Bank B") << c.what;
        }
        // Writing into a missing folder fails, and the test requires only that some notice reports
        // it.
        if (c.what == std::string("yes, write failed")) {
            EXPECT_FALSE(asker.notices.empty()) << "the failed write is reported";
        } else {
            EXPECT_EQ(asker.notices, c.notices) << c.what;
        }
        for (int slot = 0; slot < 128; ++slot) {
            // Replaced means each of the 128 slots equals a program after INITIALIZE.
            const Zuziv_program& expected = c.replaced ? initial : before[static_cast<std::size_t>(slot)];
            ASSERT_EQ(Slot(1, slot), expected) << c.what << " slot " << slot;
        }
        EXPECT_EQ(Slot(0, 0), Pattern(0, "Slot 0:0")) << "other banks stay";
        // Only a replaced bank redraws the bank list, which the journal records as bank rows 128.
        EXPECT_EQ(manager.journal == std::vector<std::string>{"bank rows 128"}, c.replaced) << c.what;
        EXPECT_TRUE(Sent().empty()) << c.what;
    }
    // The one successful save left a file of 38400 bytes, 300 for each of the 128 slots.
    EXPECT_EQ(folder.Read("b.m_b").size(), 38400u);
}

TEST_F(Manager, LoadingTheBankIntoTheLibrarySortsByTheAnswer) {
    // 43 slots get category 0 (0, 3, ... 126), 43 get 9 (1, 4, ... 127) and 42 get 30.
    for (int slot = 0; slot < 128; ++slot) Slot(0, slot).SetCat(slot % 3 == 0 ? 0 : slot % 3 == 1 ? 9 : 30);
    struct Case {
        int answer;
        int category0, category5, category9;
    };
    // Byte 30 has no category of its own: those programs go to "- Not Assigned -".
    for (const Case& c : {Case{0, 0, 0, 0}, Case{2, 0, 128, 0}, Case{1, 85, 0, 43}}) {
        // Answer 0 loads nothing, and 2 loads all 128 into the shown category 5. Answer 1 sorts
        // them, so category 0 takes 43 + 42 = 85 and category 9 takes 43.
        ProgramLibrary::ResetLibrary();
        ProgramLibrary::Libra_DisplayCat(5);
        asker.answers = {c.answer};
        LoadFromUserBank();
        EXPECT_EQ(ProgramLibrary::CategorySizes(0), c.category0) << c.answer;
        EXPECT_EQ(ProgramLibrary::CategorySizes(5), c.category5) << c.answer;
        EXPECT_EQ(ProgramLibrary::CategorySizes(9), c.category9) << c.answer;
        // Wherever a program lands, its own category byte is set to that category.
        for (const int category : {0, 5, 9})
            for (int entry = 0; entry < ProgramLibrary::CategorySizes(category); ++entry)
                ASSERT_EQ(ProgramLibrary::Entry(category, entry)->Cat(), category);
    }
    // The asker is not reset between answers, so its questions pile up, and the first is the sort
    // question.
    EXPECT_EQ(asker.questions.front(), "Sort bank programs into corresponding library categories?");
    // Loading copies, so slot 2 still holds category 30.
    EXPECT_EQ(Slot(0, 2).Cat(), 30) << "the bank is unchanged";
}

TEST_F(Manager, TheArrowCopiesBankProgramsIntoTheCategoryShown) {
    ShowBank(2);
    FillCategory(5, 1);
    ProgramLibrary::Libra_DisplayCat(5);
    Slot(2, 7).SetCat(12);
    // Arrow 0 appends slots 2 and 7 of the listed bank C after Lib 500 in the shown category 5.
    // The copies take category 5, slot 7 keeps 12, and nothing is sent.
    SSCommand1_Action(0, View({2, 7}, {}));
    EXPECT_EQ(Names(5), (std::vector<std::string>{"Lib 500", "Slot 2:2", "Slot 2:7"}));
    EXPECT_EQ(ProgramLibrary::Entry(5, 2)->Cat(), 5);
    EXPECT_EQ(Slot(2, 7).Cat(), 12);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(Manager, TheArrowWritesLibraryProgramsIntoTheShownBank) {
    // Row is the selected bank row, and entries are the selected library entries, written in that
    // order. Answer 1 writes and dumps, 2 writes to memory only, 0 cancels.
    struct Case {
        const char* what;
        int row;
        std::vector<int> entries;
        int answer;
        std::string question;
        std::vector<int> slots;
    };
    // Five entries at row 126 fill only 126 and 127, and the question's range is cut to
    // A127...A128.
    const Case cases[] = {
        {"one", 4, {1}, 1, "Write/Replace Program: \nA005\n in the Bank?", {4}},
        {"three", 4, {0, 2, 3}, 1, "Write/Replace Programs: \nA005...A007\n in the Bank?", {4, 5, 6}},
        {"three into memory", 4, {0, 2, 3}, 2, "Write/Replace Programs: \nA005...A007\n in the Bank?", {4, 5, 6}},
        {"past the end", 126, {0, 1, 2, 3, 4}, 1, "Write/Replace Programs: \nA127...A128\n in the Bank?", {126, 127}},
        {"cancelled", 4, {0, 2}, 0, "Write/Replace Programs: \nA005...A006\n in the Bank?", {}},
    };
    // With the program banks window marked open, each written slot is also redrawn there, so a
    // bank row line comes before each manager row line.
    SharedState::ProgramBanksOpen = 1;
    for (const Case& c : cases) {
        FillBanks();
        ProgramLibrary::ResetLibrary();
        FillCategory(8, 5);
        ProgramLibrary::Libra_DisplayCat(8);
        Bank_DisplayAll();
        asker = {};
        asker.answers = {c.answer};
        windows.journal.clear();
        SSCommand1_Action(1, View({c.row}, c.entries));
        EXPECT_EQ(asker.questions, std::vector<std::string>{c.question}) << c.what;
        std::vector<std::pair<int, int>> expectedDumps;
        std::vector<std::string> expectedRows;
        for (std::size_t i = 0; i < c.slots.size(); ++i) {
            const int slot = c.slots[i];
            // entries[i] is the library entry written to slots[i].
            const Zuziv_program& source = *ProgramLibrary::Entry(8, c.entries[i]);
            EXPECT_EQ(Slot(0, slot), source) << c.what << " keeps the library program's own category";
            const std::string row = " " + source.Name() + "|" + ProgramLibrary::CategoryName(source.Cat());
            expectedRows.push_back("bank row 0:" + std::to_string(slot) + row);
            expectedRows.push_back("manager row " + std::to_string(slot) + row);
            if (c.answer == 1) expectedDumps.emplace_back(0, slot);
        }
        EXPECT_EQ(SentDumps().program, expectedDumps) << c.what;
        EXPECT_EQ(windows.journal, expectedRows) << c.what << ": both banks lists follow, whatever the answer";
        // The arrow copies rather than moves, so category 8 keeps all five entries.
        EXPECT_EQ(ProgramLibrary::CategorySizes(8), 5) << c.what;
    }
}

TEST_F(Manager, TheSmallArrowMovesLibraryProgramsToAnotherCategory) {
    FillCategory(0, 4);
    ProgramLibrary::Libra_DisplayCat(0);
    // Arrow 2 moves the selected entries, 1 and 3, to view.moveTo.
    ManagerView view = View({0}, {1, 3});
    view.moveTo = 0;
    SSCommand1_Action(2, view);
    EXPECT_EQ(ProgramLibrary::CategorySizes(0), 4) << "the target is the category shown";

    view.moveTo = 3;
    manager.journal.clear();
    // In category 3, Lib 1 and Lib 3 arrive in order and take category 3, while category 0 keeps
    // Lib 0 and Lib 2.
    SSCommand1_Action(2, view);
    EXPECT_EQ(Names(3), (std::vector<std::string>{"Lib 1", "Lib 3"}));
    EXPECT_EQ(ProgramLibrary::Entry(3, 1)->Cat(), 3);
    EXPECT_EQ(Names(0), (std::vector<std::string>{"Lib 0", "Lib 2"}));
    // The manager counts category 3, redisplays category 0, then counts it, and each count is 2.
    EXPECT_EQ(manager.journal, (std::vector<std::string>{"count 3 (2)", "show category 0 (2)", "count 0 (2)"}));
}

TEST_F(Manager, NoArrowActsWhileNoBankRowIsSelected) {
    FillCategory(0, 4);
    ProgramLibrary::Libra_DisplayCat(0);
    ManagerView view = View({}, {0, 1});
    view.moveTo = 3;
    asker.answers = {1};
    // With no bank row selected, every index does nothing: 0 to 3, including the library-only move
    // 2, and -1. No move, no question and no MIDI.
    for (const int index : {0, 1, 2, 3, -1}) SSCommand1_Action(index, view);
    EXPECT_EQ(ProgramLibrary::CategorySizes(0), 4);
    EXPECT_EQ(ProgramLibrary::CategorySizes(3), 0);
    EXPECT_TRUE(asker.questions.empty());
    EXPECT_TRUE(Sent().empty());
}
}
