#pragma once
// The envelope editor: the graph of one envelope, whose attack, decay, sustain
// and release points are dragged with the mouse. The graph is stretched over
// the whole editor, the longest envelope reaching its right edge, with room
// kept at every edge for the handles; the mouse is read through the same
// mapping, so the points caught are the points drawn.
#include <QImage>
#include <QWidget>

#include "controls/EnvelopeGraph.h"

class EnvelopeEditor : public QWidget, public EnvelopeGraph {
    Q_OBJECT
public:
    explicit EnvelopeEditor(QWidget* parent = nullptr);

    // Sets the graph up, as the control's opening does; the picture follows at the first paint.
    void Open();
    // The picture with the background display (picture mode).
    void PaintMeP();
    // The picture with a painted background and grid (plain mode).
    void PaintMe();
    // Shows the picture.
    void ParEnvel();
    void ScaleMe(float factor) { ScaleWN = factor; }
    void setBounds(int left, int top, int width, int height) { setGeometry(left, top, width, height); }

    // Marks the picture for drawing at the next paint: several changes between
    // two paints draw it once.
    void Repaint() override;

    // The envelope picture at the current zoom, drawn first if it is behind.
    const QImage& Picture();
    // The picture is behind the values or the zoom.
    bool Behind() const;
    // Draws the picture. It may run on another thread, while nothing changes
    // the editor or paints it.
    void Draw();

    // Radius of the drawn handles at the zoom.
    double HandleRadius() const;
    // Where a point of the graph (XX, YY) lies in the editor, and back.
    QPointF ToEditor(double graphX, double graphY) const;
    QPointF ToGraph(QPointF editor) const;
    QPointF PointAt(int point) const { return ToEditor(XX[point], YY[point]); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QSize PictureSize() const;
    // The editor's area the graph spans, between the handles' margins.
    QRectF PlotRect() const;
    // Makes SLF the size of the editor and readies a painter on it.
    void BeginPicture(QPainter& painter);
    void PaintEnvelope(QPainter& painter, bool filled);
    void PaintReadout(QPainter& painter);
    // Draws the picture when it is behind.
    void Bring();

    QImage SLF;
    // The background display at the zoom, drawn once per size.
    QImage SLFbk;
    bool behind_ = true;
    bool bringQueued_ = false;
    bool claimed_ = false;  // the last press caught a point
    // The last press in the editor and in the graph's control coordinates: a
    // drag moves one value unit per unzoomed pixel from there.
    QPointF pressEditor_;
    QPointF pressGraph_;
};
