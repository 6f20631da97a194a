/*
 * Keeps at most one picker window, in the file's openPicker pointer. Get creates it on demand.
 * Closing or deleting the window runs Event_Close, which clears the pointer and the shared
 * KeyPickerOpen flag. Strip signals go to the Picker state, which writes values and reports the
 * repeated release that closes the window. A closed window deletes itself, so the next Get builds
 * a fresh one.
 */
#include "keyboards/KeyPickerWindow.h"

#include <QCloseEvent>

#include "core/SharedState.h"
#include "editor/ValueCaptions.h"
#include "keyboards/KeyStrip.h"

namespace {
KeyPickerWindow* openPicker = nullptr;
}

KeyPickerWindow& KeyPickerWindow::Get() {
    if (!openPicker) openPicker = new KeyPickerWindow();
    return *openPicker;
}

KeyPickerWindow* KeyPickerWindow::Find() { return openPicker; }

void KeyPickerWindow::CloseIfOpen() {
    // Both the pointer and the shared flag must show an open picker.
    if (openPicker && SharedState::KeyPickerOpen == 1) openPicker->close();
}

// The destructor clears openPicker through Event_Close; with no picker, deleting null does
// nothing.
void KeyPickerWindow::Destroy() { delete openPicker; }

KeyPickerWindow::KeyPickerWindow() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setWindowTitle("Split Point");
    // A closed picker is gone; the accessor makes the next one.
    setAttribute(Qt::WA_DeleteOnClose);
    // Starts at full width; ShowMe narrows it for a step target.
    setFixedSize(KeyPicker::FullWidth, KeyStripGeometry::Height);
    KeyStrip1 = new KeyStrip(this);
    KeyStrip1->setGeometry(0, 0, KeyStripGeometry::Width, KeyStripGeometry::Height);
    connect(KeyStrip1, &KeyStrip::KeyON, this, &KeyPickerWindow::KeyStrip1_KeyON);
    connect(KeyStrip1, &KeyStrip::KeyOFF, this, &KeyPickerWindow::KeyStrip1_KeyOFF);
    connect(KeyStrip1, &KeyStrip::ShowKey, this, &KeyPickerWindow::KeyStrip1_ShowKey);
    SharedState::KeyPickerOpen = 1;
}

// Also covers deletion without a close event, so the pointer and flag never outlive the window.
KeyPickerWindow::~KeyPickerWindow() { Event_Close(); }

void KeyPickerWindow::ShowMe(int target) {
    picker_.ShowMe(target);
    // A step's picker cuts the strip after key 62.
    setFixedWidth(KeyPicker::WidthFor(target));
    show();
    raise();
    activateWindow();
}

void KeyPickerWindow::KeyStrip1_KeyON(int key) { picker_.KeyON(key); }

void KeyPickerWindow::KeyStrip1_KeyOFF(int key) {
    if (picker_.KeyOFF(key) && SharedState::KeyPickerOpen == 1) close();
}

void KeyPickerWindow::KeyStrip1_ShowKey(int key) {
    KeyStrip1->ShowName(QString::fromStdString(ValueCaptions::KeyListCol(key)));
}

void KeyPickerWindow::closeEvent(QCloseEvent* event) {
    Event_Close();
    event->accept();
}

void KeyPickerWindow::Event_Close() {
    // Only the registered window clears the state, so a stale window's close leaves a newer
    // picker's pointer and flag alone.
    if (openPicker != this) return;
    openPicker = nullptr;
    SharedState::KeyPickerOpen = 0;
}
