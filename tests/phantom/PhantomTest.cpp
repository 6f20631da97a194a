// The offline banks: selecting a bank with its save question, reading bank
// files by path, the path list, and the commands on the shown bank.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "core/SentDumps.h"
#include "core/SharedState.h"
#include "files/BankFile.h"
#include "files/FileFakes.h"
#include "files/UserFiles.h"
#include "phantom/OfflineBanks.h"
#include "support/SharedState.h"

using namespace OfflineBanks;

namespace {
// What the store asked of the window, one line per call; program rows are
// kept by slot instead.
class RecordingWindow : public OfflineBanksView, public ToolWindows::OfflineList {
public:
    // Stores "name|category" for the slot. std::array::at throws on a slot outside 0..127, so a
    // bad row index fails the test instead of writing past the array.
    void WriteOfflineRow(int slot, const std::string& name, const std::string& category) override {
        rows.at(static_cast<std::size_t>(slot)) = name + "|" + category;
    }
    // Bank rows go into the same ordered journal as selections, so a test can compare the exact
    // sequence of calls. For example, a missing file in row 2 reads "bank row 2 missing
    // (missing)|<path>".
    void WriteBankRow(int row, const std::string& file, const std::string& path) override {
        journal.push_back("bank row " + std::to_string(row) + " " + file + "|" + path);
    }
    // Selections are journalled with the bank rows, so a refused switch shows up as a lone "select
    // 0".
    void SelectBankRow(int row) override { journal.push_back("select " + std::to_string(row)); }
    // Only the last transmit is kept. transmitBank stays -1 until a call arrives, which lets a
    // test tell that nothing was transmitted.
    void TransmitBank(int bank, const std::vector<std::vector<std::uint8_t>>& dumps) override {
        transmitBank = bank;
        transmitted = dumps;
    }

    // One entry per list slot. An empty slot is written as an empty name and category, so it reads
    // "|".
    std::array<std::string, 128> rows;
    std::vector<std::string> journal;
    int transmitBank = -1;
    std::vector<Bytes> transmitted;
};

// Each test starts with the offline banks reset and the data folder inside a fresh temporary
// folder. The desktop model is set, and every outlet is routed to the fakes below. TearDown resets
// the banks again so nothing carries into the next test.
class Phantom : public SharedStateTest {
protected:
    void SetUp() override {
        SharedStateTest::SetUp();
        // Reset runs first, so banks, path rows and change flags from an earlier test are gone
        // before the outlets are attached.
        OfflineBanks::Reset();
        // The shared reset empties the data folder that the temporary folder set.
        Session::DataFolderPath = folder.Path().string() + "/";
        // The current model and the System Exclusive header are set to the same model, so they
        // agree for every dump in these tests.
        InstrumentModel::Current = InstrumentModel::ModelDesktop;
        Session::BuildSysexHeader(InstrumentModel::ModelDesktop);
        // The window and the offline list are both the recorder. Notices and questions go to
        // notices, whose answer field decides each question. File dialogs return the queued
        // answers, or cancel when the queue is empty.
        Outlets::PhantomWindow.Set(&window);
        Outlets::OfflineList.Set(&window);
        Outlets::Messages.Set(&notices);
        Outlets::FileDialogs.Set(&dialogs);
        Outlets::OfflineBankFiles.Set(&files);
        // The clipboard, top offspring and genetics flag are SharedState, so they are cleared
        // here. Each test then starts with nothing to paste and genetics closed.
        SharedState::Clipboard.clear();
        SharedState::TopOffspring.clear();
        SharedState::GeneticsOpen = 0;
        // Category 0's label is fixed, so rows for category-0 programs end in "|- Not Assigned -"
        // as the expectations require.
        ProgramLibrary::CatLabel[0] = "- Not Assigned -";
    }
    void TearDown() override {
        // The banks are reset before the base teardown, in the reverse order of SetUp.
        OfflineBanks::Reset();
        SharedStateTest::TearDown();
    }

