#pragma once
// Looks at what a widget shows: whether an area is blank, where two pictures
// differ, and whether they are the same pixel for pixel.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QWidget>

namespace PictureChecks {
// What the widget shows now, one 32-bit pixel each.
inline QImage Grab(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// True when the area, cut to the picture, shows one colour only.
inline bool Blank(const QImage& image, const QRect& area) {
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (image.pixel(x, y) != image.pixel(inside.topLeft())) return false;
    return true;
}

// The smallest rectangle holding every pixel where two pictures of one size
// differ; empty when none does.
inline QRect Changed(const QImage& before, const QImage& after) {
    const QImage a = before.convertToFormat(QImage::Format_RGB32);
    const QImage b = after.convertToFormat(QImage::Format_RGB32);
    QRect changed;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if (rowA[x] != rowB[x]) changed |= QRect(x, y, 1, 1);
    }
    return changed;
}

// The same size and every pixel the same; else the sizes, or how many pixels
// differ and where the first one is.
inline ::testing::AssertionResult SamePixels(const QImage& seen, const QImage& expected) {
    if (seen.size() != expected.size())
        return ::testing::AssertionFailure() << "sizes " << seen.width() << "x" << seen.height() << " and "
                                             << expected.width() << "x" << expected.height();
    const QImage a = seen.convertToFormat(QImage::Format_RGB32);
    const QImage b = expected.convertToFormat(QImage::Format_RGB32);
    int wrong = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && wrong++ == 0) first = QPoint(x, y);
    if (wrong == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << wrong << " pixels differ, the first at " << first.x() << "," << first.y();
}
}
