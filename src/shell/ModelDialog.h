#pragma once
// "Select Zuziv Model": asked once at a first start. The dialog can only be
// left through its two buttons, whose indexes are the model codes: "Desktop"
// 37 (the default button) and "Keyboard" 39.
#include <QDialog>
#include <array>

class QPushButton;

class ModelDialog : public QDialog {
    Q_OBJECT
public:
    ModelDialog();

    // Asks modally; 37 or 39.
    static int Ask();

    void Command1_Action(int index);
    // The chosen model, 0 until a button was pressed.
    int Choice() const { return choice_; }
    QPushButton* Command1(int index) const;

protected:
    // Escape and the window's close leave no way out.
    void reject() override {}

private:
    QPushButton* desktop_;
    QPushButton* keyboard_;
    int choice_ = 0;
};
