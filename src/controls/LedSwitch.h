#pragma once
// A two-state switch drawn as an LED with a caption. A click released on it flips
// the state and sends the new state with its command code to the dispatcher.
#include <QWidget>
#include <string>

#include "controls/ControlFaces.h"

class ControlListener;

class LedSwitch : public QWidget {
    Q_OBJECT
public:
    explicit LedSwitch(QWidget* parent = nullptr);

    void SetListener(ControlListener* listener) { listener_ = listener; }

    void SetMe(const std::string& caption, int commandFlag, int left, int top, int width, int height, int cntType,
               int ledType);
    void ScaleMe(float factor);

    // Where the LED is drawn, and where the caption starts, at the current zoom.
    QRect LedRect() const;
    QPoint CaptionOrigin() const;

    int Index = 0;  // index as the host knows the switch, sent with every click
    int CntType = 0;
    int LEDType = 0;
    int CommandFlag = 0;
    std::string Caption;
    int mLeft = 0, mTop = 0, mWidth = 0, mHeight = 0;
    float ScaleWN = 1.0f;
    bool Down = false;
    int xValue = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void PaintCnt(QPainter& painter);
    void PaintCap(QPainter& painter);
    ControlListener* listener_ = nullptr;
    bool hasPictures_ = false;
};
