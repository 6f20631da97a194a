#pragma once
// Compares two pictures pixel for pixel: their sizes, then how many pixels
// differ and where the first one is.
#include <gtest/gtest.h>

#include <QImage>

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
