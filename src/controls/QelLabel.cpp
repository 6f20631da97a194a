/*
 * Renders the label's caption into the offscreen picture PPP, and only when the behind_ flag says
 * the picture is stale, so several captions set between two paints render once. Caption stores the
 * text and marks the picture stale, and Render redraws it on the next paint or Picture call. The
 * font name, justification and back colour passed to InitializeMe are ignored, and the ground is
 * always one fixed colour. A release is reported as a change message.
 */
#include "controls/QelLabel.h"

#include <QMouseEvent>
#include <QPainter>

#include "controls/ControlFaces.h"
#include "controls/ControlListener.h"

using namespace ControlFaces;

QelLabel::QelLabel(QWidget* parent) : QWidget(parent) {}

void QelLabel::InitializeMe(const std::string& caption, const std::string&, int fontSize, unsigned foreColor,
                            bool bold, int, unsigned) {
    // The picture takes the widget's size at this call, at least 1 by 1; a later resize does not
    // change it.
    PPP = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
    FontSize = fontSize;
    ForeColor = foreColor;
    Bold = bold;
    behind_ = true;
    Caption(caption);
}

void QelLabel::Caption(const std::string& text) {
    // Setting the same text while the picture is current does no work.
    if (!behind_ && text == xCaption) return;
    xCaption = text;
    behind_ = true;
    update();
}

void QelLabel::Render() {
    if (!behind_ || PPP.isNull()) return;
    behind_ = false;
    QPainter painter(&PPP);
    painter.fillRect(PPP.rect(), Rgb(0xD27B08));
    painter.setFont(ControlFaces::TextFont(FontSize, Bold));
    DrawText(painter, 2, OffsetTop + FontSize, xCaption, Rgb(ForeColor));
}

const QImage& QelLabel::Picture() {
    Render();
    return PPP;
}

void QelLabel::paintEvent(QPaintEvent*) {
    Render();
    if (PPP.isNull()) return;
    QPainter painter(this);
    painter.drawImage(0, 0, PPP);
}

void QelLabel::mousePressEvent(QMouseEvent*) {}

void QelLabel::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // Sends change code 30 with the release point. A press does nothing.
    if (listener_) listener_->SendChangeMessage(Index, 30, p.x(), p.y());
}
