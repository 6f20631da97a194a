/*
 * Handlers for the "Snapshots" window working on the QSnapShots store. CurSnap tracks the snapshot
 * last clicked, selected or double-clicked, and the contextual menu with its Copy and Rename acts
 * on it, not on the list's selection. Sends go through ZZZZZ::Send_Edit_Program with the snapshot
 * named on the status line. Declaration_Module::COPY_PRG serves as the clipboard, and Win_Open_SN
 * marks the list as opened. The File menu calls Files_Module to save or load.
 */
#include "banks/SnapshotsList.h"

#include <cstdio>
#include <string>
#include <vector>

#include "banks/QSnapShots.h"
#include "commands/ModPop.h"
#include "commands/ProgramSend.h"
#include "commands/Windows.h"
#include "core/Declaration_Module.h"
#include "core/Declarations.h"
#include "core/TypedName.h"
#include "files/FileTypes.h"
#include "files/Files_Module.h"
#include "keyboards/KeyNotes.h"

namespace {
enum MenuTag { CopyTag = 1, PasteTag = 2, RenameTag = 3 };
enum FileTag { SaveTag = 1, LoadTag = 2, ClearTag = 3 };

// "000 " and the name: the snapshot's 0-based index in three digits.
std::string label(int index) {
    // Index 12 gives "012 " before the stored name; SnapPrg is indexed directly, so only a listed
    // index may be passed.
    char number[16];
    std::snprintf(number, sizeof number, "%03d", index);
    return std::string(number) + " " + QSnapShots::SnapPrg[static_cast<std::size_t>(index)].Name();
}

void sendToEditBuffer(const Zuziv_program& snapshot, bool display) {
    Outlets::SnapshotsWindow->ShowStatus("Sent: " + snapshot.Name());
    ZZZZZ::Send_Edit_Program(snapshot, display);
}
}

void SnapshotsList::Event_Open() {
    // Marks the list as opened, then rebuilds every row; CurSnap goes back to -1, so SendOne waits
    // for a fresh pick.
    Declaration_Module::Win_Open_SN = 1;
    CurSnap = -1;
    Outlets::SnapshotsWindow->ClearRows();
    for (int index = 0; index < QSnapShots::SnapPrgCount(); ++index)
        Outlets::SnapshotsWindow->AddRow(QSnapShots::Row(index));
}

bool SnapshotsList::SnGrid_CellClick(int row, int column, bool contextual) {
    // While Declarations::GONOT is true, every click returns false and the list handles it in its
    // usual way.
    if (Declarations::GONOT || row < 0) return false;
    CurSnap = row;
    // A contextual click only moves CurSnap, even onto a snapshot that is not whole, and leaves
    // the menu to ContextualMenu.
    if (contextual) return true;
    if (!QSnapShots::Valid(CurSnap)) return false;
    Zuziv_program& snapshot = *QSnapShots::MutableSnapshot(CurSnap);
    if (column == CategoryColumn) {
        // Only a non-negative choice is stored and its row redrawn.
        const int category = ModPop::SetCategory();
        if (category >= 0) {
            snapshot.SetCat(category);
            QSnapShots::SnapList(CurSnap);
        }
    } else if (column == SendColumn) {
        // ScopedGonot lives to the end of this branch, spanning the timer start and the send.
        Declarations::ScopedGonot guard;
        Outlets::SnapshotsWindow->StartStatusTimer(StatusMilliseconds);
        // Display here follows Declaration_Module::LIVEEDIT, while SendOne always displays.
        sendToEditBuffer(snapshot, Declaration_Module::LIVEEDIT);
    }
    // Reached after any handled ordinary click on a whole snapshot, whatever the column.
    Key_Piano_Module::Set_Silence();
    return false;
}

void SnapshotsList::SnGrid_Change(int selectedRow) {
    // A move to no row keeps the previous current snapshot.
    if (selectedRow >= 0) CurSnap = selectedRow;
}

bool SnapshotsList::SnGrid_DoubleClick(int selectedRow) {
    if (selectedRow < 0) return false;
    CurSnap = selectedRow;
    if (!QSnapShots::Valid(CurSnap)) return false;
    // Recorded only for a whole snapshot; the window opens and later closes this row's name cell.
    lastrow = selectedRow;
    return true;
}

void SnapshotsList::SnGrid_CellTextChange(int column, std::string_view text, int selectedRow) {
    if (column == ProgramColumn) RenameOne(text, selectedRow);
}

