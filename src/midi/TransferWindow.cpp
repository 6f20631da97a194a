/*
 * Builds a fixed-size application-modal dialog from a Layout: a heading, a progress bar, a status
 * line, a slider with its label, and Close and Start buttons. User actions go to SliderMoved,
 * StartPressed, Event_Activate and Event_Close. Refresh copies the Display returned by Shown back
 * into the widgets.
 */
#include "midi/TransferWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>

TransferWindow::TransferWindow(const char* title, const Layout& layout) {
    setWindowTitle(title);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(layout.size);

    SType = new QLabel(":", this);
    SType->setGeometry(layout.heading);
    SType->setAlignment(Qt::AlignCenter);
    QFont bold = SType->font();
    bold.setPointSize(12);
    bold.setBold(true);
    SType->setFont(bold);

    PBar = new QProgressBar(this);
    PBar->setGeometry(layout.bar);
    // A placeholder range; Refresh replaces it with the display's maximum.
    PBar->setRange(0, 128);
    PBar->setValue(0);
    PBar->setTextVisible(false);

    Stat = new QLabel(":", this);
    Stat->setGeometry(layout.status);
    Stat->setTextFormat(Qt::PlainText);

    Slider = new QSlider(Qt::Horizontal, this);
    Slider->setGeometry(layout.slider);
    Slider->setRange(layout.sliderFirst, layout.sliderLast);
    Slider->setSingleStep(1);
    Slider->setPageStep(layout.pageStep);
    // With tracking on, valueChanged fires on every step of a drag, not only on release.
    Slider->setTracking(true);

    SliderLabel = new QLabel(":", this);
    SliderLabel->setGeometry(layout.sliderLabel);

    PushButton1 = new QPushButton("Close", this);
    PushButton1->setGeometry(layout.close);
    // Only Start is the default button, so Enter presses Start and never Close.
    PushButton1->setAutoDefault(false);
    StartCom = new QPushButton("Start", this);
    StartCom->setGeometry(layout.start);
    StartCom->setDefault(true);

    connect(Slider, &QSlider::valueChanged, this, [this](int value) { SliderMoved(value); });
    connect(PushButton1, &QPushButton::clicked, this, [this] { close(); });
    connect(StartCom, &QPushButton::clicked, this, [this] { StartPressed(); });
}

void TransferWindow::Refresh() {
    const BankTransfer::Display& shown = Shown();
    SType->setText(QString::fromLatin1(shown.heading));
    Stat->setText(QString::fromLatin1(shown.status));
    SliderLabel->setText(QString::fromLatin1(shown.interval));
    // A maximum of 0 would give a 0..0 range, which QProgressBar shows as a busy indicator;
    // clamping to 1 keeps an empty bar instead.
    PBar->setRange(0, std::max(shown.maximum, 1));
    PBar->setValue(shown.progress);
    StartCom->setEnabled(shown.startEnabled);
    // Shown, not moved: the logic has already taken the value.
    const QSignalBlocker quiet(Slider);
    Slider->setValue(shown.slider);
}

void TransferWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // primaryScreen can be null when no screen exists, and then the dialog stays where Qt placed
    // it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    Event_Activate();
}

void TransferWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Fires each time the dialog regains focus, in addition to the call in showEvent.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Event_Activate();
}

void TransferWindow::closeEvent(QCloseEvent* event) {
    Event_Close();
    // Not QDialog's: it would reject, which closes again.
    QWidget::closeEvent(event);
}
