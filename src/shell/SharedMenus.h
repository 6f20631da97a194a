#pragma once
// The shared category menu: categories 0-23, one row each ("7 Sync"), popped
// up for a target and applied to it. The rows are made from the category names
// when the one instance is made (during start-up), and kept for the run.
//
//   target  caller                       the chosen category n
//   "ED"    the sound panel's category   the edit buffer's, which is resent whole
//   "BN"    a bank list (Bn, Pr)         that slot's, written into the instrument
//   "RN"    the rename dialog            the dialog's, shown by name
//   "WR"    the write dialog             the dialog's, shown by name
#include <memory>
#include <string>

#include "editor/MenuModel.h"

class SharedMenus {
public:
    // The one instance, made on first use.
    static SharedMenus& Get();
    // The instance when it was made, else null.
    static SharedMenus* Find();
    // Forgets the instance (tests, the end of the run).
    static void Destroy();

    // Pops the menu up at the mouse for the target; a choice is applied to it,
    // a dismissed menu changes nothing.
    void PopCatMenu(const std::string& target);
    // Applies the chosen category to the last target.
    void CatMenu_Action(int category);

    const MenuModel& CatMenu() const { return CatMenu_; }

    std::string Typex;  // the last target
    int Bn = 0;         // bank 0-2 of a "BN" target
    int Pr = 0;         // program 0-127 of a "BN" target

private:
    SharedMenus();
    MenuModel CatMenu_;
    static std::unique_ptr<SharedMenus> instance_;
};
