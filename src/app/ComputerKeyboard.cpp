/*
 * An application-wide event filter that plays computer key presses as notes through TypedKeys and
 * ends every held note when the application stops being active. A press is played only when no
 * menu is open and the focus sits outside text-taking widgets, in a top-level window that
 * playsNotes_ accepts. Releases always go to TypedKeys::Release. Every event is still handed on
 * through the base filter, so windows receive their keys unchanged.
 */
#include "app/ComputerKeyboard.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QApplicationStateChangeEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>
#include <QWindow>

#include "keyboards/KeyNotes.h"
#include "keyboards/TypedKeys.h"


ComputerKeyboard::ComputerKeyboard(PlaysNotes playsNotes, QObject* parent)
    : QObject(parent), playsNotes_(std::move(playsNotes)) {}

bool ComputerKeyboard::TakesText(const QObject* focus) {
    const auto* widget = qobject_cast<const QWidget*>(focus);
    if (!widget) return false;
    if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
        qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget))
        return true;
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) return combo->isEditable();
    // The fallback counts any widget with input methods enabled as taking text, which covers
    // editors not named above.
    return widget->testAttribute(Qt::WA_InputMethodEnabled);
}

bool ComputerKeyboard::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ApplicationStateChange:
        // Any state other than active (hidden, inactive, suspended) releases all keys, so a note
        // whose key-up goes to another application does not hang.
        if (static_cast<QApplicationStateChangeEvent*>(event)->applicationState() != Qt::ApplicationActive)
            PlayedNotes::AllKeysReleased();
        break;
    case QEvent::ApplicationDeactivate: PlayedNotes::AllKeysReleased(); break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        // A key event reaches its window first, then the widgets on the way to
        // the focus: it is counted once, at the window.
        if (!watched->isWindowType()) break;
        const auto& key = *static_cast<QKeyEvent*>(event);
        // Releases are handled before the popup and focus checks, so a key let go while a menu is
        // open still ends its note.
        if (event->type() == QEvent::KeyRelease) {
            TypedKeys::Release(key);
            break;
        }
        // An open menu takes the keys, whichever window they arrive at.
        if (QApplication::activePopupWidget()) break;
        const auto* window = static_cast<QWindow*>(watched);
        const auto* focus = qobject_cast<const QWidget*>(window->focusObject());
        // A null playsNotes_ means no window plays notes; focus->window() is the focus widget's
        // top-level window.
        if (!focus || TakesText(focus) || !playsNotes_ || !playsNotes_(*focus->window())) break;
        TypedKeys::Play(key);
        break;
    }
    default: break;
    }
    return QObject::eventFilter(watched, event);
}