    // A bank of 128 named programs, slot s called "<prefix> <s>".
    static std::vector<Zuziv_program> BankOf(const std::string& prefix, int seed) {
        // Seed plus slot gives each program distinct contents, and slot % 24 cycles the category
        // through 0..23. For example, BankOf("Zero", 0) names slot 5 "Zero 5" with category 5.
        std::vector<Zuziv_program> programs;
        for (int slot = 0; slot < Slots; ++slot)
            programs.push_back(MakeProgram(seed + slot, slot % 24, prefix + " " + std::to_string(slot)));
        return programs;
    }
    // Writes a bank file into the folder and answers its path.
    std::string WriteBank(const std::string& name, const std::string& prefix, int seed) {
        // The bank is formatted with Format_Bank_File and written into the temporary folder. The
        // full path is returned so it can be logged to a row.
        folder.Write(name, FileFormats::Format_Bank_File(BankOf(prefix, seed), 0));
        return folder.File(name);
    }
    static std::string NameOf(int bank, int slot) {
        // A null program means an empty slot, shown as "(empty)".
        const Zuziv_program* program = Program(bank, slot);
        if (!program) return "(empty)";
        std::string name = program->Name();
        // Names are padded to 16 characters, so the trailing spaces are cut: "Edited          "
        // becomes "Edited". An all-space name gives npos + 1 == 0 and becomes "".
        return name.erase(name.find_last_not_of(' ') + 1);
    }
    static bool IsInitial(const Zuziv_program* program) {
        // A freshly INITIALIZE'd program is the reference. The check fails on null and on a
        // reference that is not OK().
        Zuziv_program initial;
        initial.INITIALIZE();
        return program && initial.OK() && *program == initial;
    }
    // Rows 0 and 1 name two bank files; row 0 is shown and then changed.
    void ShowChangedBankZero() {
        // Row 0 names zero.m_b and row 1 names one.m_b. Bank 0 is then read, and the edit buffer
        // goes into slot 5 through AddCurrentProgram, which marks the bank changed.
        LogPhantomPath(WriteBank("zero.m_b", "Zero", 0), 0);
        LogPhantomPath(WriteBank("one.m_b", "One", 1000), 1);
        ChangePhanBank(0);
        ChosenSlot = 5;
        SharedState::EditBuffer = MakeProgram(77, 3, "Edited");
        AddCurrentProgram();
        ASSERT_TRUE(ChangedBanks[0]);
        // The journal and notices are cleared, so a test sees only what happens after the setup.
        window.journal.clear();
        notices = {};
    }

    // The temporary folder is created with the fixture and holds the data folder and every bank
    // file written here.
    TempFolder folder;
    RecordingWindow window;
    FakeNotices notices;
    FakeDialogs dialogs;
    OfflineFiles files;
};
}

// With LastTakenBank at -1 the selection counts as the first since opening. So no question comes,
// even though bank 3 is flagged changed.
TEST_F(Phantom, TheFirstSelectionAsksNothingAndReadsTheBank) {
    LogPhantomPath(WriteBank("zero.m_b", "Zero", 0), 0);
    ChangedBanks[3] = true;
    LastTakenBank = -1;
    ChangePhanBank(0);
    EXPECT_TRUE(notices.questions.empty());
    EXPECT_EQ(NameOf(0, 0), "Zero 0");
    EXPECT_EQ(NameOf(0, 127), "Zero 127");
    // The name is padded to 16 characters before the "|". The expected text has an empty label for
    // slot 127's category, 127 % 24 = 7.
    EXPECT_EQ(window.rows[127], "Zero 127        |") << "the list shows the bank";
    EXPECT_EQ(LastTakenBank, 0);
    // Reading the bank from its file clears its change flag.
    EXPECT_FALSE(ChangedBanks[0]);
}

