// The snapshot store and what the "Snapshots" window does with it.
#include <gtest/gtest.h>

#include "BanksTestSupport.h"
#include "banks/SnapshotsCommands.h"
#include "commands/ProgramListCommands.h"
#include "core/Categories.h"
#include "core/SentDumps.h"
#include "files/FileFakes.h"

namespace {
using Snapshots::SnapRow;

// A name as its 16 stored bytes.
std::string Name16(const std::string& name) { return name + std::string(16 - name.size(), ' '); }

// Fixture whose snapshot files, file dialogs and messages go to fakes. Category 2 is labelled
// "Keys" for the category cell and row checks.
class SnapshotsTest : public BanksTest {
protected:
    void SetUp() override {
        BanksTest::SetUp();
        Outlets::Snapshots.Set(&files);
        Outlets::FileDialogs.Set(&dialogs);
        Outlets::Messages.Set(&notices);
        ProgramLibrary::CatLabel[2] = "Keys";
        SharedState::ShowSentProgram = true;
        // The edit buffer is the program a snapshot of the edit buffer copies.
        SharedState::EditBuffer = Pattern(1, "Edit Buffer");
    }

    // n snapshots named "Snap 1" .. "Snap n", the list open.
    void Take(int n) {
        // The list is opened first so its rows follow the adds. The beeps the adds cause are
        // zeroed so each test counts only its own.
        list.Event_Open();
        for (int i = 1; i <= n; ++i) Snapshots::AddSnapShot(Pattern(i * 10, "Snap " + std::to_string(i)));
        view.beeps = 0;
    }

    // Captions are read from the items the contextual menu would offer, without showing it.
    std::vector<std::string> Captions() const {
        std::vector<std::string> texts;
        for (const MenuItem& item : list.ContextualItems()) texts.push_back(item.text);
        return texts;
    }

