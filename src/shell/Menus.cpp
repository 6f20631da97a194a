/*
 * Holds one category menu for the whole run and applies the chosen category to whatever asked for
 * it. The constructor builds 24 entries, each labelled with its number and its CatLabel; for
 * example, category 3 reads "3 " followed by CatLabel[3]. PopCatMenu records the target tag in
 * Typex, shows the menu at the pointer, and on a non-negative choice calls CatMenu_Action, which
 * acts according to the tag.
 */
#include "shell/Menus.h"

#include "commands/ProgramSend.h"
#include "core/Categories.h"
#include "core/Declaration_Module.h"
#include "shell/ShellOutlets.h"

std::unique_ptr<Menus> Menus::instance_;

namespace {
constexpr int MenuCategories = 24;
}

Menus& Menus::Get() {
    if (!instance_) instance_.reset(new Menus());
    return *instance_;
}

Menus* Menus::Find() { return instance_.get(); }

void Menus::Destroy() { instance_.reset(); }

Menus::Menus() {
    for (int category = 0; category < MenuCategories; ++category)
        CatMenu_.push_back(MenuItem::Choice(
            std::to_string(category) + " " + PROG_Lib_Module::CatLabel[static_cast<std::size_t>(category)], category));
}

void Menus::PopCatMenu(const std::string& target) {
    Typex = target;
    MenuPresenter& menus = Outlets::Menus.Get();
    const int chosen = menus.Show(CatMenu_, menus.PointerPosition());
    if (chosen >= 0) CatMenu_Action(chosen);
}

void Menus::CatMenu_Action(int category) {
    using namespace Declaration_Module;
    // Categories out of range and unknown tags do nothing; for "BN", InStore must also hold for
    // the slot.
    if (category < 0 || category >= MenuCategories) return;
    if (Typex == "RN") {
        Outlets::ProgramDialogs->SetRenameCategory(category);
    } else if (Typex == "WR") {
        Outlets::ProgramDialogs->SetWriteCategory(category);
    } else if (Typex == "ED") {
        EVL_EDIT.SetCat(category);
        ZZZZZ::Send_Edit_Program(EVL_EDIT, true);
    } else if (Typex == "BN") {
        if (!InStore(Bn, Pr)) return;
        // A copy: writing the slot replaces the program the copy came from.
        Zuziv_program program = Slot(Bn, Pr);
        program.SetCat(category);
        ZZZZZ::Send_Write_Program(program, Bn, Pr);
    }
}
