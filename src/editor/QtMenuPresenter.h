#pragma once
// Shows value menus as Qt pop-up menus.
#include "editor/MenuModel.h"

class QMenu;

class QtMenuPresenter : public MenuPresenter {
public:
    ScreenPoint PointerPosition() const override;
    int Show(const MenuModel& menu, ScreenPoint at) override;

    // Adds the model's items to a Qt menu: submenus for heads, the tag as each action's data.
    static void Fill(QMenu& target, const MenuModel& menu);
};
