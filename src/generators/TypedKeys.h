#pragma once
// Keys typed into a generator window play the computer-keyboard piano; the
// window leaves them unconsumed.
#include <QKeyEvent>

#include "keyboards/KeyNotes.h"

namespace TypedKeys {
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
