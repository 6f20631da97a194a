#pragma once
// "Program Genetics": two parents chosen from the banks in memory, 128
// offspring bred from them (Genetics), a parameter grid and 19 group boxes
// that keep parameters at parent 1's values, the offspring and the top
// offspring lists, and the audition of whatever is chosen in a list on the
// instrument's edit buffer. Made once by the window registry; closing only
// hides it, so everything it holds lasts for the run.
#include <QMainWindow>
#include <array>

#include "core/Zuziv_program.h"
#include "generators/Genetics.h"

class ProgramList;
class QAction;
class QCheckBox;
class QLabel;
class QMimeData;
class QPushButton;

class GeneticsWindow : public QMainWindow {
    Q_OBJECT
public:
    GeneticsWindow();
    ~GeneticsWindow() override;
    // The window once it was made, else null; never makes one.
    static GeneticsWindow* Find();

    inline static constexpr int ContentWidth = 835;
    inline static constexpr int ContentHeight = 512;

    // Breeding: the parameters kept at parent 1's values, the parents (bank
    // 0-2 and slot of each), the offspring and top offspring entries chosen last.
    Genetics::Exclusions ExcFPar{};
    int GemBankM = 0;
    int GemProgM = 0;
    int GemBankD = 0;
    int GemProgD = 0;
    int kdrow = 0;
    int torow = 0;

    std::array<QPushButton*, 4> GenR{};
    QPushButton* ResetC = nullptr;
    QLabel* Label1 = nullptr;
    std::array<QCheckBox*, Genetics::GroupCount> EXCL{};
    ProgramList* PPGrid = nullptr;
    QCheckBox* AutoA = nullptr;
    QPushButton* PushButton1 = nullptr;  // "Edit"
    QPushButton* PushButton2 = nullptr;  // "Write"
    QPushButton* MBSelect = nullptr;
    QPushButton* DBSelect = nullptr;
    std::array<ProgramList*, 2> PrList{};
    ProgramList* TopList = nullptr;
    ProgramList* Kids = nullptr;
    QPushButton* BevelButton3 = nullptr;  // "<"
    // Menu items by name: FileRezavidBankManagerLibrarian, FilePhantomProgramBanks,
    // FileQuit, EditClearToKids.
    QAction* MenuItem(const QString& name) const;

    // A breeding run in the mode of button 0-3.
    void GenR_Action(int mode);
    // Group box 0-18: its members' flags and check marks follow the box.
    void EXCL_Action(int group);
    void ResetC_Action();
    void PPGrid_CellAction(int row, int column);
    void PPGrid_CellClick(int row, int column);

    // Bank 0-2 into parent list 0 or 1 (parent 1's or parent 2's bank).
    void BnkM_Click(int bank);
    void BnkD_Click(int bank);
    void MBSelect_Action(int item);
    void DBSelect_Action(int item);
    // A click on a row of parent list 0 or 1.
    void PrList_CellClick(int list, int row);

    void Kids_Change();
    void Kids_HeaderPressed(int column);
    void TopList_Change();
    void TopList_HeaderPressed(int column);
    // The source tag of a drag of that row, or empty to refuse it.
    QString Kids_DragRow(int row);
    QString TopList_DragRow(int row);
    void TopList_DropObject(const QMimeData& data);
    // Appends a copy of a whole program to the top offspring and its row.
    bool AddToTopOf(const Zuziv_program& program);
    void BevelButton3_Action();

    void PushButton1_Action();
    void PushButton2_Action();
    void EditClearToKids_Action();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void Event_Open();
    void AddMenuHandlers();
    void SetParGrid();
    void ShowBank(int list, int bank);
    void PickBank(int list, int item);
    void ShowExcluded(int row);
    void AppendTopRow(int entry);
    void SortBy(ProgramList& list, int column);
    void UpdateCommands();

    // True while a list re-sorts: its selection events are not the user's.
    bool sorting_ = false;
    // True while the grid's check marks are set from the flags.
    bool marking_ = false;
};