TEST_F(Phantom, SaveQuestionWhenLeavingAChangedBank) {
    const std::string other = folder.File("other.m_b");
    // The path sits inside a folder that does not exist, so writing it fails with "No such file or
    // directory".
    const std::string unwritable = folder.File("no folder/zero.m_b");
    // The question names the row's file, padded to 16 characters: "zero" plus 12 spaces.
    const std::string askZero = "Save changes in the bank zero            ";
    struct Case {
        const char* what;
        bool firstSinceOpen;  // the window was opened again: the next selection asks nothing
        int target;
        // In these cases an answer of 0 cancels, 1 means yes and 2 means no.
        int answer;
        // Where row 0 points when the question comes (empty: where it was).
        std::string rowPath;
        std::vector<std::string> questions;
        std::vector<std::string> notices;
        int shown;
        bool stillChanged;
        bool written;  // other.m_b holds the changed bank
    };
    // Cancel stays on bank 0 and sends the selection back. No switches without saving. Yes writes
    // to the file the row names at question time. A failed yes still switches, but leaves bank 0
    // marked changed.
    const Case cases[] = {
        {"first selection", true, 1, 1, "", {}, {}, 1, true, false},
        {"same bank", false, 0, 1, "", {}, {}, 0, true, false},
        {"cancel", false, 1, 0, "", {askZero}, {}, 0, true, false},
        {"no", false, 1, 2, "", {askZero}, {}, 1, true, false},
        {"yes, written to the file the row names", false, 1, 1, other, {"Save changes in the bank other           "},
         {"Changes saved"}, 1, false, true},
        {"yes, failed", false, 1, 1, unwritable, {askZero},
         {" Bad file path - changes NOT saved!\nThe file could not be saved: " + unwritable +
          " (No such file or directory)"},
         1, true, false},
    };
    for (const Case& c : cases) {
        // Each case starts from reset banks with the outlets set again, as in SetUp.
        OfflineBanks::Reset();
        Outlets::PhantomWindow.Set(&window);
        Outlets::OfflineList.Set(&window);
        // other.m_b is removed, so its existence afterwards reflects this case alone.
        std::filesystem::remove(other);
        ShowChangedBankZero();
        // zero.m_b is snapshotted to show that no answer ever writes the file that was first read.
        const Bytes zeroBefore = folder.Read("zero.m_b");
        // Row 0 is re-pointed after the change. The question and the save then follow the new
        // path, as the "other" case shows.
        if (!c.rowPath.empty()) LogPhantomPath(c.rowPath, 0);
        // A reopened window is simulated, so this selection leaves no bank and asks nothing.
        if (c.firstSinceOpen) LastTakenBank = -1;
        window.journal.clear();
        // The answer is set before the selection, because ChangePhanBank asks during the call.
        notices.answer = c.answer;

        ChangePhanBank(c.target);
        EXPECT_EQ(notices.questions, c.questions) << c.what;
        EXPECT_EQ(notices.notices, c.notices) << c.what;
        EXPECT_EQ(ShownBank, c.shown) << c.what;
        EXPECT_EQ(LastTakenBank, c.shown) << c.what;
        // Bank 1 is read only when the switch actually happens.
        EXPECT_EQ(NameOf(1, 0), c.shown == 1 ? "One 0" : "(empty)") << c.what;
        EXPECT_EQ(ChangedBanks[0], c.stillChanged) << c.what;
        // Declining or failing keeps the edit in memory. Only re-reading the file drops it, as the
        // declined-changes test shows.
        EXPECT_EQ(NameOf(0, 5), "Edited") << c.what << ": the bank keeps its changes in memory";
        EXPECT_EQ(folder.Read("zero.m_b"), zeroBefore) << c.what << ": the file selected first is not written";
        // A refused switch returns the window's selection to row 0, and that is its only call.
        if (c.target != c.shown) {
            EXPECT_EQ(window.journal, std::vector<std::string>{"select 0"}) << c.what << ": the selection goes back";
        }
        EXPECT_EQ(std::filesystem::exists(other), c.written) << c.what;
        if (c.written) {
            // The written file is split into its dump blocks. Block 5 must hold the edited
            // program, whose name is padded to 16.
            const auto blocks = FileFormats::Split_Bank_File(folder.Read("other.m_b"));
            ASSERT_TRUE(blocks) << c.what;
            Zuziv_program saved;
            saved.SetData((*blocks)[5]);
            EXPECT_EQ(saved.Name(), "Edited          ") << c.what;
        }
    }
}

// Bank 0 was only read, never changed, so leaving it asks nothing.
TEST_F(Phantom, AnUnchangedBankIsLeftWithoutAQuestion) {
    LogPhantomPath(WriteBank("zero.m_b", "Zero", 0), 0);
    LogPhantomPath(WriteBank("one.m_b", "One", 1000), 1);
    ChangePhanBank(0);
    ChangePhanBank(1);
    EXPECT_TRUE(notices.questions.empty());
    EXPECT_EQ(NameOf(1, 9), "One 9");
}

// Answering No switches away without saving. Selecting bank 0 again re-reads zero.m_b, so slot 5
// is back to "Zero 5" and the flag is cleared.
TEST_F(Phantom, DeclinedChangesAreGoneWhenTheBankIsSelectedAgain) {
    ShowChangedBankZero();
    notices.answer = 2;
    ChangePhanBank(1);
    ChangePhanBank(0);
    EXPECT_EQ(NameOf(0, 5), "Zero 5");
    EXPECT_FALSE(ChangedBanks[0]);
}

