#pragma once
// The look of the editor's pop-up menus (value, category, program-list and
// sequencer menus): the panel's dark ground with light text, an orange bar for
// the item under the mouse, disabled items greyed and checked items marked. The
// text grows with the panel's zoom and never drops below a readable size.
#include <QString>

class QMenu;

namespace MenuLook {
// The menu text's pixel size at a zoom.
int FontPixels(float zoom);
QString StyleSheet(float zoom);
// Gives the menu and each of its submenus the look.
void Apply(QMenu& menu, float zoom);
// The name the look marks its menus with.
inline constexpr const char* Name = "PanelMenu";
}
