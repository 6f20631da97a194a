#pragma once
// Shows value menus as Qt pop-up menus in the panel's look, at the zoom the
// given function reports (100 % without one).
#include <functional>
#include <utility>

#include "editor/MenuModel.h"

class QMenu;

class QtMenuPresenter : public MenuPresenter {
public:
    explicit QtMenuPresenter(std::function<float()> zoom = {}) : zoom_(std::move(zoom)) {}
    ScreenPoint PointerPosition() const override;
    int Show(const MenuModel& menu, ScreenPoint at) override;

    // Adds the model's items to a Qt menu: submenus for heads, the tag as each action's data.
    static void Fill(QMenu& target, const MenuModel& menu);

private:
    std::function<float()> zoom_;
};
