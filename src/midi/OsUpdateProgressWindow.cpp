/*
 * Shows an OsUpdate::Sender in a small fixed-size modal dialog. The three timers call back into
 * the sender, and the sender drives the window through WindowView: Refresh copies its Display
 * state into the label and buttons, and CloseWindow closes the window. Open resets the sender
 * before showing it. Closing runs the closed callback unless the sender is busy.
 */
#include "midi/OsUpdateProgressWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

OsUpdateProgressWindow::OsUpdateProgressWindow(QWidget* parent, std::function<void()> closed)
    : QDialog(parent),
      closed_(std::move(closed)),
      Timer1([this] { logic_.SendOS(); }),
      TimerW([this] { logic_.WireLooked(); }),
      TimerE([this] { logic_.TimerE_Action(); }),
      logic_(*this, Timer1, TimerW, TimerE, [] { return OsUpdate::Sender::Clock::now(); }) {
    setWindowTitle("Raw sysex dumping utility.");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(481, 101);

    Stat = new QLabel("---", this);
    Stat->setGeometry(43, 9, 396, 20);
    PushButton1 = new QPushButton("Cancel", this);
    PushButton1->setGeometry(277, 38, 75, 20);
    PushButton1->setAutoDefault(false);
    StartCom = new QPushButton("Start", this);
    StartCom->setGeometry(364, 38, 75, 20);
    // Enter starts the update; Cancel never becomes the default.
    StartCom->setDefault(true);
    connect(PushButton1, &QPushButton::clicked, this, [this] { close(); });
    connect(StartCom, &QPushButton::clicked, this, [this] { logic_.StartCom_Action(); });
}

void OsUpdateProgressWindow::Open() {
    logic_.Reset();
    show();
    raise();
    activateWindow();
}

void OsUpdateProgressWindow::Refresh() {
    const OsUpdate::Sender::Display& shown = logic_.Shown();
    Stat->setText(QString::fromStdString(shown.status));
    StartCom->setEnabled(shown.startEnabled);
    PushButton1->setVisible(shown.cancelVisible);
}

void OsUpdateProgressWindow::closeEvent(QCloseEvent* event) {
    // Under way, the update runs to its end; the window then closes itself.
    if (logic_.Busy()) {
        // Escape comes here too through reject, so it cannot stop the update either.
        event->ignore();
        return;
    }
    // Not QDialog's: it would reject, which closes again.
    QWidget::closeEvent(event);
    if (closed_) closed_();
}
