#pragma once
// The height a window's menu bar takes from the window: none where the
// platform shows the menus outside it.
#include <QMainWindow>
#include <QMenuBar>

inline int MenuBarHeight(const QMainWindow& window) {
    return window.menuBar()->isNativeMenuBar() ? 0 : window.menuBar()->sizeHint().height();
}