    // The store's files; files.Count() follows the number of snapshots taken.
    Snapshots::SnapshotFiles files;
    FakeDialogs dialogs;
    FakeNotices notices;
    SnapshotsCommands list;
};

// Snapshots taken before the window opens add no rows but still beep, once each.
TEST_F(SnapshotsTest, TheStoreKeepsItsOwnCopiesAndTheListFollowsItOnceOpened) {
    SharedState::EditBuffer.SetCat(2);
    ProgramListCommands::OpenFeatureWindow(ProgramListCommands::SnapshotOfEditBuffer, 0, 0);
    ProgramListCommands::OpenFeatureWindow(ProgramListCommands::SnapshotOfEditBuffer, 0, 0);
    EXPECT_TRUE(view.rows.empty());  // no window yet
    EXPECT_EQ(view.beeps, 2);
    // Both edits after the snapshots show the store holds copies: renaming the edit buffer leaves
    // snapshot 1 alone, and renaming snapshot 0 changes only the store.
    SharedState::EditBuffer.SetName("Edited later");
    Snapshots::SnapPrg[0].SetName("First");
    EXPECT_EQ(Snapshots::SnapPrg[1].Name(), "Edit Buffer     ");

    // Opening builds the rows from the store; numbers are 1-based, so SnapPrg[0] is row "1".
    list.Event_Open();
    EXPECT_EQ(SharedState::SnapshotsOpen, 1);
    EXPECT_EQ(view.rows, (std::vector<SnapRow>{{"1", "First           ", "Keys"}, {"2", "Edit Buffer     ", "Keys"}}));
    ProgramListCommands::OpenFeatureWindow(ProgramListCommands::SnapshotOfEditBuffer, 0, 0);
    EXPECT_EQ(view.rows.back(), (SnapRow{"3", "Edited later    ", "Keys"}));
    EXPECT_EQ(files.Count(), 3);

    // Clearing empties list and store without a question; the next one is number 1 again.
    menus.Choose("Clear the list");
    // menus.Choose picks the answer the next menu gets; PushFile_Action shows the file menu and
    // acts on it.
    list.PushFile_Action();
    EXPECT_TRUE(view.rows.empty());
    EXPECT_EQ(Snapshots::SnapPrgCount(), 0);
    EXPECT_TRUE(notices.questions.empty());
    Snapshots::AddSnapShot(Pattern(5));
    EXPECT_EQ(view.rows.at(0).number, "1");
}

// Runs once with edit dumps and once with parameter-by-parameter sending; both must end with the
// same all-notes-off tail.
TEST_F(SnapshotsTest, TheSendCellSendsTheSnapshotThenAllNotesOffAndTheStatusClearsAfterASecond) {
    Take(2);
    for (bool parameterByParameter : {false, true}) {
        CurrentProgram::EditSendsNrpn = parameterByParameter;
        view.status.clear();
        view.timers.clear();
        displayedGuarded.clear();
        port.sent.clear();
        // A plain click is reported as not handled; only contextual clicks return true.
        EXPECT_FALSE(list.SnGrid_CellClick(1, SnapshotsCommands::SendColumn, false));

        const std::vector<Bytes> sent = Wire();
        ASSERT_GT(sent.size(), 16u);
        const std::vector<Bytes> tail(sent.end() - 16, sent.end());
        EXPECT_EQ(tail, AllNotesOff()) << parameterByParameter;
        // Everything before the last 16 messages is the program itself: one edit dump, or a stream
        // of 3-byte 0xB0 controller messages.
        const std::vector<Bytes> program(sent.begin(), sent.end() - 16);
        if (!parameterByParameter) {
            EXPECT_EQ(program, std::vector<Bytes>{SentDumps::Format_Zuziv_Program_Edit(Snapshots::SnapPrg[1])});
        } else {
            for (const Bytes& message : program) {
                ASSERT_EQ(message.size(), 3u);
                EXPECT_EQ(message[0], 0xB0);
            }
            EXPECT_GT(program.size(), 4u * 100);  // four controllers a parameter
        }
        // The status names the snapshot and a 1000 ms timer is started; TimerStat_Action, as that
        // timer's handler, empties the status.
        EXPECT_EQ(view.status, std::vector<std::string>{"Sent: " + Name16("Snap 2")});
        EXPECT_EQ(view.timers, std::vector<int>{1000});
        EXPECT_EQ(displayedGuarded, std::vector<bool>{true});  // shown again, nothing echoed
        EXPECT_FALSE(Session::SendSuppressed);
        list.TimerStat_Action();
        EXPECT_EQ(view.status.back(), "");
    }
}

// Table of clicks. Any cell of a whole row sends all-notes-off and makes that row current.
// Contextual clicks, rows that are not whole and rows past the end send nothing but still set
// CurSnap; only the guarded click leaves it at -1.
TEST_F(SnapshotsTest, AClickOnAnyCellOfAValidRowSilencesTheInstrument) {
    Take(2);
    Snapshots::AddSnapShot(Zuziv_program{});  // not whole
    const struct {
        const char* what;
        int row, column;
        bool contextual, guard;
        std::vector<Bytes> sent;
        int current;
    } cases[] = {
        {"number", 0, SnapshotsCommands::NumberColumn, false, false, AllNotesOff(), 0},
        {"name", 1, SnapshotsCommands::ProgramColumn, false, false, AllNotesOff(), 1},
        {"contextual", 1, SnapshotsCommands::SendColumn, true, false, {}, 1},
        {"not whole", 2, SnapshotsCommands::SendColumn, false, false, {}, 2},
        {"past the list", 3, SnapshotsCommands::NumberColumn, false, false, {}, 3},
        {"no row", -1, SnapshotsCommands::SendColumn, false, false, {}, -1},
        {"guarded", 0, SnapshotsCommands::SendColumn, false, true, {}, -1},
    };
    for (const auto& c : cases) {
        // CurSnap is reset each time, so the guarded case proves the click did not set it.
        list.CurSnap = -1;
        port.sent.clear();
        bool handled = false;
        {
            // The guard lives only inside this block, so sending is allowed again before Wire() is
            // read.
            std::optional<Session::SuppressSending> guard;
            if (c.guard) guard.emplace();
            handled = list.SnGrid_CellClick(c.row, c.column, c.contextual);
        }
        EXPECT_EQ(handled, c.contextual) << c.what;
        EXPECT_EQ(Wire(), c.sent) << c.what;
        EXPECT_EQ(list.CurSnap, c.current) << c.what;
    }
    // Only the send cell writes a status; no click in the table did.
    EXPECT_TRUE(view.status.empty());
}

// The category cell opens a menu. Choosing "Keys" sets category 2 on snapshot 0 and rewrites its
// row; the wire holds only the click's all-notes-off.
TEST_F(SnapshotsTest, TheCategoryCellChangesOnlyTheSnapshotAndItsRow) {
    Take(2);
    menus.Choose("Keys");
    list.SnGrid_CellClick(0, SnapshotsCommands::CategoryColumn, false);
    EXPECT_EQ(Snapshots::SnapPrg[0].Cat(), 2);
    EXPECT_EQ(view.rows[0].category, "Keys");
    EXPECT_EQ(Wire(), AllNotesOff());  // the click's silence, no program

    // A dismissed menu leaves snapshot 1's category as Pattern gave it, and view.written shows
    // only row 0 was rewritten.
    menus.Dismiss();
    list.SnGrid_CellClick(1, SnapshotsCommands::CategoryColumn, false);
    EXPECT_EQ(Snapshots::SnapPrg[1].Cat(), Pattern(20).Cat());
    EXPECT_EQ(view.written, std::vector<int>{0});
}

// The captions use the zero-based index in three digits ("000"), not the 1-based row number. The
// paste caption names the only clipboard program, or the first and last of several.
TEST_F(SnapshotsTest, TheContextualMenuNamesTheCurrentSnapshotAndTheClipboard) {
    Take(3);
    Snapshots::AddSnapShot(Zuziv_program{});
    EXPECT_TRUE(Captions().empty());  // no current snapshot yet
    list.ContextualMenu();
    EXPECT_TRUE(menus.shown().empty());

    const std::string first = "000 " + Name16("Snap 1");
    list.SnGrid_CellClick(0, SnapshotsCommands::NumberColumn, true);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Copy " + first, "Paste", "Rename " + first}));
    SharedState::Clipboard = {Pattern(1, "One")};
    EXPECT_EQ(Captions()[1], "Paste " + Name16("One"));
    SharedState::Clipboard = {Pattern(1, "One"), Pattern(2, "Two"), Pattern(3, "Three")};
    EXPECT_EQ(Captions()[1], "Paste " + Name16("One") + "..." + Name16("Three"));
    // Row 3 is the program that is not whole, so Copy and Rename lose their names but Paste still
    // names the clipboard.
    list.SnGrid_CellClick(3, SnapshotsCommands::NumberColumn, true);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Copy", "Paste " + Name16("One") + "..." + Name16("Three"), "Rename"}));
}

// The selected row (0) and the current snapshot (2, from the contextual click) differ. Copy takes
// the current one.
TEST_F(SnapshotsTest, CopyTakesTheSnapshotTheMenuNamesNotTheSelectedRow) {
    Take(3);
    list.SnGrid_Change(0);
    list.SnGrid_CellClick(2, SnapshotsCommands::ProgramColumn, true);  // the list keeps row 0 selected
    menus.Choose("Copy 002 " + Name16("Snap 3"));
    list.ContextualMenu();
    EXPECT_EQ(SharedState::Clipboard, std::vector<Zuziv_program>{Snapshots::SnapPrg[2]});

    // Paste appends the clipboard as new snapshots and keeps it.
    SharedState::Clipboard.push_back(Pattern(99, "Pasted"));
    // Item 2 is Paste. It appends both clipboard programs, 5 in all, beeping once per program, and
    // leaves the clipboard as it was.
    list.SnGrid_ContextualMenuAction(2);
    EXPECT_EQ(Snapshots::SnapPrgCount(), 5);
    // The pasted row's category cell is empty.
    EXPECT_EQ(view.rows[4], (SnapRow{"5", "Pasted          ", ""}));
    EXPECT_EQ(view.beeps, 2);
    EXPECT_EQ(SharedState::Clipboard.size(), 2u);

    // Item 3 is Rename: it opens the rename window on bank 0, slot 2, with source "SN" and the
    // stored name.
    list.SnGrid_ContextualMenuAction(3);
    EXPECT_EQ(windows.journal, std::vector<std::string>{"rename 0:2 SN " + Name16("Snap 3")});
}

// A double click on a whole row starts editing and records it in lastrow; row -1 is refused.
TEST_F(SnapshotsTest, RenamingInPlaceStoresTheTypedNameAndLeavesTheCellAlone) {
    Take(2);
    EXPECT_FALSE(list.SnGrid_DoubleClick(-1));
    EXPECT_TRUE(list.SnGrid_DoubleClick(1));
    EXPECT_EQ(list.lastrow, 1);
    // The typed text becomes printable first ("ä" to one '?') and is then cut to 16 bytes.
    list.SnGrid_CellTextChange(SnapshotsCommands::ProgramColumn, "A n\xC3\xA4me longer than sixteen", 1);
    EXPECT_EQ(Snapshots::SnapPrg[1].Name(), "A n?me longer th");
    EXPECT_EQ(view.rows[1].name, "Snap 2          ");  // the window's cell shows what was typed
    // Text typed into the category column renames nothing, nor does RenameOne for row -1; snapshot
    // 0 keeps its name.
    list.SnGrid_CellTextChange(SnapshotsCommands::CategoryColumn, "Other", 0);
    list.RenameOne("Nobody", -1);
    EXPECT_EQ(Snapshots::SnapPrg[0].Name(), "Snap 1          ");

    Snapshots::AddSnapShot(Zuziv_program{});
    // The double click on a row that is not whole is refused, yet that row still becomes current
    // while lastrow keeps 1.
    EXPECT_FALSE(list.SnGrid_DoubleClick(2));
    EXPECT_EQ(list.CurSnap, 2);
    EXPECT_EQ(list.lastrow, 1);
}

TEST_F(SnapshotsTest, SendAndEditButtonsSendTheSelectedSnapshotWithoutSilence) {
    Take(2);
    // With no current snapshot, SendOne sends nothing, and PushEdit_Action with -1 returns false.
    list.SendOne(1);  // no snapshot clicked yet
    EXPECT_FALSE(list.PushEdit_Action(-1));
    EXPECT_TRUE(Wire().empty());

    list.SnGrid_Change(0);
    // SendOne makes its row current and sends only the edit dump. Unlike the send cell, it adds no
    // all-notes-off and starts no status timer.
    list.SendOne(1);
    EXPECT_EQ(list.CurSnap, 1);
    EXPECT_EQ(Wire(), std::vector<Bytes>{SentDumps::Format_Zuziv_Program_Edit(Snapshots::SnapPrg[1])});
    EXPECT_EQ(view.status, std::vector<std::string>{"Sent: " + Name16("Snap 2")});
    EXPECT_TRUE(view.timers.empty());

    port.sent.clear();
    EXPECT_TRUE(list.PushEdit_Action(0));
    EXPECT_EQ(Wire(), std::vector<Bytes>{SentDumps::Format_Zuziv_Program_Edit(Snapshots::SnapPrg[0])});
    // Each successful send displays the program, so the two sends leave two entries.
    EXPECT_EQ(displayed.size(), 2u);
}

TEST_F(SnapshotsTest, SavedSnapshotsLoadBackAfterTheOnesInTheList) {
    // Saving with no snapshots only shows a notice and opens no file dialog.
    TempFolder folder;
    menus.Choose("Save Programs");
    list.PushFile_Action();
    EXPECT_EQ(notices.notices, std::vector<std::string>{"Nothing to save."});
    EXPECT_TRUE(dialogs.shown.empty());

    Take(2);
    // Two queued dialog answers, one for the save and one for the load, both the same file.
    dialogs.answers = {folder.File("snaps.m_l"), folder.File("snaps.m_l")};
    menus.Choose("Save Programs");
    list.PushFile_Action();
    // The file is 13 bytes, then 256 bytes for each program, then 13 bytes.
    ASSERT_EQ(folder.Read("snaps.m_l").size(), 13u + 2 * 256 + 13);
    menus.Choose("Load Programs");
    list.PushFile_Action();
    // Loading appends after the snapshots already there, so the two saved ones come back as copies
    // at indexes 2 and 3, with one beep each.
    ASSERT_EQ(Snapshots::SnapPrgCount(), 4);
    EXPECT_EQ(Snapshots::SnapPrg[2], Snapshots::SnapPrg[0]);
    EXPECT_EQ(Snapshots::SnapPrg[3], Snapshots::SnapPrg[1]);
    EXPECT_EQ(view.rows.size(), 4u);
    EXPECT_EQ(view.beeps, 2);
}
}
