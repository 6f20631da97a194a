#pragma once
// The window registry: the tool-window commands' one way to their windows.
// Each window's folder offers a factory for its Window value, registered at
// the composition point; Show creates the window hidden on first use, then
// shows it in front. A window without a factory cannot be shown, and what
// would open it stays disabled.
#include <QWidget>
#include <functional>
#include <map>
#include <memory>

#include "commands/ToolWindows.h"

class WindowRegistry : public ToolWindows::WindowOpener {
public:
    using Window = ToolWindows::Window;
    using Factory = std::function<std::unique_ptr<QWidget>()>;

    ~WindowRegistry() override;

    void Register(Window window, Factory factory);
    void Show(Window window) override;
    bool CanShow(Window window) const override;
    // Fills the window registered as Window::Rename with the program, then shows it.
    void Set_Rename(const Zuziv_program& program, int bank, int slot, std::string_view source) override;
    // The window once it was made, else null.
    QWidget* Find(Window window) const;

private:
    // The window, made hidden when it was not yet; null without a factory.
    QWidget* Make(Window window);

    std::map<Window, Factory> factories_;
    std::map<Window, std::unique_ptr<QWidget>> windows_;
};
