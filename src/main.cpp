#include <QApplication>
#include <memory>

#include "controls/QelLabel.h"
#include "core/Declaration_Module.h"
#include "core/Declarations.h"
#include "editor/CaptionMenus.h"
#include "editor/QtMenuPresenter.h"
#include "files/MainSettings.h"
#include "files/QtFileDialogs.h"
#include "midi/MIDI_Module.h"
#include "midi/MidiHost.h"
#include "midi/QtPoster.h"
#include "params/MapModule.h"
#include "params/ModuleNew.h"
#include "shell/EditX.h"
#include "shell/MidiWire.h"

namespace {
// The main window's status line shows what the MIDI layer reports.
class StatusHost : public MidiHost {
public:
    explicit StatusHost(EditX& window) : window_(window) {}
    void ShowEditorStatus(const std::string& text) override { window_.StatLab().Caption(text); }

private:
    EditX& window_;
};

struct Editor {
    MidiWire wire;
    std::unique_ptr<EditX> window;
    std::unique_ptr<StatusHost> host;
};

// Just enough of the start-up for the editor window: the settings' model (the
// Desktop when none is stored yet), the edit buffer and the parameter tables.
void OpenEditor(Editor& editor) {
    Declarations::App_App_Path = QtDataFolder();
    ZZZZZ::ReadWriteIni("R");
    if (ModuleNew::ZUZIV_MODEL != ModuleNew::ModelDesktop && ModuleNew::ZUZIV_MODEL != ModuleNew::ModelKeyboard)
        ModuleNew::ZUZIV_MODEL = ModuleNew::ModelDesktop;
    Declarations::BuildQHEAD(ModuleNew::ZUZIV_MODEL);
    Declarations::LoadLabels();
    Declaration_Module::EVL_EDIT.INITIALIZE();
    if (ModuleNew::ZUZIV_MODEL == ModuleNew::ModelDesktop) MapModule::ZuzPamDK();
    else MapModule::ZuzPamKB();
    editor.window = std::make_unique<EditX>(&editor.wire);
    editor.host = std::make_unique<StatusHost>(*editor.window);
    MIDI_Module::SetHost(editor.host.get());
    DrainOutputWithQtTimers(editor.window.get());
    editor.window->show();
}
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QtMenuPresenter menus;
    CaptionModule::SetMenuPresenter(&menus);
    Editor editor;
    OpenEditor(editor);
    const int result = app.exec();
    MIDI_Module::SetHost(nullptr);
    return result;
}
