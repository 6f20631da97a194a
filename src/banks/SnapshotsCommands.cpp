/*
 * Runs the "Snapshots" window's handlers against the snapshot store. CurSnap is the shared cursor:
 * clicks, selection changes and double-clicks move it, and the contextual menu, Copy and Rename
 * act on it, not on the list's selection. Sends go through ProgramSend to the instrument's edit
 * buffer and name the snapshot on the status line. Copy and paste use SharedState::Clipboard, and
 * the File button hands saving and loading to UserFiles.
 */
#include "banks/SnapshotsCommands.h"

#include <cstdio>
#include <string>
#include <vector>

#include "banks/Snapshots.h"
#include "commands/ProgramListCommands.h"
#include "commands/ProgramSend.h"
#include "commands/ToolWindows.h"
#include "core/Session.h"
#include "core/SharedState.h"
#include "core/TypedName.h"
#include "files/FileTypes.h"
#include "files/UserFiles.h"
#include "keyboards/KeyNotes.h"

namespace {
// Tags the menu presenter returns; any other value, such as that of a dismissed menu, runs
// nothing.
enum MenuTag { CopyTag = 1, PasteTag = 2, RenameTag = 3 };
enum FileTag { SaveTag = 1, LoadTag = 2, ClearTag = 3 };

// "000 " and the name: the snapshot's 0-based index in three digits.
std::string label(int index) {
    // Index 7 gives "007 " before the name, and indexes of 1000 or more print all their digits.
    // SnapPrg is indexed directly, so only a listed index may be passed.
    char number[16];
    std::snprintf(number, sizeof number, "%03d", index);
    return std::string(number) + " " + Snapshots::SnapPrg[static_cast<std::size_t>(index)].Name();
}

void sendToEditBuffer(const Zuziv_program& snapshot, bool display) {
    Outlets::SnapshotsWindow->ShowStatus("Sent: " + snapshot.Name());
    ProgramSend::Send_Edit_Program(snapshot, display);
}
}

void SnapshotsCommands::Event_Open() {
    // From now on AddSnapShot and SnapList reach the list; its rows are rebuilt from the whole
    // store.
    SharedState::SnapshotsOpen = 1;
    // No snapshot is current until the user picks one, so SendOne does nothing before that.
    CurSnap = -1;
    Outlets::SnapshotsWindow->ClearRows();
    for (int index = 0; index < Snapshots::SnapPrgCount(); ++index)
        Outlets::SnapshotsWindow->AddRow(Snapshots::Row(index));
}

bool SnapshotsCommands::SnGrid_CellClick(int row, int column, bool contextual) {
    // While sending is suppressed, every click is left to the list, contextual ones too.
    if (Session::SendSuppressed || row < 0) return false;
    CurSnap = row;
    // A contextual click only moves CurSnap, even onto a snapshot that is not whole; the menu then
    // offers plain "Copy" and "Rename".
    if (contextual) return true;
    if (!Snapshots::Valid(CurSnap)) return false;
    Zuziv_program& snapshot = *Snapshots::MutableSnapshot(CurSnap);
    if (column == CategoryColumn) {
        // Only a non-negative choice is stored and redrawn; otherwise the snapshot keeps its
        // category.
        const int category = ProgramListCommands::SetCategory();
        if (category >= 0) {
            snapshot.SetCat(category);
            Snapshots::SnapList(CurSnap);
        }
    } else if (column == SendColumn) {
        // The guard lives to the end of this branch, around the timer start and the send.
        Session::SuppressSending guard;
        Outlets::SnapshotsWindow->StartStatusTimer(StatusMilliseconds);
        sendToEditBuffer(snapshot, SharedState::ShowSentProgram);
    }
    // Reached for a whole snapshot's ordinary click, whatever the column.
    PlayedNotes::Set_Silence();
    return false;
}

void SnapshotsCommands::SnGrid_Change(int selectedRow) {
    // A move to no row (-1) keeps the previous current snapshot.
    if (selectedRow >= 0) CurSnap = selectedRow;
}

bool SnapshotsCommands::SnGrid_DoubleClick(int selectedRow) {
    if (selectedRow < 0) return false;
    CurSnap = selectedRow;
    if (!Snapshots::Valid(CurSnap)) return false;
    // Set only for a whole snapshot, so the window opens that row's name cell and later closes the
    // same one.
    lastrow = selectedRow;
    return true;
}

void SnapshotsCommands::SnGrid_CellTextChange(int column, std::string_view text, int selectedRow) {
    if (column == ProgramColumn) RenameOne(text, selectedRow);
}

