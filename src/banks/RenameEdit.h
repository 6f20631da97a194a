#pragma once
// What the "Rename " dialog does besides drawing. The caller names the
// program by its list (ToolWindows::RenameSource) and two indexes; the
// dialog shows the program's trimmed name and its category, and OK stores the
// typed name (printable ASCII, 16 bytes) and, except in the library, the
// chosen category, then refreshes and sends what the list asks for.
#include <string>
#include <string_view>

#include "core/Outlet.h"
#include "core/Zuziv_program.h"

// The bank manager's library list, whose selected row takes a renamed
// library program's name as typed (not cut to 16 bytes) until it is refilled.
class LibraryNameRow {
public:
    virtual ~LibraryNameRow() = default;
    virtual void ShowSelectedName(const std::string& /*name*/) {}
};

class RenameEdit {
public:
    // Fills the dialog for the program; the program is not changed.
    void Set_Rename(const Zuziv_program& program, int bank, int slot, std::string_view source);
    // A category chosen in the category menu; the program keeps its own until OK.
    void ChooseCategory(int category);
    // Stores the typed name (and category) into the program the source and
    // indexes name, then refreshes its row and sends what its list sends. A
    // program that is not there or not whole, or an unknown source, changes nothing.
    void OK(std::string_view typed) const;

    std::string Typex;
    int BankX = 0;
    int ProgX = 0;
    int categX = 0;
    // The name field, the category label, and whether that label shows.
    std::string text;
    std::string category = "Category";
    bool categoryShown = true;
};

namespace Outlets {
extern Outlet<LibraryNameRow> RenamedLibraryRow;
}
