#pragma once
// "Phantom Program Banks": the offline banks (OfflineBanks) in a window. The
// bank list on top selects the bank shown; the program grid below shows its
// 128 slots, where a click chooses the current slot, the Category column picks
// a category, the Send column auditions the program, a double click renames it
// in place and a right click opens the program commands. One window for the
// run: closing only hides it.
#include <QMainWindow>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "commands/ToolWindows.h"
#include "editor/MenuModel.h"
#include "phantom/OfflineBanks.h"

class QLabel;
class QPainter;
class QPushButton;

// A list that passes typed keys to the computer-keyboard piano, never searches
// its rows by typed text and reports mouse presses to the window first.
class OfflineBankList : public QTreeWidget {
    Q_OBJECT
public:
    // (row or -1, column, contextual); true when the press is handled.
    using PressHandler = std::function<bool(int, int, bool)>;
    explicit OfflineBankList(QWidget* parent) : QTreeWidget(parent) {}
    void SetPressHandler(PressHandler handler) { press_ = std::move(handler); }
    void keyboardSearch(const QString&) override {}
    // A cell is being edited in place.
    bool Editing() const { return state() == EditingState; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    PressHandler press_;
};

class OfflineBanksWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int GridTop = 124;
    static constexpr int ListLeft = 8;
    static constexpr int StatusMs = 1000;
    // Contextual menu tags.
    static constexpr int TagCopy = 1, TagPaste = 2, TagRename = 3, TagInit = 4;

    OfflineBanksWindow();
    ~OfflineBanksWindow() override;

    // The window once made, else null; it never makes one.
    static OfflineBanksWindow* Existing();
    // What the offline bank store reaches: the made window, or nothing.
    static OfflineBanks::OfflineBanksView& Link();
    static ToolWindows::OfflineList& ListLink();
    // Draws the Send column's picture with its top left corner at the point.
    static void SendPh_up(QPainter& painter, QPoint at);

    QPushButton* AddBT;
    QPushButton* PushButton1;  // "Edit"
    QLabel* Stat;
    OfflineBankList* pathList;
    OfflineBankList* LPrGrid;
    QTimer TimerStat;
    int lastRow = 0;

    // The menu bar's item of that name, or null.
    QAction* MenuItem(const std::string& name) const;

    // The store's view of the window.
    void WriteBankRow(int row, const std::string& file, const std::string& path);
    void SelectBankRow(int row);
    void WriteOfflineRow(int row, const std::string& name, const std::string& category);
    void BeginFill();
    void EndFill();

    void pathList_Change();
    void AddBT_Action();
    void PushButton1_Action();
    // A press in the grid; true when the grid's own handling is skipped.
    bool LPrGrid_CellClick(int row, int column, bool contextual);
    void LPrGrid_DoubleClick();
    void LPrGrid_CellTextChange(int row, const std::string& text);
    void LPrGrid_LostFocus();
    // The contextual menu of the current slot, as data.
    MenuModel LPrGrid_ConstructContextualMenu() const;
    void LPrGrid_ContextualMenuAction(int tag);

    void mnuCopy();
    void mnuPaste();
    void mnuRename();
    void mnuInit();
    // Rows selected in the grid, in slot order.
    std::vector<int> SelectedSlots() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void AddMenuHandlers();
    void Event_Open();
    void Event_Resized();
    void UpdateCommands();

    QWidget* content_;
    std::vector<std::pair<QAction*, std::string>> menuItems_;
    int filling_ = 0;
};
