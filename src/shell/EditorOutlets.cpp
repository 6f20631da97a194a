/*
 * Gives the parameter routing its view of the main window. Target chooses between the main sound
 * panel and the pop-up's panel, which is found through the popup callback on each call, so a
 * pop-up made later is reached without any re-registration. Values, envelope stages and status
 * text are forwarded to the chosen controls. The value menus are delegated to CaptionModule.
 */
#include "shell/EditorOutlets.h"

#include "controls/EnvClass.h"
#include "controls/QelLabel.h"
#include "editor/CaptionMenus.h"
#include "editor/EditACon.h"
#include "editor/FlashEA.h"
#include "params/ModuleNew.h"

EditorOutlets::EditorOutlets(QWidget& window, EditACon& panel, QelLabel& status, std::function<FlashEA*()> popup)
    : window_(window), panel_(panel), status_(status), popup_(std::move(popup)) {}

// Main always maps to the window's panel; any other panel maps to the pop-up's panel while one
// exists, and otherwise to null, so the update is dropped.
EditACon* EditorOutlets::Target(ModuleNew::Panel panel) const {
    if (panel == ModuleNew::Panel::Main) return &panel_;
    FlashEA* popup = popup_ ? popup_() : nullptr;
    return popup ? &popup->EA() : nullptr;
}

void EditorOutlets::Par_SetValue(ModuleNew::Panel panel, int control, int value) {
    if (EditACon* target = Target(panel)) target->Par_SetValue(control, value, false);
}

void EditorOutlets::Env_SetValue(ModuleNew::Panel panel, int graph, int stage, int value) {
    // Only graphs 0 to 2 are forwarded; any other number is ignored.
    if (graph < 0 || graph > 2) return;
    if (EditACon* target = Target(panel)) target->Env(graph).SetValue(stage, value);
}

void EditorOutlets::ShowStatus(const std::string& text) { status_.Caption(text); }

ModuleNew::ControlPlace EditorOutlets::MainControlPlace(int control) const {
    ModuleNew::ControlPlace place;
    // The panel's top-left in window coordinates plus the window's position on screen.
    const QPoint origin = panel_.mapTo(&window_, QPoint(0, 0)) + window_.geometry().topLeft();
    place.windowLeft = origin.x();
    place.windowTop = origin.y();
    place.zoom = panel_.ScaleWN();
    // Without such a control, left, top and height keep their defaults.
    if (const QelVirCont* c = panel_.Control(control)) {
        place.left = c->Left;
        place.top = c->Top;
        place.height = c->Height;
    }
    return place;
}

int EditorOutlets::DestinationMenu() { return CaptionModule::DestinationMenu(0, ModuleNew::MenuFlag); }
int EditorOutlets::AssignMenu() { return CaptionModule::AssignMenu(0); }
int EditorOutlets::ClockMenu() { return CaptionModule::ClockMenu(0); }
int EditorOutlets::ParameterMenus(int valueDescription, int maximum) {
    return CaptionModule::ParameterMenus(0, valueDescription, maximum);
}
