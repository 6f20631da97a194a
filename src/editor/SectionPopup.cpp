/*
 * Keeps a single, lazily made SectionPopup in a function-local unique_ptr and places it at the
 * pointer within the screen's available area. Its panel is registered with the routing as the
 * sound pop-up whenever the window is shown or activated. It is unregistered on hide and on
 * destruction. ShowMe moves the full-size panel by the section's negative top-left and sizes the
 * window to the section, so only that section shows.
 */
#include "editor/SectionPopup.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <algorithm>
#include <memory>

#include "editor/PanelSections.h"
#include "model/InstrumentModel.h"

namespace {
std::unique_ptr<SectionPopup>& instance() {
    static std::unique_ptr<SectionPopup> made;
    return made;
}
}

SectionPopup& SectionPopup::Get(const ControlServices& services) {
    // The services are used only on first creation. Later calls return the existing pop-up
    // unchanged.
    if (!instance()) instance() = std::make_unique<SectionPopup>(services);
    return *instance();
}

SectionPopup* SectionPopup::Find() { return instance().get(); }

void SectionPopup::Destroy() { instance().reset(); }

SectionPopup::SectionPopup(const ControlServices& services) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    setWindowTitle("---");
    EA_ = new SoundEditorPanel(services, this);
    resize(777, 433);
}

SectionPopup::~SectionPopup() { ParameterRouting::Panels::Close(ParameterRouting::Panel::SoundPopup, *EA_); }

QPoint PopUpPlace(QPoint click, QSize size, const QRect& screen) {
    // The min keeps the far edge on screen, then the max pulls the pop-up back to the screen's
    // left or top when it is larger. On a screen 1920 wide starting at 0, a pop-up 400 wide
    // clicked at x 1800 goes to 1520.
    const int x = std::max(screen.left(), std::min(click.x(), screen.left() + screen.width() - size.width()));
    const int y = std::max(screen.top(), std::min(click.y(), screen.top() + screen.height() - size.height()));
    return {x, y};
}

void MoveToPointer(QWidget& popup) {
    const QPoint click = QCursor::pos();
    const QScreen* screen = QGuiApplication::screenAt(click);
    // Falls back to the primary screen when the pointer is on no screen. With no screen at all,
    // the pop-up stays where it is.
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    popup.move(PopUpPlace(click, popup.frameGeometry().size(), screen->availableGeometry()));
}

void SectionPopup::ShowMe(int section) {
    if (section < 1 || section > PanelSections::Count) return;
    const PanelSections::Section& place = PanelSections::Sections[static_cast<std::size_t>(section - 1)];
    setWindowTitle(QString::fromLatin1(PanelSections::Title(section, InstrumentModel::Current)));
    EA_->move(-place.left, -place.top);
    setFixedSize(place.width, place.height);
    MoveToPointer(*this);
    show();
    raise();
    activateWindow();
    // Shown means followed, whenever the platform gets round to the activation.
    Event_Activate();
}

void SectionPopup::Event_Activate() {
    ParameterRouting::Panels::Open(ParameterRouting::Panel::SoundPopup, *EA_);
    setFocus();
}

void SectionPopup::keyPressEvent(QKeyEvent* event) {
    // The window has no frame to close it by; the other keys play notes.
    if (event->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SectionPopup::hideEvent(QHideEvent* event) {
    ParameterRouting::Panels::Close(ParameterRouting::Panel::SoundPopup, *EA_);
    QWidget::hideEvent(event);
}

void SectionPopup::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Event_Activate();
    QWidget::changeEvent(event);
}
