// The windows with lists or fixed content, as the editor opens them, at the
// size they open at and at the smallest and largest they can be made: every
// child lies inside its window, every list shows whole rows and scrolls only
// up and down, and a list's headings stand over its columns.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTreeView>
#include <sstream>

#include "generators/GeneticsWindow.h"
#include "shell/EditorFixture.h"

namespace {
using ToolWindows::Window;

std::string NameOf(const QWidget& widget) {
    std::ostringstream name;
    name << widget.metaObject()->className();
    if (!widget.objectName().isEmpty()) name << " " << widget.objectName().toStdString();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) name << " \"" << button->text().toStdString() << "\"";
    return name.str();
}

std::string Text(const QRect& r) {
    std::ostringstream text;
    text << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    return text.str();
}

// Where a widget must lie: what a scroll area holds lies inside what it holds
// (the area scrolls it into view); the cells' editors of a list are the list's
// business; everything else lies inside the window.
const QWidget* Frame(const QWidget& widget, const QWidget& window) {
    for (const QWidget* up = widget.parentWidget(); up && up != &window; up = up->parentWidget()) {
        const auto* area = qobject_cast<const QAbstractScrollArea*>(up->parentWidget());
        if (!area || area->viewport() != up) continue;
        if (const auto* scroller = qobject_cast<const QScrollArea*>(area); scroller && scroller->widget() != &widget)
            return scroller->widget();
        return nullptr;
    }
    return &window;
}

const QHeaderView* Heading(const QAbstractItemView& list) {
    if (const auto* table = qobject_cast<const QTableView*>(&list)) return table->horizontalHeader();
    if (const auto* tree = qobject_cast<const QTreeView*>(&list)) return tree->header();
    return nullptr;
}

std::vector<std::string> Faults(const QWidget& window) {
    std::vector<std::string> faults;
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        if (!child->isVisible() || child->isWindow()) continue;
        const QWidget* frame = Frame(*child, window);
        if (!frame) continue;
        const QRect place(child->mapTo(frame, QPoint(0, 0)), child->size());
        if (!frame->rect().contains(place))
            faults.push_back(NameOf(*child) + " at " + Text(place) + " is cut by " + Text(frame->rect()));
    }
    for (const QAbstractItemView* list : window.findChildren<QAbstractItemView*>()) {
        if (!list->isVisible() || qobject_cast<const QHeaderView*>(list)) continue;
        const std::string name = NameOf(*list);
        if (list->horizontalScrollBar()->isVisible()) faults.push_back(name + " scrolls sideways");
        const int rows = list->model()->rowCount();
        // From one row's top to the next (a grid line belongs to its row).
        const auto top = [list](int row) { return list->visualRect(list->model()->index(row, 0)).top(); };
        const int rowHeight = rows > 1 ? top(1) - top(0) : 0;
        const int shown = list->viewport()->height();
        if (rowHeight > 0 && rows * rowHeight > shown && shown % rowHeight != 0)
            faults.push_back(name + " cuts a row: " + std::to_string(shown) + " pixels for rows of " +
                             std::to_string(rowHeight));
        const QHeaderView* heading = Heading(*list);
        if (!heading || heading->isHidden()) continue;
        if (heading->x() != list->viewport()->x() || heading->width() != list->viewport()->width())
            faults.push_back(name + "'s heading is not over its rows");
        for (int column = 0; column < heading->count(); ++column) {
            if (heading->isSectionHidden(column)) continue;
            const int right = heading->sectionViewportPosition(column) + heading->sectionSize(column);
            if (right > list->viewport()->width())
                faults.push_back(name + "'s column " + std::to_string(column) + " runs under its edge");
        }
    }
    return faults;
}

class WindowGeometry : public EditorTest {
protected:
    QWidget& Open(Window which) {
        Outlets::Windows->Show(which);
        QWidget* shown = application->Windows().Find(which);
        EXPECT_NE(shown, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(shown));
        QCoreApplication::processEvents();
        return *shown;
    }
    // At the size it opened at, then at each size it can be made.
    void ExpectWhole(QWidget& window) {
        const QSize opened = window.size();
        const QSize least = window.minimumSize();
        const QSize most = window.maximumSize().boundedTo(QSize(1600, 1200));
        for (const QSize& size : {opened, least, most, QSize(least.width(), most.height()), QSize(most.width(), least.height()), opened}) {
            window.resize(size);
            QCoreApplication::processEvents();
            for (const std::string& fault : Faults(window))
                ADD_FAILURE() << window.windowTitle().toStdString() << " at " << window.width() << "x" << window.height()
                              << ": " << fault;
        }
    }
};

TEST_P(WindowGeometry, EveryWindowHoldsItsChildrenAndShowsWholeRows) {
    window->show();
    for (Window which : {Window::ProgramBanks, Window::BankManager, Window::MidiSetup, Window::Snapshots,
                         Window::PatchView, Window::OfflineBanks, Window::SequencerFunctions,
                         Window::SequencerTemplates}) {
        QWidget& shown = Open(which);
        shown.activateWindow();
        QCoreApplication::processEvents();
        ExpectWhole(shown);
        shown.hide();
    }
    // Genetics with offspring.
    auto& genetics = static_cast<GeneticsWindow&>(Open(Window::Genetics));
    genetics.GenR[0]->click();
    QCoreApplication::processEvents();
    ExpectWhole(genetics);
}

INSTANTIATE_TEST_SUITE_P(BothModels, WindowGeometry, ::testing::Values(InstrumentModel::ModelDesktop, InstrumentModel::ModelKeyboard));
}
