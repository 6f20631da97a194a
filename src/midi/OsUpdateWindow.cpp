/*
 * A modal chooser with two buttons. A successful file choice opens the progress window; Cancel,
 * the close box or Escape close the chooser without further work.
 */
#include "midi/OsUpdateWindow.h"

#include <QCloseEvent>
#include <QPushButton>

#include "commands/OsUpdate.h"
#include "midi/OsUpdateProgressWindow.h"

OsUpdateWindow::OsUpdateWindow() {
    setWindowTitle("Zuziv OS Update");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(399, 111);

    PushBut = new QPushButton("OS Update From File...", this);
    PushBut->setGeometry(32, 39, 211, 20);
    PushBut->setAutoDefault(false);
    PushButton1 = new QPushButton("Cancel", this);
    PushButton1->setGeometry(264, 38, 75, 20);
    PushButton1->setAutoDefault(false);
    connect(PushBut, &QPushButton::clicked, this, [this] { PushBut_Action(); });
    connect(PushButton1, &QPushButton::clicked, this, [this] { close(); });
}

OsUpdateWindow::~OsUpdateWindow() = default;

void OsUpdateWindow::PushBut_Action() {
    // A cancelled dialog, an empty file or a refused one leaves the chooser open.
    if (!OsUpdate::OpenUpdate()) return;
    // Made on the first successful choice and then kept; later choices reopen the same window,
    // whose Open resets it. When it closes, it closes the chooser too.
    if (!sender_) sender_ = std::make_unique<OsUpdateProgressWindow>(this, [this] { close(); });
    sender_->Open();
}

void OsUpdateWindow::closeEvent(QCloseEvent* event) {
    // Not QDialog's: it would reject, which closes again.
    QWidget::closeEvent(event);
}
