#pragma once
// What the "Write Program to Zuziv" dialog does besides drawing: it fills
// itself from the edit buffer and the current program each time it becomes
// active, lists the chosen bank's slots, and OK writes the edit buffer, with
// the typed name and the chosen category, into the selected slot.
#include <string>
#include <string_view>
#include <vector>

class WriteEdit {
public:
    // One row of the slot list: "A001" .. "C128" and the slot's 16 name bytes.
    struct SlotRow {
        std::string number;
        std::string name;
        friend bool operator==(const SlotRow&, const SlotRow&) = default;
    };

    // Each activation: the edit buffer's name (trailing blanks kept) and
    // category, the current bank and its slot list with the current program
    // selected. A current bank outside A-C shows bank A; a current program
    // outside the bank selects no slot.
    void Event_Activate();
    // The bank choice changed: the slot list is the bank's, with the row of
    // the current program's number selected again.
    void Combo2_Change(int bank);
    // A category chosen in the category menu.
    void ChooseCategory(int category);
    // Writes the edit buffer into the bank's slot with the typed name and the
    // chosen category, and shows it again; true when written and the dialog
    // closes. Nothing happens while no slot is selected.
    bool oks_Action(std::string_view typed, int bank, int slot) const;

    // The rows of bank 0-2; none for another bank.
    static std::vector<SlotRow> Rows(int bank);

    std::string name;
    int categX = 0;
    std::string category = "Category";
    int bank = 0;
    int slot = -1;
};
