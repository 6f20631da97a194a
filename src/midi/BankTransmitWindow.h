/*
 * Puts a TransferWindow face on BankTransfer::Transmit: the window shows the logic's Display and
 * passes slider moves, Start, activation and closing on to it. Timer1 is declared before logic_,
 * so it already exists when the logic is built with it.
 */
#pragma once
// "Transmit": sends the bank queue into the instrument, one program dump per
// tick (BankTransfer::Transmit).
#include "commands/BankTransfer.h"
#include "midi/QtWindowTimer.h"
#include "midi/TransferWindow.h"

class BankTransmitWindow : public TransferWindow {
    Q_OBJECT
public:
    BankTransmitWindow();

    BankTransfer::Transmit& Logic() { return logic_; }
    void Event_Activate() override { logic_.Event_Activate(); }

protected:
    const BankTransfer::Display& Shown() const override { return logic_.Shown(); }
    void SliderMoved(int value) override { logic_.IntervalChanged(value); }
    void StartPressed() override { logic_.StartCom_Click(); }
    void Event_Close() override { logic_.Event_Close(); }

private:
    QtWindowTimer Timer1;
    BankTransfer::Transmit logic_;
};
