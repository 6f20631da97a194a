/*
 * Renders the status text into the picture PPP only when behind_ marks it stale, then paints by
 * copying that picture. The ground, the optional inset frame and the text position come from
 * public fields, which apply at the next render. A release is reported as change code 30 with its
 * point.
 */
#include "controls/StatusLabel.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include "controls/ControlFaces.h"
#include "controls/ControlListener.h"

using namespace ControlFaces;

StatusLabel::StatusLabel(QWidget* parent) : QWidget(parent) {}

void StatusLabel::InitializeMe(const std::string& caption, const std::string&, int fontSize, unsigned foreColor,
                            bool bold, int, unsigned) {
    // The picture keeps the widget's size at this call, at least 1 by 1.
    PPP = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
    FontSize = fontSize;
    ForeColor = foreColor;
    Bold = bold;
    behind_ = true;
    Caption(caption);
}

void StatusLabel::Caption(const std::string& text) {
    // Repeating the current text while the picture is current skips the render.
    if (!behind_ && text == xCaption) return;
    xCaption = text;
    behind_ = true;
    update();
}

void StatusLabel::Render() {
    if (!behind_ || PPP.isNull()) return;
    behind_ = false;
    QPainter painter(&PPP);
    painter.fillRect(PPP.rect(), Rgb(Ground));
    const QFont font = ControlFaces::TextFont(FontSize, Bold);
    // The default baseline is FontSize below OffsetTop.
    int baseline = OffsetTop + FontSize;
    if (Inset) {
        const int w = PPP.width();
        const int h = PPP.height();
        painter.setPen(Rgb(InsetDark));
        painter.drawLine(0, 0, w - 1, 0);
        painter.drawLine(0, 0, 0, h - 1);
        painter.setPen(Rgb(InsetLight));
        painter.drawLine(1, h - 1, w - 1, h - 1);
        painter.drawLine(w - 1, 1, w - 1, h - 1);
        // With the inset, the text is centred on its cap height; for example, height 20 and cap
        // height 8 give a baseline of OffsetTop + 14.
        baseline = OffsetTop + static_cast<int>((h + QFontMetricsF(font).capHeight()) / 2);
    }
    painter.setFont(font);
    // Its texts keep changing (a status line shows every message).
    DrawText(painter, TextLeft, baseline, xCaption, Rgb(ForeColor), line_);
}

const QImage& StatusLabel::Picture() {
    Render();
    return PPP;
}

void StatusLabel::paintEvent(QPaintEvent*) {
    Render();
    if (PPP.isNull()) return;
    QPainter painter(this);
    painter.drawImage(0, 0, PPP);
}

void StatusLabel::mousePressEvent(QMouseEvent*) {}

void StatusLabel::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (listener_) listener_->SendChangeMessage(Index, 30, p.x(), p.y());
}
