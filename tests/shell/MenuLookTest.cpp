// The editor's pop-up menus (value menus, the key-picker chooser's menus, the
// shared category menu) all open in the panel's dark look at the main window's
// zoom, with disabled and checked items told apart from plain ones.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <functional>

#include "editor/MenuLook.h"
#include "editor/QtMenuPresenter.h"
#include "editor/ValueMenus.h"
#include "keyboards/KeyPickerMenus.h"
#include "shell/SharedMenus.h"
#include "support/SharedState.h"

namespace {
// The defaults make a pop-up that never opens fail every check: opened stays false and
// groundLightness stays 255, above the limit of 60; submenusStyled starts true and only a
// mismatching submenu clears it.
struct Seen {
    bool opened = false;
    QString name;
    int fontPixels = 0;
    int groundLightness = 255;
    bool submenusStyled = true;
};

// Looks at the pop-up once it is open, then dismisses it.
void LookAtPopup(Seen& seen) {
    // A zero-delay timer fires only when an event loop runs. It is queued before the menu opens so
    // that it runs while the pop-up is showing, and it expects the opening call to wait until the
    // pop-up closes.
    QTimer::singleShot(0, [&seen] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // With no QMenu pop-up active, seen is left as it was, so ASSERT_TRUE(seen.opened) reports
        // the miss.
        if (!popup) return;
        seen.opened = true;
        seen.name = popup->objectName();
        seen.fontPixels = QFontInfo(popup->font()).pixelSize();
        const QImage picture = popup->grab().toImage();
        // One pixel is sampled: the horizontal middle, two rows above the bottom edge. This reads
        // the ground below the last item rather than its text. Lightness runs from 0 to 255.
        seen.groundLightness = QColor(picture.pixel(picture.width() / 2, picture.height() - 2)).lightness();
        // Each child menu must carry the look's object name and the very same style sheet string
        // as the pop-up itself.
        for (const QMenu* sub : popup->findChildren<QMenu*>())
            if (sub->objectName() != MenuLook::Name || sub->styleSheet() != popup->styleSheet())
                seen.submenusStyled = false;
        // Escape closes the pop-up so that the opening call returns and the loop moves on.
        QTest::keyClick(popup, Qt::Key_Escape);
    });
}

class MenuLookTest : public SharedStateTest {};

TEST_F(MenuLookTest, EveryKindOfPopUpMenuOpensInThePanelLookAtTheZoom) {
    float zoom = 1.0f;
    // The lambda captures zoom by reference. Setting zoom in the loop below therefore changes what
    // the presenter reads, with no new presenter needed.
    QtMenuPresenter presenter([&zoom] { return zoom; });
    Outlets::Menus.Set(&presenter);
    ValueMenus values;
    KeyPickerMenus keyPicker;
    const struct {
        const char* kind;
        std::function<void()> open;
    } menus[] = {
        {"value menu", [&] { values.ParameterMenus(1, 20); }},
        {"destination menu with submenus", [&] { values.DestinationMenu(); }},
        {"key-picker chooser's assign menu", [&] { keyPicker.AssignMenu(); }},
        {"key-picker chooser's clock menu", [&] { keyPicker.ClockMenu(); }},
        {"category menu", [] { SharedMenus::Get().PopCatMenu("RN"); }},
    };
    const struct {
        float zoom;
        int pixels;
    } zooms[] = {{0.5f, 13}, {1.0f, 13}, {1.5f, 19}};
    for (const auto& z : zooms) {
        zoom = z.zoom;
        for (const auto& menu : menus) {
            SCOPED_TRACE(std::string(menu.kind) + " at " + std::to_string(z.zoom));
            Seen seen;
            LookAtPopup(seen);
            menu.open();
            ASSERT_TRUE(seen.opened);
            EXPECT_EQ(seen.name, MenuLook::Name);
            EXPECT_EQ(seen.fontPixels, z.pixels);
            EXPECT_LT(seen.groundLightness, 60) << "not the platform's white";
            EXPECT_TRUE(seen.submenusStyled);
        }
    }
}

// The brightest pixel of a row of the menu's picture.
QColor Brightest(const QImage& picture, const QRect& row) {
    // Starting from black, with lightness 0, means an empty row gives black.
    QColor best(Qt::black);
    for (int y = row.top(); y <= row.bottom(); ++y)
        for (int x = row.left(); x <= row.right(); ++x) {
            const QColor c(picture.pixel(x, y));
            if (c.lightness() > best.lightness()) best = c;
        }
    return best;
}

bool HasOrange(const QImage& picture, const QRect& row) {
    for (int y = row.top(); y <= row.bottom(); ++y)
        for (int x = row.left(); x <= row.right(); ++x) {
            const QColor c(picture.pixel(x, y));
            // Red above blue by more than 100 counts as orange, and a single such pixel is enough.
            if (c.red() - c.blue() > 100) return true;
        }
    return false;
}

TEST_F(MenuLookTest, DisabledAndCheckedItemsStandApartFromPlainOnes) {
    for (const float zoom : {0.5f, 1.5f}) {
        QMenu menu;
        QAction* plain = menu.addAction("Normal");
        // All three items share one text, so any difference in the picture comes from their state
        // alone.
        QAction* disabled = menu.addAction("Normal");
        disabled->setEnabled(false);
        QAction* checked = menu.addAction("Normal");
        checked->setCheckable(true);
        checked->setChecked(true);
        MenuLook::Apply(menu, zoom);
        // Polishing after Apply puts the style sheet in effect before the grab and before the item
        // geometry is read.
        menu.ensurePolished();
        const QImage picture = menu.grab().toImage();
        // Item geometry is in the menu's own coordinates. These match the grabbed picture because
        // the whole widget is grabbed from its top-left corner.
        const QRect rows[] = {menu.actionGeometry(plain), menu.actionGeometry(disabled), menu.actionGeometry(checked)};
        SCOPED_TRACE(zoom);
        EXPECT_GT(Brightest(picture, rows[0]).lightness(), 200) << "plain text is light";
        EXPECT_LT(Brightest(picture, rows[1]).lightness(), 140) << "disabled text is dimmed";
        EXPECT_FALSE(HasOrange(picture, rows[0]));
        EXPECT_TRUE(HasOrange(picture, rows[2])) << "the checked item is marked";
    }
}
}
