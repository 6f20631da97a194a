#pragma once
// What the "Receive" and "Transmit" windows share: a modal box centred on the
// screen with a heading, a progress bar, a status line, the interval slider
// with its label, Close and Start. The logic behind them is BankTransfer's;
// closing hides the window, and the next opening starts from its first state.
#include <QDialog>

#include "commands/BankTransfer.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;

class TransferWindow : public QDialog, protected WindowView {
    Q_OBJECT
public:
    QLabel* SType;
    QProgressBar* PBar;
    QLabel* Stat;
    QSlider* Slider;
    QLabel* SliderLabel;
    QPushButton* PushButton1;  // "Close"
    QPushButton* StartCom;     // "Start"

    // The window became active (also when first shown).
    virtual void Event_Activate() = 0;

    // Window size and control places in pixels; the slider's range and page step.
    struct Layout {
        QSize size;
        QRect heading, bar, status, slider, sliderLabel, close, start;
        int sliderFirst, sliderLast, pageStep;
    };

protected:
    TransferWindow(const char* title, const Layout& layout);

    virtual const BankTransfer::Display& Shown() const = 0;
    virtual void SliderMoved(int value) = 0;
    virtual void StartPressed() = 0;
    virtual void Event_Close() = 0;

    void Refresh() override;
    void CloseWindow() override { hide(); }

    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Escape closes like the close box.
    void reject() override { close(); }
};
