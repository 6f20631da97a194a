#pragma once
// A panel that hosts windowless panel controls: it draws their pictures, finds
// the control under the mouse and forwards presses, drags, releases and wheel
// turns to it in the control's own coordinates. The sound editor and sequencer
// panels build on it.
#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "controls/PaintedControl.h"

class ControlHost : public QWidget {
    Q_OBJECT
public:
    explicit ControlHost(QWidget* parent = nullptr);

    // A new control, not yet set up.
    PaintedControl& AddControl();
    int ControlCount() const { return static_cast<int>(ParV.size()); }
    // Null when index is outside the panel.
    PaintedControl* Control(int index) const;

    // The lowest index whose rectangle holds the point, strict at all edges; -1 for none.
    int FindControl(int x, int y) const;
    // The routing's call-back: the control takes the value, then its picture is shown.
    void Par_SetValue(int index, int value, bool send);
    // Rescales every control when the factor changes.
    void ScaleControls(float factor);
    float ScaleFactor() const { return scale_; }
    // Every control's picture brought up to date now rather than in the next
    // painting, new ones in one block of memory.
    void UpdatePictures();

protected:
    // The panel's own background, under the controls' pictures. It is drawn once
    // per size into the panel's picture (see KeepPanel).
    virtual void PaintBackground(QPainter& painter);
    // Drawn over the controls' pictures (a label a control does not draw itself).
    virtual void PaintOver(QPainter& painter) { (void)painter; }
    // Drawing of the panel's own child widgets that may run on another thread
    // while the changed controls are drawn into the panel; empty for none.
    virtual std::function<void()> DrawnAlongside() { return {}; }
    // The background must be drawn again (it shows something that changed).
    void BackgroundChanged();

    // Copies what the event asks for from the panel's picture, once the
    // controls that changed are drawn there.
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    std::vector<std::unique_ptr<PaintedControl>> ParV;
    int CurControl = -1;  // the control that claimed the press; -1 when none did
    float scale_ = 1.0f;

    // The whole panel as shown: the background, every control's picture and
    // what PaintOver adds. A changed control is drawn straight into it, so a
    // painting copies each pixel once.
    QImage panel_;
    bool panelWanted_ = false;
    bool composeQueued_ = false;
    bool PanelKept() const;
    // The background, every control's picture and what PaintOver adds.
    void PaintWhole(QPainter& painter);
    // Makes panel_ for the present size, or draws the changed controls into it.
    void KeepPanel();
    // What each control showed when it was last drawn into panel_ (ShownSerial).
    std::vector<unsigned> composed_;
    // For each control, the others whose places overlap its own.
    std::vector<std::vector<std::size_t>> overlaps_;

    // The rows of a control that change with its value, in panel pixels.
    static QRect ValueArea(PaintedControl& control);
    // Areas of changed values not marked for painting yet, each the union of
    // side-by-side ones: the region painted stays a few rectangles.
    std::vector<QRect> pending_;
    void AddArea(const QRect& area);
};
