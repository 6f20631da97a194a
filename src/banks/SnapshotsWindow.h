#pragma once
// "Snapshots": the snapshot store as a list (No., Program, Category, Send). A
// click in the Send column auditions the snapshot on the instrument and names
// it on the status line for a second; a click on any cell of a snapshot
// silences the instrument; the Category cell chooses a category; a double
// click renames in place; the right button opens Copy, Paste and Rename. File
// saves, loads and clears the list, Edit sends the selected snapshot and
// brings up the editor, Send (Return) auditions it. Closing only hides the
// window; the list follows the store from its creation on.
#include <QTimer>
#include <QWidget>

#include "banks/Snapshots.h"
#include "banks/SnapshotsCommands.h"

class BankGrid;
class QLabel;
class QPushButton;

class SnapshotsWindow : public QWidget, public Snapshots::SnapshotsView {
    Q_OBJECT
public:
    SnapshotsWindow();
    ~SnapshotsWindow() override;

    // The window while it exists, else null; never creates one.
    static SnapshotsWindow* Find();
    // What the store reaches, also before the window exists (the beep).
    static Snapshots::SnapshotsView& Link();

    BankGrid& SnGrid() const { return *SnGrid_; }
    QLabel& Stat() const { return *Stat_; }
    QPushButton& PushFile() const { return *PushFile_; }
    QPushButton& PushEdit() const { return *PushEdit_; }
    QPushButton& PushSend() const { return *PushSend_; }
    QTimer& TimerStat() { return TimerStat_; }

    // SnapshotsView
    void AddRow(const Snapshots::SnapRow& row) override;
    void WriteRow(int index, const Snapshots::SnapRow& row) override;
    void ClearRows() override;
    void ShowStatus(const std::string& text) override;
    void StartStatusTimer(int milliseconds) override;

    void PushEdit_Action();
    void ResizeMe();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    bool SnGrid_CellClick(int row, int column, bool contextual);
    void SnGrid_DoubleClick();
    // The name cell of row lastrow back to an ordinary cell.
    void EndEditing();
    void WriteCells(int row, const Snapshots::SnapRow& cells);

    SnapshotsCommands commands_;
    BankGrid* SnGrid_ = nullptr;
    QLabel* Stat_ = nullptr;
    QPushButton* PushFile_ = nullptr;
    QPushButton* PushEdit_ = nullptr;
    QPushButton* PushSend_ = nullptr;
    QTimer TimerStat_;
};
