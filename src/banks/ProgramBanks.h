#pragma once
// What the "Program Banks" window does besides drawing: the rows of its three
// bank lists, its cell clicks, its list changes and its OK button. The rows
// always show Banks; the rest of the editor rewrites them through
// Outlets::BankLists (commands/Windows.h) while SharedState::ProgramBanksOpen is 1.
#include <optional>
#include <string>
#include <vector>

namespace ProgramBanks {
enum Column { NumberColumn = 0, NameColumn = 1, CategoryColumn = 2 };

// One row: "A001" .. "C128", the 16 name bytes as stored, the category name.
struct BankRow {
    std::string number;
    std::string name;
    std::string category;
    friend bool operator==(const BankRow&, const BankRow&) = default;
};
// The bank letter and the 1-based slot in three digits; empty outside the store.
std::string SlotNumber(int bank, int slot);
// The row of a slot; an empty row outside the store.
BankRow Row(int bank, int slot);
// The 128 rows of bank 0-2 in slot order; none for another bank.
std::vector<BankRow> Rows(int bank);

// The window was made (its lists are then filled with Rows) or closed; while
// it is open the rest of the editor writes into its lists.
void Event_Open();
void Event_Close();

// The transparency a stored percentage asks for on opening: 1-99 as a
// fraction; none for 0, 100 or anything else.
std::optional<double> Transparency(int percent);

// Heights that follow the window's height: the lists end 50 pixels above the
// window's bottom edge and OK sits 8 pixels below them.
struct Layout {
    int listHeight;
    int okTop;
};
Layout Resized(int windowHeight);

// A click on a cell of bank list 0-2; true when handled here, so the list
// leaves the click alone. The number and name cells note the row for the
// contextual menu, then either select the program on the instrument (bank
// select, program change, program request and program change, also for the
// current row) or pop up the row's menu (ProgramListCommands::BankRowMenu). The category
// cell is left to the list (false), whose selection reaches PrgGrd_Change; the
// window pops up the category menu for that slot.
bool PrgGrd_CellClick(int bank, int row, int column, bool contextual);
// The list's selection changed to a row (-1 for none): selects that program,
// unless it is the current program already, which is what a selection made
// by ProgramCommands::SelectProgram names.
void PrgGrd_Change(int bank, int selectedRow);
// Sends the current bank program to the instrument's edit buffer; the window
// then hides. A current program outside the store sends nothing.
void PushOK_Action();
}
