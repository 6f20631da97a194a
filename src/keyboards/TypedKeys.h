#pragma once
// Keys typed into the editor's windows play the computer-keyboard piano.
#include <QKeyEvent>

#include "keyboards/KeyNotes.h"

namespace TypedKeys {
// The same id in a key's press and its release, whatever text each carries.
inline int KeyId(const QKeyEvent& event) {
    return event.nativeScanCode() != 0 ? static_cast<int>(event.nativeScanCode()) : event.key();
}

inline void Play(const QKeyEvent& event) {
    PlayedNotes::KeyPressed(KeyId(event), event.text().toStdString(), event.isAutoRepeat());
}

inline void Release(const QKeyEvent& event) { PlayedNotes::KeyReleased(KeyId(event), event.isAutoRepeat()); }

// For a window that plays the key and leaves it unconsumed.
inline void Pressed(QKeyEvent& event) {
    Play(event);
    event.ignore();
}

inline void Released(QKeyEvent& event) {
    Release(event);
    event.ignore();
}
}