void SnapshotsCommands::RenameOne(std::string_view text, int selectedRow) {
    if (selectedRow < 0 || !Snapshots::Valid(selectedRow)) return;
    TypedName::SetName(*Snapshots::MutableSnapshot(selectedRow), text);
}

MenuModel SnapshotsCommands::ContextualItems() const {
    // Outside the store there is no menu; a listed snapshot that is not whole still gets one.
    if (!Snapshots::Snapshot(CurSnap)) return {};
    const bool valid = Snapshots::Valid(CurSnap);
    const std::vector<Zuziv_program>& clipboard = SharedState::Clipboard;
    std::string paste = "Paste";
    if (clipboard.size() == 1) paste += " " + clipboard.front().Name();
    // Two or more programs show the first and last names, as in "Paste Bass...Lead".
    if (clipboard.size() > 1) paste += " " + clipboard.front().Name() + "..." + clipboard.back().Name();
    return {
        MenuItem::Choice(valid ? "Copy " + label(CurSnap) : "Copy", CopyTag),
        MenuItem::Choice(paste, PasteTag),
        MenuItem::Choice(valid ? "Rename " + label(CurSnap) : "Rename", RenameTag),
    };
}

void SnapshotsCommands::ContextualMenu() {
    const MenuModel menu = ContextualItems();
    // An empty model means CurSnap names no snapshot, so no menu appears.
    if (menu.empty()) return;
    MenuPresenter& menus = Outlets::Menus.Get();
    SnGrid_ContextualMenuAction(menus.Show(menu, menus.PointerPosition()));
}

void SnapshotsCommands::SnGrid_ContextualMenuAction(int tag) {
    switch (tag) {
    case CopyTag: mnuCopy(); break;
    case PasteTag: mnuPaste(); break;
    case RenameTag: mnuRename(); break;
    default: break;
    }
}

void SnapshotsCommands::mnuCopy() {
    // The snapshot the menu names, whatever row the list has selected.
    if (!Snapshots::Valid(CurSnap)) return;
    // Replaces whatever the clipboard held, even several programs, with this one.
    SharedState::Clipboard.assign(1, *Snapshots::Snapshot(CurSnap));
}

void SnapshotsCommands::mnuPaste() {
    // Loops over a copy, so the loop does not depend on the shared clipboard staying unchanged;
    // each program adds one row and one beep.
    const std::vector<Zuziv_program> clipboard = SharedState::Clipboard;
    for (const Zuziv_program& program : clipboard) Snapshots::AddSnapShot(program);
}

void SnapshotsCommands::mnuRename() {
    if (!Snapshots::Valid(CurSnap)) return;
    // Snapshots have no bank, so 0 fills that argument; CurSnap is the slot RenameEdit reads back.
    Outlets::Windows->Set_Rename(*Snapshots::Snapshot(CurSnap), 0, CurSnap, ToolWindows::RenameSource::Snapshot);
}

void SnapshotsCommands::PushFile_Action() {
    const MenuModel menu = {
        MenuItem::Choice("Save Programs", SaveTag),
        MenuItem::Choice("Load Programs", LoadTag),
        MenuItem::Separator(),
        MenuItem::Choice("Clear the list", ClearTag),
    };
    MenuPresenter& menus = Outlets::Menus.Get();
    switch (menus.Show(menu, menus.PointerPosition())) {
    case SaveTag: UserFiles::Save(UserFiles::KindSnapshotsSave, "", 0); break;
    case LoadTag: UserFiles::Load(UserFiles::KindSnapshotsLoad, "", 0, 0); break;
    case ClearTag: Snapshots::Clear(); break;
    default: break;
    }
}

bool SnapshotsCommands::PushEdit_Action(int selectedRow) {
    if (selectedRow < 0 || !Snapshots::Valid(selectedRow)) return false;
    // Always sent with display on, and the status line is left as it is.
    ProgramSend::Send_Edit_Program(*Snapshots::Snapshot(selectedRow), true);
    return true;
}

void SnapshotsCommands::SendOne(int selectedRow) {
    // Needs a current snapshot from an earlier click or selection change; the selected row then
    // replaces it before sending.
    if (CurSnap < 0 || selectedRow < 0) return;
    CurSnap = selectedRow;
    // Displayed whatever SharedState::ShowSentProgram says, unlike a send from the "Send" column.
    if (Snapshots::Valid(CurSnap)) sendToEditBuffer(*Snapshots::Snapshot(CurSnap), true);
}

void SnapshotsCommands::TimerStat_Action() { Outlets::SnapshotsWindow->ShowStatus(""); }
