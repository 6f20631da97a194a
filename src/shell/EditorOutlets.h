#pragma once
// What the parameter routing reaches in the main window: the sound editor panel,
// the section pop-up while it is open, the status line, and the value menus.
// The sequencer panel comes later; until then its displays go nowhere.
#include <functional>

#include "params/ParamView.h"

class EditACon;
class FlashEA;
class QelLabel;
class QWidget;

class EditorOutlets : public ModuleNew::ParamView, public ModuleNew::ValueChooser {
public:
    // popup gives the section pop-up, or null while none has been made.
    EditorOutlets(QWidget& window, EditACon& panel, QelLabel& status, std::function<FlashEA*()> popup);

    void Par_SetValue(ModuleNew::Panel panel, int control, int value) override;
    void Env_SetValue(ModuleNew::Panel panel, int graph, int stage, int value) override;
    void SeqKnob_SetValue(ModuleNew::Panel, int, int) override {}
    void Seq_SetValue(ModuleNew::Panel, int, int) override {}
    bool KeyMode(ModuleNew::Panel, int) const override { return false; }
    void SetKeyMode(ModuleNew::Panel, int, bool) override {}
    std::array<int, 16> TrackValues(ModuleNew::Panel, int) const override { return {}; }
    void SetTrackValues(ModuleNew::Panel, int, const std::array<int, 16>&) override {}
    void RefreshSeq(ModuleNew::Panel, int) override {}
    void ShowStatus(const std::string& text) override;
    ModuleNew::ControlPlace MainControlPlace(int control) const override;

    int DestinationMenu() override;
    int AssignMenu() override;
    int ClockMenu() override;
    int ParameterMenus(int valueDescription, int maximum) override;
    // The key picker window is not built yet: the note box opens nothing.
    void ShowKeyPicker(int, int, int) override {}

private:
    EditACon* Target(ModuleNew::Panel panel) const;

    QWidget& window_;
    EditACon& panel_;
    QelLabel& status_;
    std::function<FlashEA*()> popup_;
};
