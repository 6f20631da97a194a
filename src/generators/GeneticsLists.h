#pragma once
// What the "Program Genetics" window's lists do besides drawing: their rows,
// the offspring numbers that tell which program a row stands for however the
// list is sorted, the audition of a chosen program, the top offspring store
// (SharedState::TopOffspring) and the drag list of the two dragged lists.
#include <string>
#include <string_view>
#include <vector>

#include "core/Zuziv_program.h"

namespace GeneticsLists {
struct Row {
    std::string number;
    std::string name;  // the 16 name bytes as stored
    friend bool operator==(const Row&, const Row&) = default;
};

// "A001" for bank 0, slot 0 ... "C128"; empty outside the store.
std::string SlotNumber(int bank, int slot);
// The 128 rows of a parent list showing bank 0-2; none for another bank.
std::vector<Row> ParentRows(int bank);

// The number a row of the offspring or top offspring list shows for an entry
// index: entry + 1 in at least three digits ("001", "999", "1000").
std::string EntryNumber(int entry);
// The entry index behind a row's number; -1 when the text is no number from 1 up.
int EntryOfNumber(std::string_view number);
// The rows of the offspring list, one per entry of SharedState::Offspring.
std::vector<Row> KidRows();

// Sends a whole program to the instrument's edit buffer, the re-entry guard
// set around the send; the editor's own edit buffer stays as it is. A program
// that is not whole is not sent.
void Audition(const Zuziv_program& program);

// Appends a copy of a whole program to the top offspring and returns true;
// nothing for a program that is not whole. The same program may come any
// number of times, each time as an entry of its own.
bool AddToTopOf(const Zuziv_program& program);
// The entry of the top offspring, or null.
const Zuziv_program* TopEntry(int entry);
// The offspring of the last breeding, or null for an index outside 0-127.
const Zuziv_program* KidEntry(int entry);

// Heights of the two offspring lists: only the heading before the first row;
// the offspring list after a breeding; the top offspring list 16 pixels a row
// plus 22, at most 292, from where it scrolls.
inline constexpr int HeadingOnlyHeight = 18;
inline constexpr int KidsHeight = 292;
struct ListHeight {
    int pixels;
    bool scrolls;
    friend bool operator==(const ListHeight&, const ListHeight&) = default;
};
ListHeight TopListHeight(int rows);

// Starting a drag: the drag list (SharedState::DragList) then holds a
// copy of that one offspring or top offspring entry. False, and the drag is
// refused, when there is no whole program behind the entry.
bool DragKid(int entry);
bool DragTop(int entry);
// A drop on the top offspring list: when the drag came from a list whose
// programs it takes, each program of the drag list is appended, in order. The
// drag list is emptied in any case, but a drop with an empty drag list does
// nothing at all. The number of entries appended.
int DropOnTop(bool takesTheSource);
}
