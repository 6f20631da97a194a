/*
 * Keeps a single always-on-top tool window with one line of text. Because it deletes itself on
 * close, the QPointer turns null and the next use makes a new one. FloatingStatusLink reuses the
 * current window or makes one centred over the active window, then sets the text and raises it;
 * Close closes it, which deletes it.
 */
#include "shell/FloatingStatusWindow.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>

#include "controls/ControlFaces.h"

namespace {
QPointer<FloatingStatusWindow>& instance() {
    static QPointer<FloatingStatusWindow> made;
    return made;
}
}

// over matters only when a window is made; an existing one stays where it is.
FloatingStatusWindow& FloatingStatusWindow::Get(const QWidget* over) {
    if (!instance()) instance() = new FloatingStatusWindow(over);
    return *instance();
}

FloatingStatusWindow* FloatingStatusWindow::Find() { return instance().data(); }

FloatingStatusWindow::FloatingStatusWindow(const QWidget* over) : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("-");
    resize(265, 64);
    Stat = new QLabel("-", this);
    Stat->setGeometry(42, 14, 196, 20);
    Stat->setAlignment(Qt::AlignCenter);
    Stat->setTextFormat(Qt::PlainText);
    Stat->setFont(ControlFaces::TextFont(12));
    // Centred by moving its rectangle's centre onto the other window's centre; with no window
    // given it stays where Qt puts it.
    if (over) move(over->geometry().center() - rect().center());
}

void FloatingStatusWindow::Destroy() { delete instance().data(); }

void FloatingStatusLink::Show(const std::string& text) {
    // Centred over the window at work when it is made.
    FloatingStatusWindow& window = FloatingStatusWindow::Find() ? *FloatingStatusWindow::Find() : FloatingStatusWindow::Get(QApplication::activeWindow());
    window.Stat->setText(QString::fromStdString(text));
    window.show();
    window.raise();
}

void FloatingStatusLink::Close() {
    // Without an open window this does nothing.
    if (FloatingStatusWindow* window = FloatingStatusWindow::Find()) window->close();
}
