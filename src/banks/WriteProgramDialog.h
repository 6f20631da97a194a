#pragma once
// "Write Program to Zuziv": the edit buffer written, under a new name and
// category, into a bank slot of the instrument. Each showing fills it from the
// edit buffer and the current program; choosing a bank lists its slots with
// the current program's number selected. OK writes and closes; while no slot
// is selected it does nothing. Cancel and the close box change nothing. Modal.
#include <QWidget>

#include "banks/WriteEdit.h"

class BankGrid;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class WriteProgramDialog : public QWidget {
    Q_OBJECT
public:
    WriteProgramDialog();
    ~WriteProgramDialog() override;

    // The dialog while it exists, else null; never creates one.
    static WriteProgramDialog* Find();

    QComboBox& Combo2() const { return *Combo2_; }
    QLineEdit& sper() const { return *sper_; }
    QLabel& Categ() const { return *Categ_; }
    QLabel& Categ11() const { return *Categ11_; }
    BankGrid& BankCombo() const { return *BankCombo_; }
    QPushButton& oks() const { return *oks_; }
    QPushButton& scl() const { return *scl_; }

    void Event_Activate();
    void Combo2_Change(int bank);
    // A category chosen in the category menu.
    void SetCategory(int category);
    void oks_Action();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    WriteEdit edit_;
    QComboBox* Combo2_ = nullptr;
    QLineEdit* sper_ = nullptr;
    QLabel* Categ_ = nullptr;
    QLabel* Categ11_ = nullptr;
    BankGrid* BankCombo_ = nullptr;
    QPushButton* oks_ = nullptr;
    QPushButton* scl_ = nullptr;
};
