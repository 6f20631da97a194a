/*
 * Keeps at most one floating tool window that shows a single line of status text. The instance is
 * held in a QPointer, which reads null once the window is deleted. Because the window deletes
 * itself on close, the next Show makes a fresh one. FloatingStatusWindow shows text in the
 * existing or a new window, and Close closes it.
 */
#include "shell/MsgTr.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>

#include "controls/ControlFaces.h"

namespace {
QPointer<MsgTr>& instance() {
    static QPointer<MsgTr> made;
    return made;
}
}

MsgTr& MsgTr::Get(const QWidget* over) {
    // over is used only when the window is made; later calls do not move it.
    if (!instance()) instance() = new MsgTr(over);
    return *instance();
}

MsgTr* MsgTr::Find() { return instance().data(); }

MsgTr::MsgTr(const QWidget* over) : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint) {
    // Closing deletes the window; the QPointer then reads null.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("-");
    resize(265, 64);
    Stat = new QLabel("-", this);
    Stat->setGeometry(42, 14, 196, 20);
    Stat->setAlignment(Qt::AlignCenter);
    Stat->setTextFormat(Qt::PlainText);
    Stat->setFont(ControlFaces::TextFont(12));
    if (over) move(over->geometry().center() - rect().center());
}

// When no window exists, this deletes a null pointer, which does nothing.
void MsgTr::Destroy() { delete instance().data(); }

void FloatingStatusWindow::Show(const std::string& text) {
    // Centred over the window at work when it is made.
    MsgTr& window = MsgTr::Find() ? *MsgTr::Find() : MsgTr::Get(QApplication::activeWindow());
    window.Stat->setText(QString::fromStdString(text));
    window.show();
    window.raise();
}

void FloatingStatusWindow::Close() {
    if (MsgTr* window = MsgTr::Find()) window->close();
}
