/*
 * Lets the user pick a model in a modal dialog with two buttons, each passing its InstrumentModel
 * code to Command1_Action. Command1_Action keeps the code in choice_ and accepts the dialog. Ask
 * reruns the dialog until Choice holds a valid model, so it returns only a model code. Command1
 * maps a model code to its button.
 */
#include "shell/ModelDialog.h"

#include <QLabel>
#include <QPushButton>

#include "controls/ControlFaces.h"
#include "model/InstrumentModel.h"

ModelDialog::ModelDialog() : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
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
    connect(desktop_, &QPushButton::clicked, this, [this] { Command1_Action(InstrumentModel::ModelDesktop); });
    connect(keyboard_, &QPushButton::clicked, this, [this] { Command1_Action(InstrumentModel::ModelKeyboard); });
}

QPushButton* ModelDialog::Command1(int index) const {
    if (index == InstrumentModel::ModelDesktop) return desktop_;
    if (index == InstrumentModel::ModelKeyboard) return keyboard_;
    // Codes other than the two models have no button.
    return nullptr;
}

void ModelDialog::Command1_Action(int index) {
    // A code that is no model leaves the dialog open and the choice unchanged.
    if (!InstrumentModel::IsModel(index)) return;
    choice_ = index;
    accept();
}

// exec may end without a valid choice, for example when the dialog is closed another way; the loop
// then shows it again.
int ModelDialog::Ask() {
    ModelDialog dialog;
    while (!InstrumentModel::IsModel(dialog.Choice())) dialog.exec();
    return dialog.Choice();
}
