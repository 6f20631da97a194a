/*
 * Small custom widgets for the bank manager window. Category labels turn dark blue under the
 * pointer, report presses and take drops that carry a program tag. Count labels report presses,
 * and a triangle arrow fires once when a press on it is released. Arrow buttons draw a style bevel
 * with a sideways head, and a round button draws a half-filled circle. Each widget reports through
 * a callback member (pressed, dropped or released), which is checked before it is called, so an
 * unset callback does nothing.
 */
#include "library/ManagerControls.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <algorithm>

#include "controls/ControlFaces.h"
#include "library/ProgramListBox.h"

namespace {
// Label text colours: black at rest, and DarkBlue while the pointer is over a category label.
constexpr unsigned Black = 0x000000;
constexpr unsigned DarkBlue = 0x000080;
}

// The label shows "-" until a name is written into it, and starts as not current and black.
CategoryLabel::CategoryLabel(int index, QWidget* parent) : QLabel("-", parent), index_(index) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setAcceptDrops(true);
    ShowAsCurrent(false);
    SetColour(Black);
}

// The current category is drawn at size 13 instead of 12, with current passed as TextFont's second
// argument.
void CategoryLabel::ShowAsCurrent(bool current) { setFont(ControlFaces::TextFont(current ? 13 : 12, current)); }

void CategoryLabel::SetColour(unsigned rgb) {
    QPalette text = palette();
    text.setColor(QPalette::WindowText, ControlFaces::Rgb(rgb));
    setPalette(text);
}

void CategoryLabel::mousePressEvent(QMouseEvent* event) {
    // Accepting the press keeps it from reaching the parent widget, so a click on a label is not
    // also taken as a press on the window's background.
    event->accept();
    if (pressed) pressed(index_);
}

void CategoryLabel::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    SetColour(DarkBlue);
    QLabel::enterEvent(event);
}

void CategoryLabel::leaveEvent(QEvent* event) {
    hovered_ = false;
    SetColour(Black);
    QLabel::leaveEvent(event);
}

void CategoryLabel::dragEnterEvent(QDragEnterEvent* event) {
    // Only drags whose data gives a non-empty tag through ProgramListBox::TagOf are taken; the
    // move handler repeats the test so the drop stays on offer.
    if (!ProgramListBox::TagOf(event->mimeData()).empty()) event->acceptProposedAction();
    else event->ignore();
}

void CategoryLabel::dragMoveEvent(QDragMoveEvent* event) {
    if (!ProgramListBox::TagOf(event->mimeData()).empty()) event->acceptProposedAction();
    else event->ignore();
}

void CategoryLabel::dropEvent(QDropEvent* event) {
    // The tag is read again at the drop, and the callback gets this label's index with it.
    const std::string tag = ProgramListBox::TagOf(event->mimeData());
    if (tag.empty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    if (dropped) dropped(index_, tag);
}

CountLabel::CountLabel(int index, QWidget* parent) : QLabel("-", parent), index_(index) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setFont(ControlFaces::TextFont(11));
    QPalette text = palette();
    text.setColor(QPalette::WindowText, ControlFaces::Rgb(Black));
    setPalette(text);
}

void CountLabel::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (pressed) pressed(index_);
}

PopupArrow::PopupArrow(QWidget* parent) : QWidget(parent) { setCursor(Qt::PointingHandCursor); }

void PopupArrow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = width();
    const qreal h = height();
    QPainterPath arrow;
    arrow.moveTo(1, 1);
    arrow.lineTo(w - 1, h / 2);
    arrow.lineTo(1, h - 1);
    arrow.closeSubpath();
    painter.fillPath(arrow, down_ ? ControlFaces::Rgb(0x000080) : ControlFaces::Rgb(0x303030));
}

void PopupArrow::mousePressEvent(QMouseEvent* event) {
    // Taken, so that the release comes here too.
    down_ = true;
    update();
    event->accept();
}

void PopupArrow::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // The callback fires only for a release that follows a press here, which set down_.
    if (!down_) return;
    down_ = false;
    update();
    if (released) released();
}

ArrowButton::ArrowButton(Picture picture, QWidget* parent) : QAbstractButton(parent), picture_(picture) {
    // NoFocus keeps a click on the arrow from taking keyboard focus away from the lists.
    setFocusPolicy(Qt::NoFocus);
    setText(" ");
}

void ArrowButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionButton bevel;
    bevel.initFrom(this);
    bevel.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawControl(QStyle::CE_PushButtonBevel, &bevel, &painter, this);

    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(5, 3, -5, -3);
    // A head pointing sideways; on the tall buttons it spans a little more
    // than half their height.
    const qreal reach = std::min(box.height(), box.width() * 3.2) / 2;
    const qreal cy = box.center().y();
    const bool right = picture_ == Picture::Right;
    const qreal tip = right ? box.right() : box.left();
    const qreal base = right ? box.left() : box.right();
    QPainterPath arrow;
    arrow.moveTo(base, cy - reach);
    arrow.lineTo(tip, cy);
    arrow.lineTo(base, cy + reach);
    arrow.closeSubpath();
    // RedLeft is red whether or not the button is enabled; other pictures are blue when enabled
    // and gray when disabled.
    const QColor fill = picture_ == Picture::RedLeft ? ControlFaces::Rgb(0xC81E1E)
                                                     : (isEnabled() ? ControlFaces::Rgb(0x2D5C8A) : QColor(Qt::gray));
    painter.fillPath(arrow, fill);
}

TransparencyButton::TransparencyButton(QWidget* parent) : QWidget(parent) {
    setToolTip("Window Transparency");
    setCursor(Qt::PointingHandCursor);
}

void TransparencyButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Two pixels less than the shorter side keep the 1-pixel outline inside the widget, and the
    // circle is centred.
    const qreal side = std::min(width(), height()) - 2;
    const QRectF round((width() - side) / 2, (height() - side) / 2, side, side);
    // Half solid, half see-through.
    painter.setPen(QPen(ControlFaces::Rgb(0x303030), 1));
    painter.setBrush(ControlFaces::Rgb(0xE8E8E8));
    painter.drawEllipse(round);
    QPainterPath half;
    half.moveTo(round.center());
    // Starting at 90 degrees (the top) and sweeping 180 counter-clockwise, the filled half is the
    // left one.
    half.arcTo(round, 90, 180);
    half.closeSubpath();
    painter.fillPath(half, ControlFaces::Rgb(0x303030));
}

void TransparencyButton::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (pressed) pressed();
}
