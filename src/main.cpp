#include <QApplication>
#include <memory>

#include "core/Declaration_Module.h"
#include "core/Declarations.h"
#include "editor/CaptionMenus.h"
#include "editor/QtMenuPresenter.h"
#include "files/MainSettings.h"
#include "files/QtFileDialogs.h"
#include "params/MapModule.h"
#include "params/ModuleNew.h"
#include "shell/EditX.h"

namespace {
// Just enough of the start-up for the editor window: the settings' model (the
// Desktop when none is stored yet), the edit buffer and the parameter tables.
std::unique_ptr<EditX> OpenEditor() {
    Declarations::App_App_Path = QtDataFolder();
    ZZZZZ::ReadWriteIni("R");
    if (ModuleNew::ZUZIV_MODEL != ModuleNew::ModelDesktop && ModuleNew::ZUZIV_MODEL != ModuleNew::ModelKeyboard)
        ModuleNew::ZUZIV_MODEL = ModuleNew::ModelDesktop;
    Declarations::BuildQHEAD(ModuleNew::ZUZIV_MODEL);
    Declarations::LoadLabels();
    Declaration_Module::EVL_EDIT.INITIALIZE();
    if (ModuleNew::ZUZIV_MODEL == ModuleNew::ModelDesktop) MapModule::ZuzPamDK();
    else MapModule::ZuzPamKB();
    auto window = std::make_unique<EditX>();
    window->show();
    return window;
}
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QtMenuPresenter menus;
    CaptionModule::SetMenuPresenter(&menus);
    const std::unique_ptr<EditX> window = OpenEditor();
    return app.exec();
}
