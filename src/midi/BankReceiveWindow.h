#pragma once
// "Receive": brings bank A, B, C or all three banks in from the instrument,
// one program request at a time (BankTransfer::Receive). The dump intake
// reaches the open window through Link().
#include "commands/BankTransfer.h"
#include "midi/QtWindowTimer.h"
#include "midi/TransferWindow.h"

class BankReceiveWindow : public TransferWindow {
    Q_OBJECT
public:
    BankReceiveWindow();
    ~BankReceiveWindow() override;

    // The window once made, else null; it never makes one.
    static BankReceiveWindow* Existing();
    // The bank receive window for the dump intake: the made window's logic, or nothing.
    static ToolWindows::BankReceiveView& Link();

    BankTransfer::Receive& Logic() { return logic_; }
    void Event_Activate() override { logic_.Event_Activate(); }

protected:
    const BankTransfer::Display& Shown() const override { return logic_.Shown(); }
    void SliderMoved(int value) override { logic_.IntervalChanged(value); }
    void StartPressed() override { logic_.Start(); }
    void Event_Close() override { logic_.Event_Close(); }

private:
    QtWindowTimer Timer1;    // the interval before the next request
    QtWindowTimer TimerREC;  // the time-out
    BankTransfer::Receive logic_;
};
