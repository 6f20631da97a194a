#pragma once
// Keys typed into a window of the banks play the computer-keyboard piano; the
// window does not consume them.
#include <QKeyEvent>

#include "keyboards/KeyNotes.h"

namespace PianoKeys {
// The same id in a key's press and its release.
inline int KeyId(const QKeyEvent& event) {
    return event.nativeScanCode() != 0 ? static_cast<int>(event.nativeScanCode()) : event.key();
}
inline void Pressed(QKeyEvent& event) {
    Key_Piano_Module::KeyPressed(KeyId(event), event.text().toStdString(), event.isAutoRepeat());
    event.ignore();
}
inline void Released(QKeyEvent& event) {
    Key_Piano_Module::KeyReleased(KeyId(event), event.isAutoRepeat());
    event.ignore();
}
}
