#pragma once
// The "Zuziv Bank Manager" window: one of the instrument's three banks in
// memory (the bank list PrGrid) beside the program library (24 category
// labels with their counts and the library list LbGrid of the category shown),
// the buttons and arrows that move programs between them, and its own menu bar
// built from BankManager::MenuBank(). Every operation is the logic's
// (library/BankManager.h, ManagerDrops.h, ManagerMenu.h): the window hands it
// a snapshot of its lists and check boxes and shows what it is told.
//
// One window at most; the window registry makes it (Window::BankManager).
// Closing it only hides it; it is destroyed when the editor ends.
#include <QMainWindow>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "banks/RenameEdit.h"
#include "commands/ToolWindows.h"
#include "library/BankManager.h"
#include "library/ManagerMenu.h"
#include "library/ProgramLibrary.h"

class QAction;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class ArrowButton;
class CategoryLabel;
class CountLabel;
class PopupArrow;
class ProgramListBox;
class TransparencyButton;

class BankManagerWindow : public QMainWindow,
              public BankManager::BankManagerView,
              public ProgramLibrary::LibraryView,
              public ToolWindows::ManagerList,
              public LibraryNameRow {
    Q_OBJECT
public:
    static constexpr int ContentWidth = 910;
    static constexpr int ContentHeight = 566;
    static constexpr int Categories = ProgramLibrary::UsedCategories;

    BankManagerWindow();
    ~BankManagerWindow() override;

    // The window while it exists, else null; never creates one.
    static BankManagerWindow* Find();
    // What the logic reaches: the window while it exists. A library load
    // (BeginAdding) brings the window up first through the window registry.
    class Link;
    static Link& Outlet();

    // The lists and check boxes as the operations see them now.
    BankManager::ManagerView View() const;

    // Controls, by their names.
    QPushButton* PushB(int index) const { return PushB_.at(static_cast<std::size_t>(index)); }
    QPushButton* PushB1() const { return PushB1_; }
    QPushButton* PushB2() const { return PushB2_; }
    QPushButton* BankButton(int index) const { return BankButton_.at(static_cast<std::size_t>(index)); }
    QCheckBox* AutoA() const { return AutoA_; }
    QCheckBox* AutoL() const { return AutoL_; }
    QRadioButton* RadioButton1(int index) const { return RadioButton1_.at(static_cast<std::size_t>(index)); }
    ProgramListBox* PrGrid() const { return PrGrid_; }
    ProgramListBox* LbGrid() const { return LbGrid_; }
    CategoryLabel* CatN(int index) const { return CatN_.at(static_cast<std::size_t>(index)); }
    CountLabel* CatNu(int index) const { return CatNu_.at(static_cast<std::size_t>(index)); }
    PopupArrow* CatArr() const { return CatArr_; }
    ArrowButton* SSCommand1(int index) const { return SSCommand1_.at(static_cast<std::size_t>(index)); }
    QLineEdit* EditCat() const { return EditCat_; }
    TransparencyButton* ChangeTrans() const { return ChangeTrans_; }
    QWidget* Content() const { return content_; }
    // A menu-bar item by its item name; null for none.
    QAction* MenuItem(const std::string& name) const;

    int Cur_MoveTo() const { return Cur_MoveTo_; }
    bool NoGo() const { return NoGo_; }
    int RenTxTNo() const { return RenTxTNo_; }

    // ManagerWindow
    void ShowBankRows(const std::vector<BankManager::BankRow>& rows) override;
    void SetMenuCaption(const std::string& item, const std::string& caption) override;
    void EditCategoryName(int category) override;
    void ShowTransferStatus(const std::string& text) override;
    void CloseTransferStatus() override;
    void SelectAllLibraryRows() override;
    void Close() override;
    void OpenHelpPage() override;
    // LibraryWindow
    void ShowCategory(int category, const std::vector<ProgramLibrary::LibraryRow>& rows) override;
    void ShowCount(int category, const std::string& text) override;
    void BeginAdding() override;
    void EndAdding() override;
    // ManagerList
    void WriteManagerRow(int row, const std::string& name, const std::string& category) override;
    // LibraryNameRow: the library list's own selected row takes a renamed program's name.
    void ShowSelectedName(const std::string& name) override;

    // Handlers, by the controls' names.
    void PrGrid_Change();
    void LbGrid_Change();
    void PushB_Action(int index);
    void PushB1_Action();
    void PushB2_Action();
    void RadioButton1_Action();
    void BankButton_Action(int index);
    void SSCommand1_Action(int index);
    void CatN_MouseDown(int index);
    void CatNu_MouseDown(int index);
    void CatN_DblClick(int category);
    void Event_Activate();
    // A press on the window's background at content coordinates: beside a
    // count label in the small arrow's column it moves the arrow there.
    void Event_MouseDown(int x, int y);
    // Enables what opens a window that is built, and the bank transfer buttons.
    void UpdateCommands();

    // Runs a drop once the drop event has returned: a drop may ask a question,
    // and a modal window inside a drop event is unsafe on some desktops.
    enum class DropTarget { BankList, LibraryList, Category };
    void Drop(DropTarget target, const std::string& tag, int category = 0);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void BuildMenuBar();
    void EndCategoryEdit();
    void ShowMainWindow();
    void RunDrop(DropTarget target, const std::string& tag, int category);

    QWidget* content_ = nullptr;
    std::array<QPushButton*, 8> PushB_{};
    QPushButton* PushB1_ = nullptr;
    QPushButton* PushB2_ = nullptr;
    std::array<QPushButton*, 3> BankButton_{};
    QCheckBox* AutoA_ = nullptr;
    QCheckBox* AutoL_ = nullptr;
    std::array<QRadioButton*, 2> RadioButton1_{};
    ProgramListBox* PrGrid_ = nullptr;
    ProgramListBox* LbGrid_ = nullptr;
    std::array<CategoryLabel*, Categories> CatN_{};
    std::array<CountLabel*, Categories> CatNu_{};
    PopupArrow* CatArr_ = nullptr;
    std::array<ArrowButton*, 3> SSCommand1_{};
    QLineEdit* EditCat_ = nullptr;
    TransparencyButton* ChangeTrans_ = nullptr;

    struct MenuCommand {
        QAction* action;
        BankManager::Command command;
    };
    std::map<std::string, QAction*> menuItems_;
    std::vector<MenuCommand> menuCommands_;

    int Cur_MoveTo_ = 0;
    bool NoGo_ = false;
    int RenTxTNo_ = 0;
};

