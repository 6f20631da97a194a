#pragma once
// The "Program Banks" window: the instrument's three banks as three lists of
// 128 rows (number, name, category), side by side. A click on a row selects
// that program on the instrument; a click on its category chooses a new one
// and writes the slot; a right click opens the row's menu. OK sends the
// current program to the instrument's edit buffer and hides the window. The
// menu bar is ProgramBanksMenuBar's. The close box closes the window: the rest of the
// editor stops writing into it, and the next showing fills it afresh.
#include <QMainWindow>
#include <array>
#include <map>
#include <string>

#include "banks/ProgramBanksMenuBar.h"
#include "commands/ToolWindows.h"

class BankGrid;
class QPushButton;

class ProgramBanksWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int Width = 875;
    static constexpr int Height = 485;  // below the menu bar
    // Its number in the transparency table (SharedState::WindowTransparency).
    static constexpr int TransparencyNumber = 5;

    ProgramBanksWindow();
    ~ProgramBanksWindow() override;

    // The window while it exists, else null; never creates one.
    static ProgramBanksWindow* Find();
    // What ProgramCommands reaches: the existing window's lists, or nothing.
    static ToolWindows::BankLists& Link();

    BankGrid& PrgGrd(int bank) const { return *PrgGrd_.at(static_cast<std::size_t>(bank)); }
    QPushButton& PushOK() const { return *PushOK_; }
    QWidget& ChangeTrans() const { return *ChangeTrans_; }
    // The menu bar's item (or submenu head) of that name, or null.
    QAction* MenuItem(const std::string& name) const;

    // Fills the lists from the banks; the rest of the editor writes into them from now on.
    void Event_Open();
    void Event_Close();
    bool PrgGrd_CellClick(int bank, int row, int column, bool contextual);
    void PushOK_Action();
    // Enables the menu items whose command can run now and sets the model's check mark.
    void UpdateCommands();

    void SelectBankRow(int bank, int row);
    void WriteBankRow(int bank, int row, const std::string& name, const std::string& category);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void AddMenuHandlers();
    void AddItems(QMenu& menu, const std::vector<ProgramBanksMenuBar::Item>& items);
    void LayOut();

    std::array<BankGrid*, 3> PrgGrd_{};
    QPushButton* PushOK_ = nullptr;
    QWidget* ChangeTrans_ = nullptr;
    std::map<std::string, std::pair<QAction*, const ProgramBanksMenuBar::Item*>> menuItems_;
    bool placed_ = false;
};
