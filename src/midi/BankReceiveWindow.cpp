#include "midi/BankReceiveWindow.h"

namespace {
BankReceiveWindow* made = nullptr;

// Passes the intake's calls to the made window, if there is one.
class ReceiveLink : public ToolWindows::BankReceiveView {
public:
    void SetProgress(int value) override {
        if (made) made->Logic().SetProgress(value);
    }
    void SetStatus(const std::string& text) override {
        if (made) made->Logic().SetStatus(text);
    }
    void Fire_Req(int request, int bank, int program) override {
        if (made) made->Logic().Fire_Req(request, bank, program);
    }
    void Close() override {
        if (made) made->Logic().Close();
    }
};

const TransferWindow::Layout ReceiveLayout{
    {423, 106},
    {8, 2, 405, 20},     // heading
    {13, 28, 395, 20},   // progress bar
    // The status line starts below the bar: a text box over the bar's edge would
    // repaint the bar there and keep it from repainting itself.
    {16, 48, 390, 18},   // status
    {6, 81, 100, 16},    // slider
    {111, 81, 86, 13},   // slider label
    {217, 78, 86, 20},   // Close
    {315, 78, 86, 20},   // Start
    BankTransfer::Receive::SliderFirst,
    BankTransfer::Receive::SliderLast,
    1,
};
}

BankReceiveWindow::BankReceiveWindow()
    : TransferWindow("Receive", ReceiveLayout),
      Timer1([this] { logic_.RequestDue(); }),
      TimerREC([this] { logic_.TimedOut(); }),
      logic_(*this, Timer1, TimerREC) {
    made = this;
}

BankReceiveWindow::~BankReceiveWindow() {
    if (made == this) made = nullptr;
}

BankReceiveWindow* BankReceiveWindow::Existing() { return made; }

ToolWindows::BankReceiveView& BankReceiveWindow::Link() {
    static ReceiveLink link;
    return link;
}
