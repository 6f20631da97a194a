/*
 * Keeps one frameless top-level window holding a SeqAE panel; the window is made on the first Get
 * and lives until Destroy. ShowMe takes a track's popup view, shifts the panel so that the view's
 * area sits at the window's corner, sizes the window to it, moves it to the pointer and shows it.
 * Activating the window opens the SequencerPopup panel, and hiding or destroying the window closes
 * it.
 */
#include "sequencer/FlashSQ.h"

#include <QEvent>
#include <memory>

#include "controls/ControlFaces.h"
#include "editor/FlashEA.h"

namespace {
constexpr unsigned WindowColour = 0x00002F;

// A function-local static holds the one window; Find answers null before the first Get or after
// Destroy.
std::unique_ptr<FlashSQ>& instance() {
    static std::unique_ptr<FlashSQ> made;
    return made;
}
}

// The services are used only when the window is first made; later calls ignore them.
FlashSQ& FlashSQ::Get(const ControlServices& services) {
    if (!instance()) instance() = std::make_unique<FlashSQ>(services);
    return *instance();
}

FlashSQ* FlashSQ::Find() { return instance().get(); }

void FlashSQ::Destroy() { instance().reset(); }

FlashSQ::FlashSQ(const ControlServices& services) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    setWindowTitle("---");
    QPalette ground = palette();
    ground.setColor(QPalette::Window, ControlFaces::Rgb(WindowColour));
    setPalette(ground);
    setAutoFillBackground(true);
    setMinimumSize(64, 64);
    // The panel is a child of this window, which owns and deletes it.
    SQ_ = new SeqAE(services, this);
    resize(777, 433);
}

// The destructor body runs before QWidget deletes the children, so SQ_ is still alive here.
FlashSQ::~FlashSQ() { ModuleNew::Panels::Close(ModuleNew::Panel::SequencerPopup, *SQ_); }

void FlashSQ::ShowMe(int trackNumber) {
    const SeqPanel::PopupView* view = SeqPanel::Popup(trackNumber);
    // A track with no popup view leaves the window as it is.
    if (!view) return;
    setWindowTitle(QString::fromLatin1(view->title.data(), static_cast<qsizetype>(view->title.size())));
    // A view at left 100, top 40 puts the panel at -100, -40, so that point shows at the window's
    // corner.
    SQ_->move(-view->left, -view->top);
    setFixedSize(view->width, view->height);
    MoveToPointer(*this);
    show();
    raise();
    activateWindow();
    // Shown means followed, whenever the platform gets round to the activation.
    Event_Activate();
}

void FlashSQ::Event_Activate() {
    ModuleNew::Panels::Open(ModuleNew::Panel::SequencerPopup, *SQ_);
    setFocus();
}

void FlashSQ::hideEvent(QHideEvent* event) {
    ModuleNew::Panels::Close(ModuleNew::Panel::SequencerPopup, *SQ_);
    QWidget::hideEvent(event);
}

void FlashSQ::changeEvent(QEvent* event) {
    // Reopens the panel each time the window becomes active again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Event_Activate();
    QWidget::changeEvent(event);
}
