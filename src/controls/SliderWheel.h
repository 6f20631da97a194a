#pragma once
// The virtual piano's value controls: a vertical slider (type 30) and a pitch
// wheel that starts at its centre (type 31), dragged with the mouse. Other type
// codes step with the arrow keys and the wheel and draw a blank face. The control
// keeps its own value and emits ValueChanged when the user changes it.
#include <QWidget>
#include "controls/ControlListener.h"

class SliderWheel : public QWidget {
    Q_OBJECT
public:
    static constexpr int SliderType = 30;
    static constexpr int WheelType = 31;
    // Size of the track and the thumb faces; the track is the whole control. It
    // fits the virtual piano's window, 120 pixels high, from its top of 13.
    static constexpr int TrackWidth = 26, TrackHeight = 100;
    static constexpr int ThumbWidth = 18, ThumbHeight = 20, ThumbLeft = 4;

    explicit SliderWheel(QWidget* parent = nullptr);

    void SetPrefs(PrefsSource prefs) { prefs_ = std::move(prefs); }

    // The opening: the value starts at Min, the track sets the size, the range is applied.
    void Open();
    void SetMinMax(int min, int max);
    // Shows a value without emitting ValueChanged.
    void SetValue(int v);
    void Increment(int delta);
    int ThumbTop() const;

    int Value = 0;
    int Min = 0;
    int Max = 0;
    int mValue = -99;  // the value last drawn
    float Range = 0;   // value units per pixel of thumb travel
    int CntType = 0;

signals:
    void ValueChanged();
    // The release after a taken press, for the host (the wheel springs back).
    void MouseUp();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool Drawn() const { return CntType == 4 || CntType == SliderType || CntType == WheelType; }
    bool Stepped() const;
    bool Dragged() const { return CntType == SliderType || CntType == WheelType; }

    PrefsSource prefs_;
    bool claimed_ = false;  // the last press was taken
};
