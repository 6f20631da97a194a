#pragma once
// "Sequencer Templates": the template list (SequenceTemplates::Templates) as rows, filled
// from a bank, the edit buffer or a template file, saved to a file, and a
// click on a row's "->" puts its 64 steps into the edit buffer's sequence.
// Closing only hides it; the list stays.
#include <QWidget>

class QPushButton;
class QTableWidget;

class SequencerTemplatesWindow : public QWidget {
    Q_OBJECT
public:
    explicit SequencerTemplatesWindow(QWidget* parent = nullptr);
    ~SequencerTemplatesWindow() override;
    // The window once made, else null.
    static SequencerTemplatesWindow* Find();

    enum Source { BankA = 0, BankB = 1, BankC = 2, File = 3, Clear = 4 };
    // Replaces the list from a source, or clears it; other values do nothing.
    void Load_From(int source);
    // "Add": the edit buffer's template at the end.
    void AddEditBuffer();
    // "Save": the list to a template file.
    void Save();
    // A click in the "Send" column sends the row's template; other columns only select.
    void LBGrid_CellClick(int row, int column);
    // The rows again from the list, after the list changed elsewhere.
    void Refresh();

    QTableWidget& Grid() { return *LBGrid_; }
    QPushButton& AddButton() { return *add_; }
    QPushButton& LoadButton() { return *load_; }
    QPushButton& SaveButton() { return *save_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ShowLoadMenu();

    QPushButton* add_ = nullptr;
    QPushButton* load_ = nullptr;
    QPushButton* save_ = nullptr;
    QTableWidget* LBGrid_ = nullptr;
};