// Every bank file the row's path cannot give is refused with its name and the
// reason, and the bank stays as it was; a file not there leaves the bank
// empty and the row keeps its path, shown as missing.
TEST_F(Phantom, PathsThatLeadToNoBankFile) {
    // Each file gives one way the path can fail: missing, empty, a folder, a named pipe,
    // oversized, one dump short, cut inside a dump, the wrong messages, or noise.
    const std::string missing = folder.File("missing.m_b");
    const std::string empty = folder.File("empty.m_b");
    folder.Write("empty.m_b", {});
    const std::string directory = folder.File("a folder");
    std::filesystem::create_directories(directory);
    const std::string pipe = folder.File("pipe.m_b");
    // The named pipe is created with mkfifo. The assertion stops the test if that fails, so the
    // "not a regular file" case always runs against a real pipe.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string large = folder.File("large.m_b");
    // A whole 128-dump bank, 38400 bytes. It is reused below to make the oversized, short and cut
    // files.
    const Bytes full = FileFormats::Format_Bank_File(BankOf("Full", 0), 0);
    // A real bank with more than 1 MiB of text after it.
    folder.Write("large.m_b", full + Bytes(1024 * 1024, 'x'));
    // Dropping 300 bytes removes exactly the last dump, so 127 whole messages remain.
    folder.Write("short.m_b", Bytes(full.begin(), full.end() - 300));
    // Dropping 150 bytes cuts the last dump in half. The expected reason still counts 127
    // messages, so the partial one is not counted.
    folder.Write("cut.m_b", Bytes(full.begin(), full.end() - 150));
    Bytes shortMessages;
    // There are 128 five-byte messages, each opening with 0xF0 and ending with 0xF7. The count is
    // right, but none is a program dump.
    for (int m = 0; m < 128; ++m) shortMessages = shortMessages + Bytes{0xF0, 0x01, 0x25, 0x7F, 0xF7};
    folder.Write("short messages.m_b", shortMessages);
    Bytes noise(5000);
    // Each byte is below 0x70, so neither 0xF0 nor 0xF7 occurs. For example, i = 0 gives 11 and i
    // = 3 gives 122 % 112 = 10. The reader therefore finds 0 messages.
    for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<std::uint8_t>((i * 37 + 11) % 0x70);
    folder.Write("noise.m_b", noise);

    const struct {
        const char* what;
        std::string path;
        const char* reason;  // null: the file is not there
    } cases[] = {
        {"missing", missing, nullptr},
        {"empty", empty, "it is empty"},
        {"folder", directory, "it is a folder"},
        {"pipe", pipe, "it is not a regular file"},
        {"too large", large, "it is larger than 1048576 bytes"},
        {"127 dumps", folder.File("short.m_b"), "it holds 127 System Exclusive messages; a bank file holds 128"},
        {"cut in its last dump", folder.File("cut.m_b"),
         "it holds 127 System Exclusive messages; a bank file holds 128"},
        {"128 short messages", folder.File("short messages.m_b"), "it holds no program dump"},
        {"random bytes", folder.File("noise.m_b"), "it holds 0 System Exclusive messages; a bank file holds 128"},
    };
    for (const auto& c : cases) {
        OfflineBanks::Reset();
        Outlets::PhantomWindow.Set(&window);
        Outlets::OfflineList.Set(&window);
        notices = {};
        // Row 2 is pointed at the path. Slot 7 is then filled, so the test can see whether the
        // selection replaced the bank.
        LogPhantomPath(c.path, 2);
        Banks[2][7] = MakeProgram(1, 0, "Kept");
        window.journal.clear();
        ChangePhanBank(2);
        // The row keeps its path both when the file is missing and when it is refused.
        EXPECT_EQ(PathRows[2].path, c.path) << c.what << ": the row keeps its file";
        if (!c.reason) {
            // A missing file gives a "Cannot locate file" notice with the session's line break
            // before the path.
            EXPECT_EQ(notices.notices, std::vector<std::string>{"Cannot locate file: " + Session::LineBreak + c.path}) << c.what;
            EXPECT_EQ(NameOf(2, 7), "(empty)") << c.what;
            EXPECT_TRUE(PathRows[2].missing) << c.what;
            // The row is rewritten with the name padded to 16, then " (missing)".
            EXPECT_EQ(window.journal, std::vector<std::string>{"bank row 2 missing          (missing)|" + c.path}) << c.what;
            EXPECT_EQ(window.rows[7], "|") << c.what;
        } else {
            // A refused file gives a single notice with the path and the reason in parentheses.
            // The bank in memory is kept.
            EXPECT_EQ(notices.notices, std::vector<std::string>{"The file could not be read: " + c.path + " (" +
                                                                c.reason + ")"})
                << c.what;
            EXPECT_EQ(NameOf(2, 7), "Kept") << c.what << ": nothing is read";
            EXPECT_FALSE(PathRows[2].missing) << c.what;
            // The list is redrawn from the kept bank, so slot 7 shows "Kept" with category 0's
            // label.
            EXPECT_EQ(window.rows[7], "Kept            |- Not Assigned -") << c.what << ": the list shows this bank";
        }
    }
}

// A drive not plugged in: its bank keeps its row and its line in the path
// list, shown as missing, until the file is there again.
TEST_F(Phantom, AMissingBankFileKeepsItsRowUntilItIsFoundAgain) {
    const std::string path = folder.File("drive/away.m_b");
    // The path list holds a single line that names a file inside a folder that does not exist yet.
    folder.Write(PathListFileName, ToBytes(path + "\n"));
    ASSERT_TRUE(ReadWritePathList("R"));
    // Reading the list already marks the row missing and writes it as "away" padded to 16, then "
    // (missing)".
    EXPECT_TRUE(PathRows[0].missing);
    EXPECT_EQ(window.journal, std::vector<std::string>{"bank row 0 away             (missing)|" + path});
    ChangePhanBank(0);
    EXPECT_EQ(notices.notices, std::vector<std::string>{"Cannot locate file: " + Session::LineBreak + path});
    // Writing the list back keeps the missing path, so the row survives until the file returns.
    ASSERT_TRUE(ReadWritePathList("W"));
    EXPECT_EQ(folder.Text(PathListFileName), path + "\n") << "the quit keeps it in the list";

    std::filesystem::create_directories(folder.File("drive"));
    WriteBank("drive/away.m_b", "Back", 0);
    // The test moves to bank 1 and back, so the second selection of bank 0 reads the file that now
    // exists.
    ChangePhanBank(1);
    window.journal.clear();
    ChangePhanBank(0);
    EXPECT_EQ(NameOf(0, 3), "Back 3");
    EXPECT_FALSE(PathRows[0].missing);
    ASSERT_FALSE(window.journal.empty());
    // Once the file is read, the row is rewritten without " (missing)", as "away" padded to 16,
    // "|" and the path.
    EXPECT_EQ(window.journal.back(), "bank row 0 away            |" + path);
}

