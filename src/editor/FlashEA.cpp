/*
 * A frameless window that shows one section of the sound editor panel, kept as a single instance
 * made on first request. ShowMe sizes the window to the section and shifts the whole panel inside
 * it so only that section shows, then places the window at the pointer. The panel is registered as
 * the open sound pop-up whenever the window is shown or activated, and closed again when it hides
 * or is destroyed.
 */
#include "editor/FlashEA.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <algorithm>
#include <memory>

#include "editor/PanelSections.h"
#include "model/Model.h"

namespace {
std::unique_ptr<FlashEA>& instance() {
    static std::unique_ptr<FlashEA> made;
    return made;
}
}

FlashEA& FlashEA::Get(const ControlServices& services) {
    // The services are used only on the first call; later calls give the window already made.
    if (!instance()) instance() = std::make_unique<FlashEA>(services);
    return *instance();
}

FlashEA* FlashEA::Find() { return instance().get(); }

void FlashEA::Destroy() { instance().reset(); }

FlashEA::FlashEA(const ControlServices& services) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    setWindowTitle("---");
    EA_ = new EditACon(services, this);
    resize(777, 433);
}

FlashEA::~FlashEA() { ModuleNew::Panels::Close(ModuleNew::Panel::SoundPopup, *EA_); }

QPoint PopUpPlace(QPoint click, QSize size, const QRect& screen) {
    // Clamps the top-left corner so the window stays on the screen: a click at x 1900 with a
    // 400-wide window on a 1920-wide screen at 0 gives x 1520; a window wider than the screen
    // starts at its left edge.
    const int x = std::max(screen.left(), std::min(click.x(), screen.left() + screen.width() - size.width()));
    const int y = std::max(screen.top(), std::min(click.y(), screen.top() + screen.height() - size.height()));
    return {x, y};
}

void MoveToPointer(QWidget& popup) {
    const QPoint click = QCursor::pos();
    const QScreen* screen = QGuiApplication::screenAt(click);
    // Falls back to the primary screen when the pointer is on none; with no screen at all the
    // window stays where it was.
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    popup.move(PopUpPlace(click, popup.frameGeometry().size(), screen->availableGeometry()));
}

void FlashEA::ShowMe(int section) {
    // Sections are numbered from 1; 0 or anything above Count does nothing.
    if (section < 1 || section > PanelSections::Count) return;
    const PanelSections::Section& place = PanelSections::Sections[static_cast<std::size_t>(section - 1)];
    setWindowTitle(QString::fromLatin1(PanelSections::Title(section, ModuleNew::ZUZIV_MODEL)));
    // Moving the panel up and left by the section's corner puts that section at the window's
    // origin.
    EA_->move(-place.left, -place.top);
    setFixedSize(place.width, place.height);
    MoveToPointer(*this);
    show();
    raise();
    activateWindow();
    // Shown means followed, whenever the platform gets round to the activation.
    Event_Activate();
}

void FlashEA::Event_Activate() {
    ModuleNew::Panels::Open(ModuleNew::Panel::SoundPopup, *EA_);
    setFocus();
}

void FlashEA::keyPressEvent(QKeyEvent* event) {
    // The window has no frame to close it by; the other keys play notes.
    if (event->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FlashEA::hideEvent(QHideEvent* event) {
    ModuleNew::Panels::Close(ModuleNew::Panel::SoundPopup, *EA_);
    QWidget::hideEvent(event);
}

void FlashEA::changeEvent(QEvent* event) {
    // Only gaining activation reopens the panel; losing it leaves the panel open.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Event_Activate();
    QWidget::changeEvent(event);
}
