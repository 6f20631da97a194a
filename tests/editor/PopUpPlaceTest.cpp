#include <gtest/gtest.h>

#include "editor/SectionPopup.h"

// A section pop-up opens with its top-left at the click and is moved in just
// far enough to stay whole on the screen the click was on.
TEST(PopUpPlace, OpensAtTheClickKeptOnTheScreen) {
    struct Case {
        const char* name;
        QPoint click;
        QSize size;
        QRect screen;
        QPoint expected;
    };
    const QRect screen(0, 0, 1600, 1000);
    const QRect second(1600, 200, 1280, 800);  // right of the first, lower down
    const Case cases[] = {
        {"room everywhere", {300, 200}, {400, 300}, screen, {300, 200}},
        {"near the right edge", {1500, 200}, {400, 300}, screen, {1200, 200}},
        {"near the bottom edge", {300, 950}, {400, 300}, screen, {300, 700}},
        {"in the bottom-right corner", {1599, 999}, {400, 300}, screen, {1200, 700}},
        {"exactly fitting at the edge", {1200, 700}, {400, 300}, screen, {1200, 700}},
        {"larger than the screen", {500, 500}, {1700, 1100}, screen, {0, 0}},
        {"on a second screen", {2800, 250}, {400, 300}, second, {2480, 250}},
        {"above a screen that starts lower", {1700, 100}, {400, 300}, second, {1700, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PopUpPlace(c.click, c.size, c.screen), c.expected);
    }
}
