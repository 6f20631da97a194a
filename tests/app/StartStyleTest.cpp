// The start style leaves the menu bar's overflow arrow unloaded until it is
// drawn, and then draws what the application's own style draws.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QStyleFactory>
#include <QToolButton>
#include <memory>

#include "app/StartStyle.h"

namespace {
QImage At(const QIcon& icon, int side) { return icon.pixmap(side).toImage(); }

TEST(StartStyle, IconsLookAsTheApplicationStyleDrawsThem) {
    // The style under it, where an editor started earlier installed it already.
    QStyle* under = QApplication::style();
    if (auto* start = dynamic_cast<StartStyle*>(under)) under = start->baseStyle();
    const std::unique_ptr<QStyle> own(QStyleFactory::create(under->name()));
    ASSERT_NE(own, nullptr);
    StartStyle::Install();
    QStyle* installed = QApplication::style();
    ASSERT_NE(dynamic_cast<StartStyle*>(installed), nullptr);
    StartStyle::Install();
    EXPECT_EQ(QApplication::style(), installed) << "a second install keeps the style";

    for (const QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_MessageBoxInformation}) {
        const QIcon expected = own->standardIcon(which);
        const QIcon shown = installed->standardIcon(which);
        EXPECT_FALSE(shown.isNull()) << which;
        EXPECT_EQ(shown.availableSizes(), expected.availableSizes()) << which;
        for (const int side : {16, 24, 32}) EXPECT_EQ(At(shown, side), At(expected, side)) << which << " " << side;
    }

    // The arrow a menu bar too narrow for its menus shows.
    QMenuBar bar;
    for (const char* title : {"File", "Edit", "MIDI", "Options", "Model", "Display", "Help"}) bar.addMenu(title);
    bar.resize(60, 30);
    bar.show();
    const auto* arrow = bar.findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(At(arrow->icon(), 16), At(own->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton), 16));
}
}
