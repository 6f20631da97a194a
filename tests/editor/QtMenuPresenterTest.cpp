/*
 * Tests that QtMenuPresenter turns a MenuModel into QMenu actions and returns what the user picks.
 * Each choice carries its tag as the action's data, and a submenu carries no data. Show blocks
 * until the menu closes, so keys are queued beforehand on a zero-delay timer. These run once the
 * pop-up is open, and the returned tag, or -1 on dismissal, is then checked.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "editor/QtMenuPresenter.h"

namespace {
const MenuModel Sample = {
    MenuItem::Choice("Off", 0),
    MenuItem::Submenu("OSC", {MenuItem::Choice("Osc 1 Freq", 1), MenuItem::Choice("Sub Osc 2", 46)}),
    MenuItem::Choice("Rock & Roll", 7),
};

// Presses keys in the pop-up menu once it is open.
void PressInPopup(std::vector<Qt::Key> keys) {
    // A zero-delay timer fires only from the event loop, which Show runs while the pop-up is open.
    // So the pop-up exists by the time the keys are sent.
    QTimer::singleShot(0, [keys] {
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr);
        for (Qt::Key key : keys) QTest::keyClick(popup, key);
    });
}
}

TEST(QtMenuPresenter, FillsSubmenusWithTagsAsData) {
    QMenu menu;
    QtMenuPresenter::Fill(menu, Sample);
    const QList<QAction*> actions = menu.actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->text(), "Off");
    EXPECT_EQ(actions[0]->data().toInt(), 0);
    ASSERT_NE(actions[1]->menu(), nullptr);
    EXPECT_EQ(actions[1]->text(), "OSC");
    EXPECT_FALSE(actions[1]->data().isValid());
    const QList<QAction*> inner = actions[1]->menu()->actions();
    ASSERT_EQ(inner.size(), 2);
    EXPECT_EQ(inner[1]->text(), "Sub Osc 2");
    EXPECT_EQ(inner[1]->data().toInt(), 46);
    // The ampersand is doubled so that Qt draws one literal '&' instead of marking a shortcut
    // letter.
    EXPECT_EQ(actions[2]->text(), "Rock && Roll");  // shown as one '&', not a shortcut
    EXPECT_EQ(actions[2]->data().toInt(), 7);
}

TEST(QtMenuPresenter, ShowReturnsTheChosenTag) {
    QtMenuPresenter presenter;
    // Three Downs must land on the third top-level item, whose tag is 7. Down moves along the top
    // level without entering the OSC submenu.
    PressInPopup({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return});
    EXPECT_EQ(presenter.Show(Sample, {100, 100}), 7);
}

TEST(QtMenuPresenter, DismissedGivesMinusOne) {
    QtMenuPresenter presenter;
    PressInPopup({Qt::Key_Escape});
    EXPECT_EQ(presenter.Show(Sample, {100, 100}), -1);
}
