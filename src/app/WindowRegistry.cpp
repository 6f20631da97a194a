#include "app/WindowRegistry.h"

WindowRegistry::~WindowRegistry() = default;

void WindowRegistry::Register(Window window, Factory factory) { factories_[window] = std::move(factory); }

bool WindowRegistry::CanShow(Window window) const { return factories_.count(window) > 0; }

QWidget* WindowRegistry::Find(Window window) const {
    const auto made = windows_.find(window);
    return made == windows_.end() ? nullptr : made->second.get();
}

void WindowRegistry::Show(Window window) {
    QWidget* shown = Find(window);
    if (!shown) {
        const auto factory = factories_.find(window);
        if (factory == factories_.end()) return;
        std::unique_ptr<QWidget> made = factory->second();
        if (!made) return;
        made->hide();
        shown = made.get();
        windows_[window] = std::move(made);
    }
    shown->show();
    shown->raise();
    shown->activateWindow();
}