// A row with no path empties its bank and clears the flag, with no notice.
TEST_F(Phantom, ARowWithoutAFileEmptiesTheBank) {
    Banks[4][0] = MakeProgram(1);
    ChangedBanks[4] = true;
    ChangePhanBank(4);
    EXPECT_EQ(Program(4, 0), nullptr);
    EXPECT_FALSE(ChangedBanks[4]);
    EXPECT_TRUE(notices.notices.empty());
}

// Slot 3 of the file holds an edit-buffer dump, and every other slot holds a program dump
// addressed to its slot.
TEST_F(Phantom, LoadingFillsOnlyTheSlotsOfProgramDumps) {
    ShownBank = 0;
    Banks[0][3] = MakeProgram(1, 0, "Before");
    ChangedBanks[0] = true;
    std::vector<Bytes> messages;
    for (int slot = 0; slot < 128; ++slot)
        messages.push_back(slot == 3 ? SentDumps::Format_Zuziv_Program_Edit(MakeProgram(2))
                                     : SentDumps::Format_Zuziv_Program(MakeProgram(slot, 1, "Dump"), 0, slot));
    Bytes file;
    for (const auto& message : messages) file = file + message;
    folder.Write("mixed.syx", file);

    // The dialog answer is queued before Load, so the open dialog returns this file.
    dialogs.answers.push_back(folder.File("mixed.syx"));
    UserFiles::Load(UserFiles::KindOfflineBank, "", 0);
    // The edit-buffer dump fills no slot, so slot 3 keeps the program it had.
    EXPECT_EQ(NameOf(0, 3), "Before");
    EXPECT_EQ(NameOf(0, 4), "Dump");
    EXPECT_EQ(PathRows[0].path, folder.File("mixed.syx"));
    // The row's file field is the file name without its extension, padded to 16.
    EXPECT_EQ(PathRows[0].file, "mixed           ");
    EXPECT_FALSE(ChangedBanks[0]);

    // A file that is no bank changes nothing.
    ChangedBanks[0] = true;
    // The first 30000 bytes are refused. The failed load leaves both the change flag and the row's
    // path as they were.
    EXPECT_FALSE(Load_Phantom_Bank(Bytes(file.begin(), file.begin() + 300 * 100), 0, "elsewhere"));
    EXPECT_TRUE(ChangedBanks[0]);
    EXPECT_EQ(PathRows[0].path, folder.File("mixed.syx"));
}

TEST_F(Phantom, SavingFillsEmptySlotsWithTheInitialProgramAndKeepsTheFlag) {
    ShownBank = 6;
    Banks[6][10] = MakeProgram(3, 2, "Only One");
    ChangedBanks[6] = true;
    // Saving a bank with one program still gives 38400 bytes, that is 128 dumps of 300 bytes each.
    // Every empty slot is filled with the initial program.
    const Bytes file = Save_Phantom_Bank(6);
    ASSERT_EQ(file.size(), 38400u);
    EXPECT_TRUE(IsInitial(Program(6, 0)));
    EXPECT_TRUE(IsInitial(Program(6, 127)));
    EXPECT_EQ(NameOf(6, 10), "Only One");
    // The filling happens in memory, so slots 0 and 127 are now non-null. The flag stays until a
    // file is actually written.
    EXPECT_TRUE(ChangedBanks[6]) << "nothing is written yet";
    // The list is redrawn, so row 0 shows the initial program's name.
    EXPECT_EQ(window.rows[0].substr(0, 16), Program(6, 0)->Name());

    // A bank with no programs gives no bytes and a "Nothing to save." notice.
    EXPECT_TRUE(Save_Phantom_Bank(7).empty());
    EXPECT_EQ(notices.notices, std::vector<std::string>{"Nothing to save."});
}