void SnapshotsList::RenameOne(std::string_view text, int selectedRow) {
    if (selectedRow < 0 || !QSnapShots::Valid(selectedRow)) return;
    TypedName::SetName(*QSnapShots::MutableSnapshot(selectedRow), text);
}

MenuModel SnapshotsList::ContextualItems() const {
    // No snapshot at CurSnap means an empty menu; one that is listed but not whole still gets a
    // menu with bare labels.
    if (!QSnapShots::Snapshot(CurSnap)) return {};
    const bool valid = QSnapShots::Valid(CurSnap);
    const std::vector<Zuziv_program>& clipboard = Declaration_Module::COPY_PRG;
    std::string paste = "Paste";
    if (clipboard.size() == 1) paste += " " + clipboard.front().Name();
    // Several clipboard programs show only the first and last names, as in "Paste Bass...Lead".
    if (clipboard.size() > 1) paste += " " + clipboard.front().Name() + "..." + clipboard.back().Name();
    return {
        MenuItem::Choice(valid ? "Copy " + label(CurSnap) : "Copy", CopyTag),
        MenuItem::Choice(paste, PasteTag),
        MenuItem::Choice(valid ? "Rename " + label(CurSnap) : "Rename", RenameTag),
    };
}

void SnapshotsList::ContextualMenu() {
    const MenuModel menu = ContextualItems();
    // Empty means CurSnap names no snapshot, so no menu is shown.
    if (menu.empty()) return;
    MenuPresenter& menus = Outlets::Menus.Get();
    SnGrid_ContextualMenuAction(menus.Show(menu, menus.PointerPosition()));
}

void SnapshotsList::SnGrid_ContextualMenuAction(int tag) {
    switch (tag) {
    case CopyTag: mnuCopy(); break;
    case PasteTag: mnuPaste(); break;
    case RenameTag: mnuRename(); break;
    default: break;
    }
}

void SnapshotsList::mnuCopy() {
    // The snapshot the menu names, whatever row the list has selected.
    if (!QSnapShots::Valid(CurSnap)) return;
    // The clipboard ends up holding exactly this one program.
    Declaration_Module::COPY_PRG.assign(1, *QSnapShots::Snapshot(CurSnap));
}

void SnapshotsList::mnuPaste() {
    // Loops over a copy, so the loop does not depend on COPY_PRG staying unchanged; each program
    // appends one snapshot and one beep.
    const std::vector<Zuziv_program> clipboard = Declaration_Module::COPY_PRG;
    for (const Zuziv_program& program : clipboard) QSnapShots::AddSnapShot(program);
}

void SnapshotsList::mnuRename() {
    if (!QSnapShots::Valid(CurSnap)) return;
    // Bank argument 0; CurSnap goes in as the slot that a snapshot rename reads back.
    Outlets::Windows->Set_Rename(*QSnapShots::Snapshot(CurSnap), 0, CurSnap, Program_Module::RenameSource::Snapshot);
}

void SnapshotsList::PushFile_Action() {
    const MenuModel menu = {
        MenuItem::Choice("Save Programs", SaveTag),
        MenuItem::Choice("Load Programs", LoadTag),
        MenuItem::Separator(),
        MenuItem::Choice("Clear the list", ClearTag),
    };
    MenuPresenter& menus = Outlets::Menus.Get();
    switch (menus.Show(menu, menus.PointerPosition())) {
    case SaveTag: Files_Module::F_SAVE(Files_Module::KindSnapshotsSave, "", 0); break;
    case LoadTag: Files_Module::F_LOAD(Files_Module::KindSnapshotsLoad, "", 0, 0); break;
    case ClearTag: QSnapShots::Clear(); break;
    default: break;
    }
}

bool SnapshotsList::PushEdit_Action(int selectedRow) {
    if (selectedRow < 0 || !QSnapShots::Valid(selectedRow)) return false;
    // Always displayed, and no status text is written.
    ZZZZZ::Send_Edit_Program(*QSnapShots::Snapshot(selectedRow), true);
    return true;
}

void SnapshotsList::SendOne(int selectedRow) {
    // Does nothing until a row has been made current once; after that, the selected row becomes
    // current and is sent if whole.
    if (CurSnap < 0 || selectedRow < 0) return;
    CurSnap = selectedRow;
    // Display is always on here.
    if (QSnapShots::Valid(CurSnap)) sendToEditBuffer(*QSnapShots::Snapshot(CurSnap), true);
}

void SnapshotsList::TimerStat_Action() { Outlets::SnapshotsWindow->ShowStatus(""); }