// The window's link for the logic's outlets: forwards to the window while it
// exists and does nothing otherwise, except that a library load or a category
// shown brings the window up first.
class BankManagerWindow::Link : public BankManager::BankManagerView,
                    public ProgramLibrary::LibraryView,
                    public ToolWindows::ManagerList,
                    public LibraryNameRow {
public:
    void ShowBankRows(const std::vector<BankManager::BankRow>& rows) override;
    void SetMenuCaption(const std::string& item, const std::string& caption) override;
    void EditCategoryName(int category) override;
    void ShowTransferStatus(const std::string& text) override;
    void CloseTransferStatus() override;
    void SelectAllLibraryRows() override;
    void Close() override;
    void OpenHelpPage() override;
    void ShowCategory(int category, const std::vector<ProgramLibrary::LibraryRow>& rows) override;
    void ShowCount(int category, const std::string& text) override;
    void BeginAdding() override;
    void EndAdding() override;
    void WriteManagerRow(int row, const std::string& name, const std::string& category) override;
    void ShowSelectedName(const std::string& name) override;
};

namespace BankManager {
// The shortcut notation of the menu data as a key sequence in Qt's portable
// text: "Cmd" is the platform's command key (Ctrl in Qt's terms, the command
// key on a Mac), "Option" the Alt key. Empty for none.
std::string PortableShortcut(const std::string& shortcut);
}