TEST_F(Phantom, SaveAsNamesTheNewFileOnlyWhenItIsWritten) {
    ShownBank = 1;
    Banks[1][0] = MakeProgram(1, 0, "Saved");
    ChangedBanks[1] = true;

    // With no queued answer the dialog returns nothing, which is a cancel.
    SaveAs();  // the dialog is cancelled
    EXPECT_TRUE(ChangedBanks[1]);
    EXPECT_EQ(PathRows[1].path, "");

    // This path lies in a folder that does not exist, so the write fails. The row keeps no path.
    dialogs.answers.push_back(folder.File("no folder/x.m_b"));
    SaveAs();
    EXPECT_TRUE(ChangedBanks[1]) << "a failed write keeps the changes marked";
    EXPECT_EQ(PathRows[1].path, "");

    // Only a successful write clears the flag and puts the new path in the row.
    dialogs.answers.push_back(folder.File("new.m_b"));
    SaveAs();
    EXPECT_FALSE(ChangedBanks[1]);
    EXPECT_EQ(PathRows[1].path, folder.File("new.m_b"));
    EXPECT_EQ(folder.Read("new.m_b").size(), 38400u);
    EXPECT_EQ(dialogs.shown.back().typeName, "Zuziv Program Bank");
}

TEST_F(Phantom, LoadFromAnInstrumentBankWithTheSaveCancelledPutsTheBankBack) {
    // Instrument bank index 2 is filled with programs named "Bank C".
    for (int slot = 0; slot < 128; ++slot) SharedState::Slot(2, slot) = MakeProgram(slot, 0, "Bank C");
    const std::string path = WriteBank("kept.m_b", "Kept", 0);
    LogPhantomPath(path, 3);
    ChangePhanBank(3);
    // A default-constructed program empties slot 1, so its list row reads "|".
    Banks[3][1] = Zuziv_program{};
    ChangedBanks[3] = true;
    const auto before = Banks[3];

    // No dialog answer is queued, so the save is cancelled. The bank, its flag, its path and the
    // list rows are all restored exactly.
    LoadFromBankToPhantom(2, 3);
    EXPECT_TRUE(Banks[3] == before);
    EXPECT_TRUE(ChangedBanks[3]);
    EXPECT_EQ(PathRows[3].path, path);
    EXPECT_EQ(window.rows[0], "Kept 0          |- Not Assigned -");
    EXPECT_EQ(window.rows[1], "|");

    // With a file chosen, the instrument bank is copied in and written to that file. The bank is
    // then unchanged and the row names the new file.
    dialogs.answers.push_back(folder.File("from c.m_b"));
    LoadFromBankToPhantom(2, 3);
    EXPECT_EQ(NameOf(3, 1), "Bank C");
    EXPECT_FALSE(ChangedBanks[3]);
    EXPECT_EQ(PathRows[3].path, folder.File("from c.m_b"));
    EXPECT_EQ(folder.Read("from c.m_b"), FileFormats::Format_Bank_File(SharedState::Banks[2], 0));
}

TEST_F(Phantom, PathListRoundTrip) {
    // Only rows 1, 5 and 9 hold paths.
    LogPhantomPath("/banks/one.m_b", 1);
    LogPhantomPath("/banks/five.syx", 5);
    LogPhantomPath("/banks/nine", 9);
    ASSERT_TRUE(ReadWritePathList("W"));
    // The written list holds the paths in row order, with no lines for the empty rows between
    // them.
    EXPECT_EQ(folder.Text(PathListFileName), "/banks/one.m_b\n/banks/five.syx\n/banks/nine\n");

    // After a reset the list is read back, and the three paths fill rows 0, 1 and 2 in order.
    OfflineBanks::Reset();
    Outlets::PhantomWindow.Set(&window);
        Outlets::OfflineList.Set(&window);
    ASSERT_TRUE(ReadWritePathList("R"));
    EXPECT_EQ(PathRows[0].path, "/banks/one.m_b");
    EXPECT_EQ(PathRows[1].path, "/banks/five.syx");
    // The file field drops the extension ".syx" and pads "five" to 16. A path with no extension,
    // like "/banks/nine", is also accepted.
    EXPECT_EQ(PathRows[1].file, "five            ");
    EXPECT_EQ(PathRows[2].path, "/banks/nine");
    EXPECT_EQ(PathRows[3].path, "");
    // A mode other than "R" or "W" does nothing and returns false.
    EXPECT_FALSE(ReadWritePathList("X"));
}

TEST_F(Phantom, PathListLines) {
    const struct {
        const char* what;
        std::string text;
        std::vector<std::string> paths;
    } cases[] = {
        {"LF", "/a\n/b\n", {"/a", "/b"}},
        {"CRLF", "/a\r\n/b\r\n", {"/a", "/b"}},
        {"CR", "/a\r/b", {"/a", "/b"}},
        {"empty line", "/a\n\n/c\n", {"/a", "", "/c"}},
        {"empty file", "", {}},
    };
    // Lines end at LF, CRLF or a lone CR. An empty line gives an empty path, and empty text gives
    // no paths.
    for (const auto& c : cases) EXPECT_EQ(ReadPathList(c.text), c.paths) << c.what;

    std::string many;
    // There are 150 lines, but only the first 100 are kept, so the last path is "/p99".
    for (int line = 0; line < 150; ++line) many += "/p" + std::to_string(line) + "\n";
    const auto paths = ReadPathList(many);
    ASSERT_EQ(paths.size(), 100u);
    EXPECT_EQ(paths.back(), "/p99");
}

