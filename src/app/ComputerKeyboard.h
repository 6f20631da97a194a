#pragma once
// The computer keyboard as a piano, for the whole application: every key event
// on its way to a window passes here once, at the window, and feeds
// PlayedNotes. Presses count in the windows that play notes, unless the
// focus is in a text field (a name, a category, a list entry being edited) or
// a menu is open; a window that a modal one blocks gets no keys at all.
// Releases count in every window, so a key let go anywhere ends its note. When
// the editor loses the focus, every held note ends. Nothing is taken from the
// windows: they see their keys as before.
#include <QObject>
#include <functional>

class QWidget;

class ComputerKeyboard : public QObject {
public:
    // Whether typing in a top-level window plays notes.
    using PlaysNotes = std::function<bool(const QWidget& window)>;

    explicit ComputerKeyboard(PlaysNotes playsNotes, QObject* parent = nullptr);

    // True when the focus widget takes typed text.
    static bool TakesText(const QObject* focus);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PlaysNotes playsNotes_;
};
