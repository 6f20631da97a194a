/*
 * Styles the editor's Qt menus from the panel zoom: the font size grows with the zoom but never
 * drops below 13 pixels, and the style sheet's paddings, indicator sizes and margins are scaled by
 * the same ratio.
 */
#include "editor/MenuLook.h"

#include <QMenu>
#include <algorithm>

#include "controls/ControlFaces.h"
#include "controls/ControlMath.h"

namespace MenuLook {
namespace {
constexpr int TextPixels = 13;  // at 100 %, and the least at any zoom
}

// Any zoom whose scaled size falls below 13 gives 13.
int FontPixels(float zoom) { return std::max(TextPixels, ControlMath::Scaled(TextPixels, zoom)); }

QString StyleSheet(float zoom) {
    // Paddings follow the text size.
    const double k = FontPixels(zoom) / static_cast<double>(TextPixels);
    const auto px = [k](int reference) { return QString::number(std::max(1, ControlMath::Whole(reference * k))); };
    return QStringLiteral(
               "QMenu { background-color: #26292E; color: #ECECEC; border: 1px solid #5A6270;"
               " padding: %1px 0px; }"
               "QMenu::item { padding: %2px %3px %2px %4px; background-color: transparent; }"
               "QMenu::item:selected { background-color: #D27B08; color: #111111; }"
               "QMenu::item:disabled { color: #6E737C; }"
               "QMenu::item:checked { color: #FFB84D; font-weight: bold; }"
               "QMenu::indicator { width: %5px; height: %5px; left: %6px; }"
               "QMenu::indicator:checked { background-color: #FFB84D; border: 1px solid #0E0F11; }"
               "QMenu::separator { height: 1px; background-color: #4A4F57; margin: %2px %6px; }"
               "QMenu::right-arrow { width: %5px; height: %5px; }")
        .arg(px(3), px(3), px(18), px(22), px(8), px(7));
}

void Apply(QMenu& menu, float zoom) {
    const QString sheet = StyleSheet(zoom);
    const QFont font = ControlFaces::TextFont(FontPixels(zoom));
    // Submenus are found among the menu's children, so each gets the same name, font and sheet as
    // the root, which is put first.
    QList<QMenu*> menus = menu.findChildren<QMenu*>();
    menus.prepend(&menu);
    for (QMenu* shown : menus) {
        shown->setObjectName(QString::fromLatin1(Name));
        shown->setFont(font);
        shown->setStyleSheet(sheet);
    }
}
}
