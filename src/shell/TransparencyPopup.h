#pragma once
// The transparency pop-up: a slider from 10 to 100 per cent that sets the
// opacity of the window it was opened for, at once. The last percentage of
// each window number is kept for the run (SharedState::WindowTransparency). It
// hides as soon as it is no longer the active window.
#include <QPointer>
#include <QWidget>

class QLabel;
class QSlider;

class TransparencyPopup : public QWidget {
    Q_OBJECT
public:
    // The one pop-up, made hidden on first use.
    static TransparencyPopup& Get();
    static TransparencyPopup* Find();
    static void Destroy();

    // Opens the pop-up for a window and its number (0-50).
    void ShowMe(QWidget* window, int number);
    void Slider1_ValueChanged(int value);

    QSlider* Slider1 = nullptr;
    QLabel* StaticT = nullptr;

protected:
    void changeEvent(QEvent* event) override;

private:
    TransparencyPopup();
    QPointer<QWidget> FFF;
    int PIndex = 0;
};
