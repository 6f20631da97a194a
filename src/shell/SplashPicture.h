#pragma once
// The editor's splash picture, drawn in code: the splash window shows it cut
// to its rounded outline, and the About window shows it at its top.
#include <QImage>
#include <QRegion>
#include <QSize>

class QBrush;
class QPainter;

namespace SplashPicture {
inline constexpr QSize Size{547, 258};
// Draws the picture at (0, 0) at its natural size.
void Draw(QPainter& painter);
// The picture drawn on a ground, for a screen of that pixel ratio; on any thread.
QImage Picture(const QBrush& ground, qreal pixelRatio);
// The picture's outline: what the splash window keeps of itself.
QRegion Outline();
}
