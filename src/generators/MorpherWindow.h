#pragma once
// "Morpher": the edit buffer taken as the base ("Get"), a target chosen from
// the banks in memory, and a slider whose every new position sends that step
// of the morph (Morphing) to the instrument's edit buffer. Five boxes keep
// groups of bytes at the base's values. Made once by the window registry; its
// close box and "Close" only hide it. The window sets its own height: only the
// morph controls (collapsed) or the options below them too (expanded).
#include <QWidget>
#include <array>

#include "generators/Morphing.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

class MorpherWindow : public QWidget {
    Q_OBJECT
public:
    MorpherWindow();
    ~MorpherWindow() override;
    // The window once it was made, else null; never makes one.
    static MorpherWindow* Find();

    inline static constexpr int WindowWidth = 527;
    // "Close", "More", "Hide", "Get", "Add to Lib".
    enum Command { Close = 0, More = 1, Hide = 2, Get = 3, AddToLib = 4 };
    // The window's transparency number (shared with the bank manager).
    inline static constexpr int TransparencyNumber = 7;

    // Target bank 0-2 and program 0-127, the bytes kept from the base, and
    // the slider value whose step was sent last.
    int ZuzBn = 0;
    int ZuzPr = 0;
    Morphing::KeepFlags ExcFPar{};
    int SlidTag = 0;

    QLabel* MorphLabel = nullptr;
    std::array<QPushButton*, 5> Command2{};
    QSlider* qSv = nullptr;
    QLabel* PerLab = nullptr;
    QCheckBox* CB1 = nullptr;  // "Live Scroll"
    std::array<QLabel*, 2> Label1{};
    std::array<QPushButton*, 3> BankX{};
    QComboBox* PrGrid = nullptr;
    QWidget* ChangeTrans = nullptr;
    // By option flag index (0, 1, 3, 4, 6 the preserve boxes, 7 "Use Controller"); null elsewhere.
    std::array<QCheckBox*, 8> Q_A{};
    QComboBox* CntNo = nullptr;
    QComboBox* ChNo = nullptr;

    // The heights: the bottom edge of "Close" or of "Hide", plus 10.
    int CollapsedHeight() const;
    int ExpandedHeight() const;

    void Command2_Click(int index);
    void BankX_Click(int bank);
    void PrGrid_Change();
    void qSv_Change();
    void Q_A_Click(int index);
    void CntNo_Click();
    void ChNo_Click();
    void ChangeTrans_MouseDown();
    void FillKeepFlags();
    void MorphToTarget();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void Event_Open();
    void Event_Activate();
    void Collapse();
    void Expand();
    void ShowLabel();
    void ShowStep(int value);
};
