/*
 * Keeps one factory per Window value and the window each factory made; the registry owns those
 * windows, so they are destroyed with it. Make builds a window once and caches it, and Show and
 * Set_Rename go through Make.
 */
#include "app/WindowRegistry.h"

WindowRegistry::~WindowRegistry() = default;

// A later registration replaces the factory but not a window already made from the old one.
void WindowRegistry::Register(Window window, Factory factory) { factories_[window] = std::move(factory); }

bool WindowRegistry::CanShow(Window window) const { return factories_.count(window) > 0; }

QWidget* WindowRegistry::Find(Window window) const {
    const auto made = windows_.find(window);
    return made == windows_.end() ? nullptr : made->second.get();
}

QWidget* WindowRegistry::Make(Window window) {
    if (QWidget* made = Find(window)) return made;
    const auto factory = factories_.find(window);
    if (factory == factories_.end()) return nullptr;
    std::unique_ptr<QWidget> made = factory->second();
    // A factory that gives nothing leaves nothing cached, so the next call tries it again.
    if (!made) return nullptr;
    made->hide();
    QWidget* kept = made.get();
    windows_[window] = std::move(made);
    return kept;
}

void WindowRegistry::Show(Window window) {
    QWidget* shown = Make(window);
    if (!shown) return;
    shown->show();
    shown->raise();
    shown->activateWindow();
}

void WindowRegistry::Set_Rename(const Zuziv_program& program, int bank, int slot, std::string_view source) {
    // Nothing happens when the Rename factory is missing or makes a window of another type.
    auto* dialog = dynamic_cast<ToolWindows::RenameView*>(Make(Window::Rename));
    if (!dialog) return;
    dialog->Set_Rename(program, bank, slot, source);
    Show(Window::Rename);
}
