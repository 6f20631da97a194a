#pragma once
// The compact strip of all 128 keys, C0 to G10, that fills the key picker: drawn
// in code over KeyStripGeometry's layout (63 pixels to the octave, white keys 9 wide),
// each C marked with its octave number. A click on a key marks it and raises
// KeyON, the release raises KeyOFF; the pointer moving over the keys without a
// button raises ShowKey for each new key under it. No dragging.
#include <QString>
#include <QWidget>

#include "keyboards/KeyStripGeometry.h"

class KeyStrip : public QWidget {
    Q_OBJECT
public:
    explicit KeyStrip(QWidget* parent = nullptr);

    // Sets the key and its highlight without drawing.
    void SetValue(int key) { keys_.SetValue(key); }
    // A key's name written large on the strip, in place of the last one.
    void ShowName(const QString& name);

    const KeyStripGeometry::State& Keys() const { return keys_; }
    const QString& Name() const { return name_; }

signals:
    // A press on a key, after it is marked held and highlighted.
    void KeyON(int key);
    // At the release, for the held key. The host may close the strip's window here.
    void KeyOFF(int key);
    // The pointer came over a key other than the one last reported.
    void ShowKey(int key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void repaintKey(int key);

    KeyStripGeometry::State keys_;
    QString name_;
};
