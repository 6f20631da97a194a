/*
 * Shows a question in a fixed-size modal window with three buttons and returns the answer of the
 * button pressed, also leaving it in Declaration_Module::OKSelect. Each button's click runs
 * cmdOK_Action with its answer, which stores it and ends the dialog with that code, while reject
 * stores and returns 0. Ask builds a window for each call and runs it. MesQAsker shows notices and
 * yes/no confirmations in standard message boxes, both with the text shown as plain text.
 */
#include "shell/MesQ.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "controls/ControlFaces.h"
#include "core/Declaration_Module.h"

namespace {
constexpr int Cancel = 0;
constexpr int Ok = 1;
constexpr int No = 2;
}

MesQ::MesQ(const std::string& text) : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle("Zuziv SoundEditor");
    setFixedSize(327, 88);
    setModal(true);

    Label = new QLabel(this);
    Label->setGeometry(7, 5, 316, 48);
    Label->setFont(ControlFaces::TextFont(12));
    Label->setAlignment(Qt::AlignCenter);
    Label->setWordWrap(true);
    Label->setTextFormat(Qt::PlainText);
    Label->setText(QString::fromStdString(text));

    // Placed left to right as Cancel, NO, OK, each 75 wide: 43+75 ends at 118, so NO at 130 and OK
    // at 217 leave equal 12-pixel gaps.
    const struct {
        int answer;
        const char* caption;
        int left;
    } buttons[] = {{Cancel, "&Cancel", 43}, {No, "&NO", 130}, {Ok, "&OK", 217}};
    for (const auto& b : buttons) {
        auto* button = new QPushButton(b.caption, this);
        button->setGeometry(b.left, 59, 75, 20);
        button->setFont(ControlFaces::TextFont(11));
        // Without this, a focused button would take Enter; the OK button is made the only default
        // below, so Enter answers 1.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, answer = b.answer] { cmdOK_Action(answer); });
        // Indexed by answer, not by position, so cmdOK[2] is the middle NO button.
        cmdOK[static_cast<std::size_t>(b.answer)] = button;
    }
    cmdOK[Ok]->setDefault(true);
}

void MesQ::cmdOK_Action(int index) {
    Declaration_Module::OKSelect = index;
    done(index);
}

void MesQ::reject() {
    // No button was pressed: no earlier answer may stand.
    Declaration_Module::OKSelect = Cancel;
    done(Cancel);
}

int MesQ::Ask(const std::string& text) {
    MesQ window(text);
    // exec returns the code passed to done, so this is what cmdOK_Action or reject set.
    const int answer = window.exec();
    Declaration_Module::OKSelect = answer;
    return answer;
}

void MesQAsker::Notice(const std::string& text) {
    QMessageBox box(QMessageBox::Information, "Zuziv SoundEditor", QString::fromStdString(text));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool MesQAsker::Confirm(const std::string& text) {
    QMessageBox box(QMessageBox::Question, QString(), QString::fromStdString(text), QMessageBox::Yes | QMessageBox::No);
    box.setTextFormat(Qt::PlainText);
    // Only Yes gives true; any other result, such as closing the box, gives false.
    return box.exec() == QMessageBox::Yes;
}
