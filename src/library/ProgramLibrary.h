#pragma once
// The program library: programs kept on the computer in categories, each one
// the library's own copy, with the bank manager's selection and drag state.
// Categories 0-23 are the ones in use (labels, menus, library files); the
// store has places for 0-31. Nothing here is saved: the library reaches disk
// only as a library file.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/Outlet.h"
#include "core/Zuziv_program.h"
#include "files/FileLinks.h"

namespace ProgramLibrary {
inline constexpr int StoreCategories = 32;
inline constexpr int UsedCategories = 24;

// Programs by category, entries in the order shown; a category grows as needed.
extern std::array<std::vector<Zuziv_program>, StoreCategories> CategoryPrograms;
// The category the library list shows; only Libra_DisplayCat changes it.
extern int ShownCategory;
// Slot of the bank row last selected in the bank manager.
extern int SelectedBankSlot;
// Entry of the library row last selected.
extern int SelectedEntry;
// Entry where a drag out of the library list started.
extern int DragPosition;

// Number of programs in a category; 0 outside 0-31.
int CategorySizes(int category);
// The entry's program, or null outside the category.
const Zuziv_program* Entry(int category, int entry);
Zuziv_program* MutableEntry(int category, int entry);

// One row of the library list: number ("001", ..., "999", "1000"), the name as
// stored, and the entry index that every handler finds the program by.
struct LibraryRow {
    std::string number;
    std::string name;
    std::string entry;
};
std::vector<LibraryRow> Rows(int category);
// "-" for none, otherwise the count in parentheses: "(12)".
std::string CountLabel(int count);
// Height of the library list for a number of rows, and whether it scrolls:
// 16 pixels a row plus 18, at most 376 (from there on with a scroll bar).
struct ListHeight {
    int pixels;
    bool scrolls;
};
ListHeight LbGridHeight(int rows);

// The bank manager's side of the library; every default does nothing, so a
// window that does not exist yet is not reached.
class LibraryView {
public:
    virtual ~LibraryView() = default;
    // The library list shows these rows of the current category, its label marked.
    virtual void ShowCategory(int /*category*/, const std::vector<LibraryRow>& /*rows*/) {}
    // The count label of one category 0-23.
    virtual void ShowCount(int /*category*/, const std::string& /*text*/) {}
    // Brackets the adding of many programs: the list is hidden before and shown after.
    virtual void BeginAdding() {}
    virtual void EndAdding() {}
};

// Appends the library's own copy of a whole 256-byte program to the category,
// with its category byte set; a program that is not whole is not added. A
// category above 23 files the program under 0; a negative one adds nothing.
void AddToCategory(const Zuziv_program& program, int category);
// The same, then the category's count, or the list when it shows that category.
void Libra_AddItem(const Zuziv_program& program, int category);
// Adds the edit buffer to the category shown.
void Libra_AddCurrent();
// Removes one entry (the later ones move down); outside the category nothing.
void Libra_DeleteItemS(int entry, int category);
void Libra_DeleteItem(int entry, int category);
// Removes exactly the listed entries, whatever their order, then shows the
// category once when it is the one shown, else its count.
void Libra_DeleteItems(std::vector<int> entries, int category);
void Libra_ClearCat(int category);
// True when a category 0-23 holds a program; otherwise "Nothing in the Library!".
bool Libra_CheckYes();
// Offers to save the library, then empties categories 0-23: not on cancel, and
// not when the user chose to save and no file was written.
void Libra_NewLibrary();
void Libra_DisplayCat(int category);
void Libra_DispNumsInCat();

// Stores a category name without its control characters (line breaks, tabs),
// so that it stays one line of the settings file. Outside 0-255 nothing.
void SetCatLabel(int category, std::string_view name);

// The library as the file readers and writers see it.
class LibraryFiles : public UserFiles::LibraryStore {
public:
    int Size(int category) const override;
    // An empty program outside the category.
    const Zuziv_program& Program(int category, int entry) const override;
    int CurrentCategory() const override;
    void Append(int category, const Zuziv_program& program) override;
    void BeginAdding() override;
    // Every count, then the category shown.
    void EndAdding() override;
};

// Empties the library and its state, and clears the window link (tests).
void ResetLibrary();
}

namespace Outlets {
extern Outlet<ProgramLibrary::LibraryView> LibraryWindow;
}