TEST_F(Phantom, AnEmptyLineGivesABlankRowThatIsNotWrittenBack) {
    // The CRLF list has an empty second line.
    folder.Write(PathListFileName, ToBytes("/x/first.m_b\r\n\r\n/x/third.m_b\r\n"));
    ReadWritePathList("R");
    EXPECT_EQ(PathRows[0].path, "/x/first.m_b");
    // The blank line becomes a row with 16 spaces and no path.
    EXPECT_EQ(PathRows[1].file, std::string(16, ' '));
    EXPECT_EQ(PathRows[1].path, "");
    ReadWritePathList("W");
    // Writing the list back skips the blank row, so the third path follows the first directly.
    EXPECT_EQ(folder.Text(PathListFileName), "/x/first.m_b\n/x/third.m_b\n");
}

TEST_F(Phantom, ProgramCommandsMarkTheBankChanged) {
    struct Case {
        const char* what;
        std::function<void()> command;
        bool changed;
    };
    // Commands that change a filled slot mark the bank changed. Commands on the empty slot 5, a
    // paste of an empty clipboard, copying and dumping do not.
    const Case cases[] = {
        {"add current program", [] { AddCurrentProgram(); }, true},
        {"category", [] { SetSlotCategory(4, 9); }, true},
        {"category of an empty slot", [] { SetSlotCategory(5, 9); }, false},
        {"rename", [] { RenameSlot(4, "New Name"); }, true},
        {"rename an empty slot", [] { RenameSlot(5, "New Name"); }, false},
        {"initialize", [] { InitializeSlot(); }, true},
        {"insert initial programs", [] { InstertInitialPrograms(); }, true},
        {"paste", [] { SharedState::Clipboard = {MakeProgram(3)}; PasteClipboard(); }, true},
        {"paste nothing", [] { PasteClipboard(); }, false},
        {"top offspring", [] { SharedState::GeneticsOpen = 1; SharedState::TopOffspring = {MakeProgram(8)}; CopyFromTopOffspring(); }, true},
        {"copy", [] { CopySlots({4}); }, false},
        {"dump", [] { DumpPhantomBank(0, 8); }, false},
    };
    for (const Case& c : cases) {
        // Every case starts on bank 8 with slot 4 filled and chosen and slot 5 empty. Top
        // offspring are pasted only with GeneticsOpen set to 1.
        OfflineBanks::Reset();
        SharedState::Clipboard.clear();
        ShownBank = 8;
        ChosenSlot = 4;
        Banks[8][4] = MakeProgram(4, 0, "Four");
        c.command();
        EXPECT_EQ(ChangedBanks[8], c.changed) << c.what;
    }
    // A rename keeps only the first 16 characters: "A name longer than sixteen" becomes "A name
    // longer th".
    RenameSlot(4, "A name longer than sixteen");
    EXPECT_EQ(Banks[8][4].Name(), "A name longer th");
}

TEST_F(Phantom, PastingAndTopOffspringStopAtTheLastSlot) {
    ShownBank = 0;
    ChosenSlot = 125;
    for (int i = 0; i < 5; ++i) SharedState::Clipboard.push_back(MakeProgram(i, 0, "Clip " + std::to_string(i)));
    // The five clips start at slot 125 and fill only 125, 126 and 127. The chosen slot and the
    // clipboard are left as they were.
    PasteClipboard();
    EXPECT_EQ(NameOf(0, 125), "Clip 0");
    EXPECT_EQ(NameOf(0, 127), "Clip 2");
    EXPECT_EQ(ChosenSlot, 125);
    EXPECT_EQ(SharedState::Clipboard.size(), 5u);
    EXPECT_EQ(window.rows[126], "Clip 1          |- Not Assigned -");

    ChosenSlot = 120;
    SharedState::GeneticsOpen = 1;
    for (int i = 0; i < 10; ++i) SharedState::TopOffspring.push_back(MakeProgram(i, 0, "Kid " + std::to_string(i)));
    // From slot 120, only 8 of the 10 offspring fit, in slots 120..127.
    CopyFromTopOffspring();
    EXPECT_EQ(NameOf(0, 120), "Kid 0");
    EXPECT_EQ(NameOf(0, 127), "Kid 7");
    // Renaming the pasted program leaves the offspring list as it was, so the slot holds its own
    // copy.
    Banks[0][120].SetName("Renamed");
    EXPECT_EQ(SharedState::TopOffspring[0].Name(), "Kid 0           ");
}

