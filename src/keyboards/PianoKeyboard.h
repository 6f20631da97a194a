#pragma once
// The piano keyboard control of the virtual piano and the step editor: keys drawn
// in code over PianoGeometry's layout (white keys 18 pixels apart, 126 to the
// octave, drawn from key 0 at the left edge for as many keys as the width
// holds), with one line of status text under them. Mouse presses and drags
// become Key_ON, the release Key_OFF for every key shown pressed; the host
// decides what a key means and may show keys pressed or released itself.
#include <QColor>
#include <QString>
#include <QWidget>

#include "keyboards/PianoKeyState.h"

class PianoKeyboard : public QWidget {
    Q_OBJECT
public:
    explicit PianoKeyboard(QWidget* parent = nullptr);

    // Dragging across the keys strikes each key reached (glissando).
    bool DragMe = false;
    // The ground under the keys and of the status strip.
    QColor Backcolor = QColor(41, 41, 41);

    // The host shows a key pressed or released; keys outside 0-127 change nothing.
    void PaintKeyDN(int key);
    void PaintKeyUP(int key);
    // One line of status text under the keys, in place of the last one.
    void SetParamerStat(const QString& text);

    const PianoKeyState& Keys() const { return keys_; }
    const QString& StatusText() const { return status_; }
    // The key under a point, -1 for none; may answer beyond 127.
    static int PianoZone(int x, int y);

signals:
    // A press or a drag reached a key, before the key is shown pressed.
    void Key_ON(int key);
    // At the release, for every key shown pressed, after it is shown released.
    void Key_OFF(int key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void repaintKey(int key);

    PianoKeyState keys_;
    QString status_;
};
