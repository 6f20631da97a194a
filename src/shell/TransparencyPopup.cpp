/*
 * Runs the single transparency pop-up. ShowMe records the target window and its number, loads the
 * stored percentage into the slider and shows the pop-up. Each slider change sets the target's
 * opacity, the label and the stored value for that number. Losing activation hides the pop-up.
 */
#include "shell/TransparencyPopup.h"

#include <QEvent>
#include <QLabel>
#include <QSlider>
#include <memory>

#include "controls/ControlFaces.h"
#include "core/SharedState.h"

namespace {
std::unique_ptr<TransparencyPopup>& instance() {
    static std::unique_ptr<TransparencyPopup> made;
    return made;
}

bool numbered(int number) {
    // A number is valid only inside the WindowTransparency table, so out-of-range numbers are
    // rejected before any indexing.
    return number >= 0 && number < static_cast<int>(SharedState::WindowTransparency.size());
}

QString percent(int value) { return QString::number(value) + " %"; }
}

TransparencyPopup& TransparencyPopup::Get() {
    if (!instance()) instance().reset(new TransparencyPopup());
    return *instance();
}

TransparencyPopup* TransparencyPopup::Find() { return instance().get(); }

void TransparencyPopup::Destroy() { instance().reset(); }

TransparencyPopup::TransparencyPopup() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setFixedSize(160, 35);
    Slider1 = new QSlider(Qt::Horizontal, this);
    Slider1->setGeometry(9, 6, 100, 23);
    Slider1->setRange(10, 100);
    Slider1->setValue(100);
    Slider1->setSingleStep(1);
    Slider1->setPageStep(20);
    Slider1->setTracking(true);
    StaticT = new QLabel("0", this);
    StaticT->setGeometry(121, 6, 34, 20);
    StaticT->setAlignment(Qt::AlignCenter);
    StaticT->setFont(ControlFaces::TextFont(12));
    connect(Slider1, &QSlider::valueChanged, this, &TransparencyPopup::Slider1_ValueChanged);
}

void TransparencyPopup::ShowMe(QWidget* window, int number) {
    if (!window || !numbered(number)) return;
    // FFF is a QPointer, so a target window deleted later reads null and the slider then sets no
    // opacity.
    FFF = window;
    PIndex = number;
    const int stored = SharedState::WindowTransparency[static_cast<std::size_t>(number)];
    // Moving the slider applies the stored value to the window.
    if (stored > 0) Slider1->setValue(stored);
    // The label is set here because a slider that stays at the same value emits no valueChanged.
    StaticT->setText(percent(Slider1->value()));
    show();
    raise();
    activateWindow();
}

void TransparencyPopup::Slider1_ValueChanged(int value) {
    // The slider's range of 10 to 100 maps to an opacity of 0.1 to 1.0, so the window never
    // becomes fully invisible.
    if (FFF) FFF->setWindowOpacity(value / 100.0);
    StaticT->setText(percent(value));
    if (numbered(PIndex)) SharedState::WindowTransparency[static_cast<std::size_t>(PIndex)] = value;
}

void TransparencyPopup::changeEvent(QEvent* event) {
    // Hiding on deactivation closes the pop-up as soon as another window becomes active.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible()) hide();
    QWidget::changeEvent(event);
}