TEST_F(Phantom, TopOffspringBeforeAnyAreThereIsNothingToPaste) {
    // Both calls give "Nothing to paste!": the first because genetics is closed, the second
    // because no offspring exist.
    CopyFromTopOffspring();
    SharedState::GeneticsOpen = 1;
    CopyFromTopOffspring();
    EXPECT_EQ(notices.notices, (std::vector<std::string>{"Nothing to paste!", "Nothing to paste!"}));
    EXPECT_FALSE(ChangedBanks[0]);
}

TEST_F(Phantom, CopySkipsEmptySlots) {
    ShownBank = 0;
    ChosenSlot = 7;
    for (const int slot : {3, 7, 10}) Banks[0][static_cast<std::size_t>(slot)] = MakeProgram(slot, 0, "S" + std::to_string(slot));
    // Slot 5 is empty and skipped. The clipboard holds slots 3, 7 and 10 in slot order, whatever
    // order they were given in.
    CopySlots({10, 3, 5, 7});
    ASSERT_EQ(SharedState::Clipboard.size(), 3u);
    EXPECT_EQ(SharedState::Clipboard[0], Banks[0][3]);
    EXPECT_EQ(SharedState::Clipboard[2], Banks[0][10]);

    ChosenSlot = 20;
    // Pasting at 20 fills slots 20, 21 and 22 in clipboard order.
    PasteClipboard();
    EXPECT_EQ(NameOf(0, 20), "S3");
    EXPECT_EQ(NameOf(0, 22), "S10");

    // An empty current slot leaves the clipboard as it is.
    ChosenSlot = 5;
    // The chosen slot 5 is empty, so the copy adds nothing.
    CopySlots({3});
    EXPECT_EQ(SharedState::Clipboard.size(), 3u);

    // OfflineSource returns the address of the program in Banks. It gives null for an empty slot
    // and for a bank number outside the banks.
    OfflineSource source;
    EXPECT_EQ(source.Program(0, 5), nullptr);
    EXPECT_EQ(source.Program(0, 3), &Banks[0][3]);
    EXPECT_EQ(source.Program(100, 3), nullptr);
}

TEST_F(Phantom, InsertingInitialProgramsFillsOnlyEmptySlots) {
    ShownBank = 2;
    Banks[2][0] = MakeProgram(1, 0, "Mine");
    // Only empty slots receive the initial program. Slot 0 keeps "Mine".
    InstertInitialPrograms();
    EXPECT_EQ(NameOf(2, 0), "Mine");
    EXPECT_TRUE(IsInitial(Program(2, 1)));
    EXPECT_TRUE(IsInitial(Program(2, 127)));
    EXPECT_TRUE(ChangedBanks[2]);

    ChangedBanks[2] = false;
    // In a full bank there is nothing to fill, so the flag stays false.
    InstertInitialPrograms();
    EXPECT_FALSE(ChangedBanks[2]) << "a full bank is left as it was";
}

TEST_F(Phantom, DumpQueuesOneProgramDumpPerFilledSlot) {
    // The slots are spread as slot * 128 / 100, for example 1 gives 1 and 99 gives 126. Each step
    // is at least 1.28, so the 100 slots are all different.
    for (int slot = 0; slot < 100; ++slot) Banks[9][static_cast<std::size_t>(slot * 128 / 100)] = MakeProgram(slot);
    DumpPhantomBank(1, 9);
    // Each filled slot gives one 300-byte dump. Index 4 holds the bank argument 1 and index 5
    // holds the slot, matching Format_Zuziv_Program.
    EXPECT_EQ(window.transmitBank, 1);
    ASSERT_EQ(window.transmitted.size(), 100u);
    for (const auto& dump : window.transmitted) {
        ASSERT_EQ(dump.size(), 300u);
        EXPECT_EQ(dump[4], 1);
        const int slot = dump[5];
        EXPECT_EQ(dump, SentDumps::Format_Zuziv_Program(Banks[9][static_cast<std::size_t>(slot)], 1, slot));
    }
    window.transmitBank = -1;
    // With 3 as the first argument, TransmitBank is never called, so transmitBank stays -1.
    DumpPhantomBank(3, 9);
    EXPECT_EQ(window.transmitBank, -1);
}

TEST_F(Phantom, RemovingABankKeepsItsFileOnDisk) {
    const std::string path = WriteBank("gone.m_b", "Gone", 0);
    LogPhantomPath(path, 0);
    ChangePhanBank(0);
    ChangedBanks[0] = true;
    // Clearing empties the bank, clears its flag and row path, and blanks the list.
    ClearPhantomBank(0);
    EXPECT_EQ(Program(0, 0), nullptr);
    EXPECT_FALSE(ChangedBanks[0]);
    EXPECT_EQ(PathRows[0].path, "");
    EXPECT_EQ(window.rows[0], "|");
    // The bank file is left untouched on disk at its full 38400 bytes.
    EXPECT_EQ(folder.Read("gone.m_b").size(), 38400u);
}
