/*
 * Holds one category menu, made on the first Get and freed by Destroy. PopCatMenu records the
 * target in Typex and shows the menu at the pointer. CatMenu_Action then applies the chosen
 * category to the target: the rename or write dialog, the edit buffer, which is then sent, or a
 * copy of a stored slot written back.
 */
#include "shell/SharedMenus.h"

#include "commands/ProgramSend.h"
#include "core/Categories.h"
#include "core/SharedState.h"
#include "shell/ShellOutlets.h"

std::unique_ptr<SharedMenus> SharedMenus::instance_;

namespace {
constexpr int MenuCategories = 24;
}

SharedMenus& SharedMenus::Get() {
    if (!instance_) instance_.reset(new SharedMenus());
    return *instance_;
}

SharedMenus* SharedMenus::Find() { return instance_.get(); }

void SharedMenus::Destroy() { instance_.reset(); }

SharedMenus::SharedMenus() {
    // Each item reads its number, a space and its label, e.g. "3 " followed by CatLabel[3], and
    // answers that number.
    for (int category = 0; category < MenuCategories; ++category)
        CatMenu_.push_back(MenuItem::Choice(
            std::to_string(category) + " " + ProgramLibrary::CatLabel[static_cast<std::size_t>(category)], category));
}

void SharedMenus::PopCatMenu(const std::string& target) {
    Typex = target;
    MenuPresenter& menus = Outlets::Menus.Get();
    const int chosen = menus.Show(CatMenu_, menus.PointerPosition());
    // A negative result means nothing was chosen.
    if (chosen >= 0) CatMenu_Action(chosen);
}

void SharedMenus::CatMenu_Action(int category) {
    using namespace SharedState;
    if (category < 0 || category >= MenuCategories) return;
    // A Typex that matches none of the four targets does nothing.
    if (Typex == "RN") {
        Outlets::ProgramDialogs->SetRenameCategory(category);
    } else if (Typex == "WR") {
        Outlets::ProgramDialogs->SetWriteCategory(category);
    } else if (Typex == "ED") {
        EditBuffer.SetCat(category);
        ProgramSend::Send_Edit_Program(EditBuffer, true);
    } else if (Typex == "BN") {
        // A bank and program outside the store are ignored.
        if (!InStore(Bn, Pr)) return;
        // A copy: writing the slot replaces the program the copy came from.
        Zuziv_program program = Slot(Bn, Pr);
        program.SetCat(category);
        ProgramSend::Send_Write_Program(program, Bn, Pr);
    }
}
