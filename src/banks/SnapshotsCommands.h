#pragma once
// What the "Snapshots" window does besides drawing: the handlers of its list,
// its contextual menu and its File, Edit and Send buttons. The window owns one
// and passes the list's selected row (-1 for none) where a handler needs it;
// rows, status line and status timer are reached through
// Outlets::SnapshotsWindow (banks/Snapshots.h).
#include <string_view>

#include "editor/MenuModel.h"

class SnapshotsCommands {
public:
    enum Column { NumberColumn = 0, ProgramColumn = 1, CategoryColumn = 2, SendColumn = 3 };
    // The status line names a snapshot sent from the "Send" column this long.
    static constexpr int StatusMilliseconds = 1000;

    // Once, when the window is made: the list follows the store from now on
    // and is filled with every snapshot so far.
    void Event_Open();

    // A click on a cell; true when the click is handled here, so the list
    // keeps its selection (a contextual click; its menu follows through
    // ContextualMenu). A click on a valid snapshot's row sends All Notes Off;
    // the "Category" cell chooses a category, the "Send" cell sends the
    // snapshot to the instrument's edit buffer and names it on the status line
    // for a second.
    bool SnGrid_CellClick(int row, int column, bool contextual);
    void SnGrid_Change(int selectedRow);
    // True when the selected row's name cell becomes editable (row lastrow).
    bool SnGrid_DoubleClick(int selectedRow);
    // Text typed into a name cell; the cell keeps what was typed.
    void SnGrid_CellTextChange(int column, std::string_view text, int selectedRow);
    // Renames the selected row's snapshot, as typed.
    void RenameOne(std::string_view text, int selectedRow);

    // The contextual menu of the current snapshot; empty while CurSnap names none.
    MenuModel ContextualItems() const;
    // Shows that menu at the pointer and runs the choice.
    void ContextualMenu();
    void SnGrid_ContextualMenuAction(int tag);
    // The current snapshot alone onto the clipboard.
    void mnuCopy();
    // Every clipboard program appended as a snapshot; the clipboard stays.
    void mnuPaste();
    // The "Rename " dialog on the current snapshot.
    void mnuRename();

    // The "File" button's menu: save, load, clear the list.
    void PushFile_Action();
    // Sends the selected snapshot to the instrument's edit buffer; true when it
    // did, and the window then hides and brings up the main window.
    bool PushEdit_Action(int selectedRow);
    // The "Send" button (and Return): the selected snapshot to the
    // instrument's edit buffer, named on the status line.
    void SendOne(int selectedRow);
    // The status timer fired: the status line is emptied.
    void TimerStat_Action();

    // Index of the snapshot last clicked, selected or double-clicked; -1 at first.
    int CurSnap = -1;
    // The row whose name cell was last made editable.
    int lastrow = 0;
};
