/*
 * Keeps one lazily made pop-up in a function-local static. While the pop-up is shown or active,
 * its panel is registered with the routing as the sequencer pop-up; hiding or destroying it closes
 * that registration. ShowMe looks up the track's view and shifts the inner panel up and left by
 * the view's origin, so that area shows at the window's top-left. It then sizes the window to the
 * view and brings it to the pointer.
 */
#include "sequencer/SequencerPopup.h"

#include <QEvent>
#include <memory>

#include "controls/ControlFaces.h"
#include "editor/SectionPopup.h"

namespace {
constexpr unsigned WindowColour = 0x00002F;

std::unique_ptr<SequencerPopup>& instance() {
    static std::unique_ptr<SequencerPopup> made;
    return made;
}
}

SequencerPopup& SequencerPopup::Get(const ControlServices& services) {
    // Made only on the first call; the services passed to later calls are ignored.
    if (!instance()) instance() = std::make_unique<SequencerPopup>(services);
    return *instance();
}

SequencerPopup* SequencerPopup::Find() { return instance().get(); }

// Destroying the window runs its destructor, which closes the routing registration.
void SequencerPopup::Destroy() { instance().reset(); }

SequencerPopup::SequencerPopup(const ControlServices& services) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    setWindowTitle("---");
    QPalette ground = palette();
    ground.setColor(QPalette::Window, ControlFaces::Rgb(WindowColour));
    setPalette(ground);
    setAutoFillBackground(true);
    setMinimumSize(64, 64);
    SQ_ = new SequencerPanel(services, this);
    resize(777, 433);
}

SequencerPopup::~SequencerPopup() { ParameterRouting::Panels::Close(ParameterRouting::Panel::SequencerPopup, *SQ_); }

void SequencerPopup::ShowMe(int trackNumber) {
    const SequencerPanelLayout::PopupView* view = SequencerPanelLayout::Popup(trackNumber);
    if (!view) return;
    setWindowTitle(QString::fromLatin1(view->title.data(), static_cast<qsizetype>(view->title.size())));
    // Example for track number 2: the panel moves to (-7, -166) and the window becomes 612 x 165.
    SQ_->move(-view->left, -view->top);
    setFixedSize(view->width, view->height);
    MoveToPointer(*this);
    show();
    raise();
    activateWindow();
    // Shown means followed, whenever the platform gets round to the activation.
    Event_Activate();
}

void SequencerPopup::Event_Activate() {
    ParameterRouting::Panels::Open(ParameterRouting::Panel::SequencerPopup, *SQ_);
    setFocus();
}

void SequencerPopup::hideEvent(QHideEvent* event) {
    ParameterRouting::Panels::Close(ParameterRouting::Panel::SequencerPopup, *SQ_);
    QWidget::hideEvent(event);
}

void SequencerPopup::changeEvent(QEvent* event) {
    // Only gaining activation registers again; losing it leaves the registration until the window
    // hides.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Event_Activate();
    QWidget::changeEvent(event);
}
