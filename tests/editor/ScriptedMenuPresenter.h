#pragma once
// A menu presenter for tests: answers each menu from a script and keeps what it was shown.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "editor/MenuModel.h"

class ScriptedMenuPresenter : public MenuPresenter {
public:
    struct Shown {
        MenuModel menu;
        ScreenPoint at;
    };

    // Answers, in order: pick the item with this text (at any depth), or dismiss.
    void Choose(std::string text) { script_.push_back(std::move(text)); }
    void Dismiss() { script_.push_back(std::nullopt); }

    void SetPointer(ScreenPoint pointer) { pointer_ = pointer; }
    const std::vector<Shown>& shown() const { return shown_; }

    ScreenPoint PointerPosition() const override { return pointer_; }

    // An empty script, or a text the menu does not hold, dismisses the menu as a user would.
    int Show(const MenuModel& menu, ScreenPoint at) override {
        shown_.push_back({menu, at});
        if (script_.empty()) return -1;
        const std::optional<std::string> answer = script_.front();
        script_.pop_front();
        if (!answer) return -1;
        const MenuItem* item = Find(menu, *answer);
        return item ? *item->tag : -1;
    }

private:
    static const MenuItem* Find(const MenuModel& menu, const std::string& text) {
        for (const MenuItem& item : menu) {
            if (item.IsSubmenu()) {
                if (const MenuItem* found = Find(item.children, text)) return found;
            } else if (item.text == text) {
                return &item;
            }
        }
        return nullptr;
    }

    std::deque<std::optional<std::string>> script_;
    std::vector<Shown> shown_;
    ScreenPoint pointer_{};
};
