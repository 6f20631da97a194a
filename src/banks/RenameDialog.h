#pragma once
// "Rename ": one program of any list gets a new name and, except in the
// library, a new category. The window registry fills it through Set_Rename
// with the program, its two indexes and the list's source code, then shows
// it; OK stores and sends what that list asks for, then closes. Cancel and the
// close box change nothing. Modal.
#include <QWidget>

#include "banks/RenameEdit.h"
#include "commands/ToolWindows.h"

class QLabel;
class QLineEdit;
class QPushButton;

class RenameDialog : public QWidget, public ToolWindows::RenameView {
    Q_OBJECT
public:
    RenameDialog();
    ~RenameDialog() override;

    // The dialog while it exists, else null; never creates one.
    static RenameDialog* Find();

    void Set_Rename(const Zuziv_program& program, int bank, int slot, std::string_view source) override;
    // A category chosen in the category menu.
    void SetCategory(int category);
    void PushButton2_Action();

    const RenameEdit& Edit() const { return edit_; }
    QLineEdit& EText() const { return *EText_; }
    QLabel& Categ() const { return *Categ_; }
    QLabel& Categ1() const { return *Categ1_; }
    QPushButton& PushButton1() const { return *PushButton1_; }
    QPushButton& PushButton2() const { return *PushButton2_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    RenameEdit edit_;
    QLineEdit* EText_ = nullptr;
    QLabel* Categ1_ = nullptr;
    QLabel* Categ_ = nullptr;
    QPushButton* PushButton1_ = nullptr;
    QPushButton* PushButton2_ = nullptr;
};
