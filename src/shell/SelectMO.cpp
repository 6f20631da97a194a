/*
 * Lets the user pick a model in a modal dialog with two buttons, each passing its ModuleNew code
 * to Command1_Action. Command1_Action keeps the code in choice_ and accepts the dialog. Ask reruns
 * the dialog until Choice holds a valid model. Command1 maps a model code to its button.
 */
#include "shell/SelectMO.h"

#include <QLabel>
#include <QPushButton>

#include "controls/ControlFaces.h"
#include "model/Model.h"

SelectMO::SelectMO() : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle("Select Zuziv Model");
    setFixedSize(232, 127);
    setModal(true);
    setFont(ControlFaces::TextFont(12));

    auto* text = new QLabel("Select Zuziv Model:", this);
    text->setGeometry(20, 16, 192, 20);
    text->setAlignment(Qt::AlignCenter);

    desktop_ = new QPushButton("Desktop", this);
    desktop_->setGeometry(66, 48, 100, 20);
    desktop_->setDefault(true);
    keyboard_ = new QPushButton("Keyboard", this);
    keyboard_->setGeometry(66, 80, 100, 20);
    connect(desktop_, &QPushButton::clicked, this, [this] { Command1_Action(ModuleNew::ModelDesktop); });
    connect(keyboard_, &QPushButton::clicked, this, [this] { Command1_Action(ModuleNew::ModelKeyboard); });
}

QPushButton* SelectMO::Command1(int index) const {
    if (index == ModuleNew::ModelDesktop) return desktop_;
    if (index == ModuleNew::ModelKeyboard) return keyboard_;
    // Codes other than the two models have no button.
    return nullptr;
}

void SelectMO::Command1_Action(int index) {
    // A code that is no model leaves the dialog open and the choice unchanged.
    if (!ModuleNew::IsModel(index)) return;
    choice_ = index;
    accept();
}

// exec may end without a valid choice; the loop then shows the dialog again, so only a model code
// is returned.
int SelectMO::Ask() {
    SelectMO dialog;
    while (!ModuleNew::IsModel(dialog.Choice())) dialog.exec();
    return dialog.Choice();
}
