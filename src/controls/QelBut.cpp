/*
 * Draws a flat push button in one of two looks and reports a release inside it to the listener. In
 * style 0 the released look fills the face with BackColor, or BackColorOn while Value is set, and
 * draws the caption and a bevel with UpFrame on the top and left and DnFrame on the bottom and
 * right. The pressed look swaps the two frame colours and moves the caption. Style 9 draws two
 * frames and the BackG picture, and any other style paints nothing. The press only sets Down; the
 * command goes out on the release.
 */
#include "controls/QelBut.h"

#include <QMouseEvent>
#include <QPainter>

#include "controls/ControlFaces.h"
#include "controls/ControlListener.h"
#include "controls/ControlMath.h"

using namespace ControlFaces;

namespace {
// Caption colour of a disabled button in the released style 0 look.
constexpr unsigned DisabledCaption = 0x7A7F8A;
}

QelBut::QelBut(QWidget* parent) : QWidget(parent) {}

void QelBut::SetMe(const std::string& caption, int commandFlag, unsigned backColor, unsigned backColorDn,
                   unsigned foreColor, unsigned upFrame, unsigned dnFrame, int style) {
    Caption = caption;
    CommandFlag = commandFlag;
    BackColor = backColor;
    BackColorDn = backColorDn;
    ForeColor = foreColor;
    UpFrame = upFrame;
    DnFrame = dnFrame;
    Style = style;
}

void QelBut::SetJustific(int justific, int fontSize, int left, int top) {
    Justific = justific;
    FontSize = fontSize;
    leftOffset = left;
    topOffset = top;
}

void QelBut::SetCaption(const std::string& caption) {
    Caption = caption;
    update();
}

void QelBut::SetValue(bool value, unsigned backColorOn, unsigned foreColorOn) {
    Value = value;
    BackColorOn = backColorOn;
    ForeColorOn = foreColorOn;
    update();
}

QPoint QelBut::CaptionOrigin() const {
    // With Justific 0 the caption starts at leftOffset; otherwise CentredTextLeft estimates the
    // start from the character count at 5.4 pixels a character, not from the measured text.
    const int j = Justific == 0 ? 0 : ControlMath::CentredTextLeft(static_cast<float>(width()), Caption.size(), 5.4, 1.0f);
    // Pressed, the caption moves one pixel right and one up. For example, leftOffset 4, topOffset
    // 2, FontSize 12 and Justific 0 give (4,14) released and (5,13) pressed.
    if (Down) return {leftOffset + j + 1, topOffset + FontSize - 1};
    return {leftOffset + j, topOffset + FontSize};
}

void QelBut::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintMe(painter);
}

void QelBut::PaintMe(QPainter& painter) {
    const int w = width();
    const int h = height();
    painter.setFont(TextFont(FontSize));
    const auto upLines = [&](unsigned colour) {  // top and left edges
        painter.setPen(Rgb(colour));
        painter.drawLine(1, 0, w - 1, 0);
        painter.drawLine(0, 1, 0, h - 1);
    };
    const auto downLines = [&](unsigned colour) {  // bottom and right edges
        painter.setPen(Rgb(colour));
        painter.drawLine(1, h - 1, w - 1, h - 1);
        painter.drawLine(w - 1, 1, w - 1, h - 1);
    };
    const QPoint origin = CaptionOrigin();
    if (Style == 0 && !Down) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Rgb(Value ? BackColorOn : BackColor));
        painter.drawRoundedRect(1, 1, w - 2, h - 2, 1, 1);
        // A command that cannot run yet shows a greyed caption.
        const QColor caption = isEnabled() ? Rgb(Value ? ForeColorOn : ForeColor) : Rgb(DisabledCaption);
        DrawText(painter, origin.x(), origin.y(), Caption, caption);
        upLines(UpFrame);
        downLines(DnFrame);
    } else if (Style == 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Rgb(BackColorDn));
        painter.drawRoundedRect(0, 0, w, h, 4, 4);
        upLines(DnFrame);
        downLines(UpFrame);
        DrawText(painter, origin.x(), origin.y(), Caption, Rgb(ForeColor));
    } else if (Style == 9) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(Rgb(0x000000));
        painter.drawRoundedRect(0, 0, w - 1, h - 1, 2, 2);
        painter.setPen(Rgb(0xC0C0C0));
        painter.drawRoundedRect(1, 1, w - 3, h - 3, 2, 2);
        // With no picture set, only the two frames are drawn.
        if (!BackG.isNull()) painter.drawImage(2, 2, BackG);
    }
}

void QelBut::mousePressEvent(QMouseEvent*) {
    Down = true;
    update();
}

// Down is cleared before the hit test, so the released look comes back even when the release is
// off the button.
void QelBut::mouseReleaseEvent(QMouseEvent* event) {
    Down = false;
    update();
    const QPoint p = event->position().toPoint();
    // Only a release whose point passes InsideStrict sends the command, along with Index and the
    // point. With no listener set, the click is dropped.
    if (ControlMath::InsideStrict(p.x(), p.y(), width(), height()) && listener_)
        listener_->SendCommandMessage(Index, CommandFlag, p.x(), p.y());
}
