#pragma once
// Dragging programs between the bank manager's lists, its category labels and
// the genetics window's lists. A drag carries no programs: they travel as
// copies in the drag list (SharedState::DragList), and the drag item
// carries only a source tag, as data of the one project-wide type below. A
// drop target reads the tag to know where the programs come from.
#include <string>
#include <string_view>

#include "library/BankManager.h"

namespace BankManager {
// The type of the drag item's data, which holds nothing but the tag.
inline constexpr std::string_view DragDataType = "application/x-zuziv-panel";

// The source tags.
inline constexpr std::string_view TagBankPreset = "Bank Preset";      // the bank list's selected rows
inline constexpr std::string_view TagLibPanel = "Lib Panel";          // the library row under the pointer
inline constexpr std::string_view TagTopOffspring = "Top Offspring";  // the genetics window's top offspring
inline constexpr std::string_view TagTheKid = "The Kid";              // the genetics window's offspring

// A drag out of the bank list: the drag list holds a copy of every selected
// program of the shown bank, top row first. The tag, or empty for no drag.
std::string_view PrGrid_DragRow(const ManagerView& view);
// A drag out of the library list at an entry of the category shown: the drag
// list holds a copy of that program alone, and the entry is remembered
// (ProgramLibrary::DragPosition). The tag, or empty for no drag.
std::string_view LbGrid_DragRow(int entry);

// The question before several library programs are written into the bank from
// the slot on: the first and last row numbers, "to 128" when it runs past the end.
std::string DropQuestion(int firstSlot, int count);

// Drops. A drop with an empty drag list or a tag the target does not take does
// nothing. The window runs them after its drop event has returned, since a
// drop may ask a question.
//
// On the bank list, into the shown bank from the slot last selected
// (ProgramLibrary::SelectedBankSlot) on: one library program or one offspring is
// written into the instrument at once; several library programs (the library
// list's selection) after DropQuestion, OK into the instrument, NO into memory.
void PrGrid_DropObject(std::string_view tag, const ManagerView& view);
// On the library list: bank programs and offspring appended to the category shown.
void LbGrid_DropObject(std::string_view tag);
// On category label 0-23: bank programs and offspring appended to that
// category; library programs (the library list's selection) moved there.
void CatN_DropObject(int category, std::string_view tag, const ManagerView& view);
}
