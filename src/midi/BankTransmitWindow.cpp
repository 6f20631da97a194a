/*
 * Lays out the Transmit window and wires its timer to Transmit::Tick. The logic is built after
 * Timer1 and is handed it.
 */
#include "midi/BankTransmitWindow.h"

namespace {
const TransferWindow::Layout TransmitLayout{
    {425, 107},
    {15, 4, 395, 22},    // heading
    {15, 32, 395, 20},   // progress bar
    {15, 52, 395, 17},   // status
    {7, 81, 100, 16},    // slider
    {118, 81, 86, 13},   // slider label
    {215, 82, 86, 20},   // Close
    {315, 82, 86, 20},   // Start
    BankTransfer::Transmit::SliderFirst,
    BankTransfer::Transmit::SliderLast,
    5,
};
}

BankTransmitWindow::BankTransmitWindow()
    : TransferWindow("Transmit", TransmitLayout), Timer1([this] { logic_.Tick(); }), logic_(*this, Timer1) {}
