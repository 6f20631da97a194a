#pragma once
// "Sequencer Functions": chords and step functions over a range of steps of
// one track, their undo and the "Move <>" rotation. The range shows as
// selected steps on the main window's sequencer panel while the window is
// active. Its state lives in StepFunctions; closing drops the undo entries, the
// copy buffer and the rotation.
#include <QWidget>
#include <array>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;
class QSlider;
class QToolButton;
class SequencerPanel;

class SequencerFunctionsWindow : public QWidget {
    Q_OBJECT
public:
    // The main window's sequencer panel, or null while there is none.
    using PanelFinder = std::function<SequencerPanel*()>;
    explicit SequencerFunctionsWindow(PanelFinder panel, QWidget* parent = nullptr);
    ~SequencerFunctionsWindow() override;
    // The window once made, else null.
    static SequencerFunctionsWindow* Find();

    // A track button: the window works on the track; the panel selects its range.
    void SeqNu_Click(int track);
    void ApplyChord(int chord);
    void ApplyFunction(int code);
    void Undo();

    QSlider& RangeSlider(int index) { return *qSv_[static_cast<std::size_t>(index)]; }
    QSlider& MoveSlider() { return *qSM_; }
    QLabel& RangeLabel(int index) { return *Qsp_[static_cast<std::size_t>(index)]; }
    QListWidget& Chords() { return *List1_; }
    QListWidget& Functions() { return *List2_; }
    QPushButton& UndoButton() { return *ButU_; }
    QPushButton& DoneButton() { return *ButD_; }
    QPushButton& TrackButton(int track) { return *SeqNu_[static_cast<std::size_t>(track)]; }
    QToolButton& AdjustButton(bool up) { return up ? *adjustUp_ : *adjustDown_; }

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void RangeChanged(int index, int value);
    void ShowRange();
    void FitContent();
    void ClearSelection();

    PanelFinder panel_;
    bool placed_ = false;
    std::array<QPushButton*, 4> SeqNu_{};
    std::array<QSlider*, 2> qSv_{};
    std::array<QLabel*, 2> Qsp_{};
    QSlider* qSM_ = nullptr;
    QListWidget* List1_ = nullptr;
    QListWidget* List2_ = nullptr;
    QToolButton* adjustUp_ = nullptr;
    QToolButton* adjustDown_ = nullptr;
    QPushButton* ButU_ = nullptr;
    QPushButton* ButD_ = nullptr;
};
