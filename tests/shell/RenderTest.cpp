// Grabs the main window of both models at 100 and 150 per cent into PNG files
// in the build folder (renders/editx_<model>_<zoom>.png), with the sequencer page
// and a section pop-up, for people to look at.
#include <gtest/gtest.h>

#include <QDir>

#include "EditorFixture.h"
#include "core/Zuziv_program.h"
#include "editor/EditACon.h"
#include "editor/FlashEA.h"
#include "core/Categories.h"

namespace {
class EditXRender : public EditorTest {};

TEST_P(EditXRender, WritesTheWindowAtTwoZooms) {
    PROG_Lib_Module::CatLabel[3] = "03 Bass";
    Declaration_Module::EVL_EDIT.SetName("Deep Night Bass ");
    Declaration_Module::EVL_EDIT.SetCat(3);
    ProgramDisplay::Display(Declaration_Module::EVL_EDIT);
    QDir().mkpath(ZUZIV_RENDER_DIR);
    const char* model = GetParam() == ModuleNew::ModelDesktop ? "desktop" : "keyboard";
    for (const int percent : {100, 150}) {
        window->resize(EditX::ContentWidth * percent / 100, EditX::ContentHeight * percent / 100);
        window->show();
        const QString path = QString("%1/editx_%2_%3.png").arg(ZUZIV_RENDER_DIR).arg(model).arg(percent);
        ASSERT_TRUE(window->grab().save(path)) << path.toStdString();
    }
    // The sequencer page with the panel as its miniature, and the section pop-up.
    window->SwitchPanels();
    ASSERT_TRUE(window->grab().save(QString("%1/editx_%2_sequencer.png").arg(ZUZIV_RENDER_DIR).arg(model)));
    window->SwitchPanels();
    window->EA().FlashMe(2);
    ASSERT_NE(window->Popup(), nullptr);
    ASSERT_TRUE(window->Popup()->grab().save(QString("%1/flashea_%2.png").arg(ZUZIV_RENDER_DIR).arg(model)));
}

INSTANTIATE_TEST_SUITE_P(BothModels, EditXRender, ::testing::Values(ModuleNew::ModelDesktop, ModuleNew::ModelKeyboard));
}
