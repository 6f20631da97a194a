/*
 * Turns a MenuModel tree into a QMenu, shows it modally at a screen point, and reports the chosen
 * item's tag. It returns -1 when the menu is dismissed.
 */
#include "editor/QtMenuPresenter.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QString>

#include "editor/MenuLook.h"

namespace {
// A lone '&' would mark a shortcut and vanish from the item's text.
QString ItemText(const std::string& text) { return QString::fromStdString(text).replace('&', "&&"); }
}

ScreenPoint QtMenuPresenter::PointerPosition() const {
    const QPoint pointer = QCursor::pos();
    return {pointer.x(), pointer.y()};
}

int QtMenuPresenter::Show(const MenuModel& menu, ScreenPoint at) {
    QMenu popup;
    Fill(popup, menu);
    MenuLook::Apply(popup, zoom_ ? zoom_() : 1.0f);
    const QAction* chosen = popup.exec(QPoint(at.x, at.y));
    // Separators and submenu heads carry no data, so a null action or one without data both map to
    // -1.
    if (!chosen || !chosen->data().isValid()) return -1;
    return chosen->data().toInt();
}

void QtMenuPresenter::Fill(QMenu& target, const MenuModel& menu) {
    for (const MenuItem& item : menu) {
        if (item.IsSeparator()) {
            target.addSeparator();
        } else if (item.IsSubmenu()) {
            Fill(*target.addMenu(ItemText(item.text)), item.children);
        } else {
            target.addAction(ItemText(item.text))->setData(*item.tag);
        }
    }
}
