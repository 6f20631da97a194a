#pragma once
// "Raw sysex dumping utility.": sends the chosen update (MidiMessages::OsUpdateBytes)
// to the instrument after Start (OsUpdate::Sender). Only the update chooser
// opens it; it cannot be closed while the update is under way.
#include <QDialog>
#include <functional>

#include "commands/OsUpdate.h"
#include "midi/QtWindowTimer.h"

class QLabel;
class QPushButton;

class OsUpdateProgressWindow : public QDialog, private WindowView {
    Q_OBJECT
public:
    // closed runs whenever the window closes, by Cancel, its close box or at the end.
    explicit OsUpdateProgressWindow(QWidget* parent, std::function<void()> closed);

    // Shows the window in its first state.
    void Open();
    OsUpdate::Sender& Logic() { return logic_; }

    QLabel* Stat;
    QPushButton* PushButton1;  // "Cancel"
    QPushButton* StartCom;     // "Start"

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override { close(); }

private:
    void Refresh() override;
    void CloseWindow() override { close(); }

    std::function<void()> closed_;
    QtWindowTimer Timer1;  // the start delay
    QtWindowTimer TimerW;  // the look at the wire while waiting
    QtWindowTimer TimerE;  // the closing delay
    OsUpdate::Sender logic_;
};
