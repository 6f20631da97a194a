#pragma once
// "Sequencer Edit": the sixteen steps of one track as sliders, step buttons
// and value displays, a piano keyboard that sets the current step to a note,
// typed note keys that set it and move on, and arrows that transpose the whole
// track. Every value set here goes out as
// the step's parameter change, limited to the track's top; values shown from
// code (opening on a track) send nothing. Closing discards the window's state.
#include <QWidget>
#include <array>

class PianoKeyboard;
class QComboBox;
class QPushButton;
class QSlider;
class QToolButton;

class SequencerEditWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int Steps = 16;
    static constexpr int Octaves = 5;  // the keyboard's highest shift

    explicit SequencerEditWindow(QWidget* parent = nullptr);
    ~SequencerEditWindow() override;
    // The window once made, else null.
    static SequencerEditWindow* Find();

    // Opens on a track: the first step current, the track's stored values shown.
    void ShowMe(int id, int track);
    // Sets one step: values outside 0-127 change nothing; others are limited to
    // the track's top, shown, and sent unless the window is only showing them.
    void ChangeStepVal(int step, int value);
    // Makes step 0-15 current.
    void ChangeStepNo(int step);
    // Shifts the keyboard by an octave, within 0..5.
    void ChangeTrans(int delta);
    // All sixteen steps up or down by an amount, when the track stays in range.
    void Transpose(int amount);
    // A keyboard key: the current step takes the note, the keyboard's shift applied.
    void GrandP_Key_ON(int key);
    // A typed note key: the current step takes the note moved by the key
    // offset's octaves, then the next step (after the 16th the 1st) is current.
    void ChangeByKey(int key);

    int Track() const { return SeqN_; }
    int CurrentStep() const { return Cur_Pos_; }
    int Shift() const { return transp_; }
    int KeyOffset() const { return KeyOffset_; }
    int StepValue(int step) const { return StepVal_[static_cast<std::size_t>(step)]; }
    // Slider position: 127 - value.
    int Position(int step) const;
    QSlider& Slider(int step) { return *Slid_[static_cast<std::size_t>(step)]; }
    QWidget& StepButton(int step) { return *ButS_[static_cast<std::size_t>(step)]; }
    QWidget& OctaveButton(int index) { return *ButO_[static_cast<std::size_t>(index)]; }
    PianoKeyboard& Piano() { return *GrandP_; }
    QComboBox& OffsetBox() { return *OfsKey_; }
    QPushButton& OkButton() { return *ok_; }
    QToolButton& TransposeButton(int amount);

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Note keys set steps and play nothing; the other keys act as everywhere.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void Clear();

    int transp_ = 0;
    int Cur_Pos_ = 0;
    std::array<int, Steps> StepVal_{};
    int L_ID_ = 0;
    int SeqN_ = 0;
    int KeyOffset_ = 0;
    bool GO_NOT_ = false;

    std::array<QSlider*, Steps> Slid_{};
    std::array<QWidget*, Steps> ButS_{};
    std::array<QWidget*, Steps> ButN_{};
    std::array<QWidget*, 2> ButO_{};
    QWidget* KBar_ = nullptr;
    QWidget* NBar_ = nullptr;
    PianoKeyboard* GrandP_ = nullptr;
    std::array<QToolButton*, 4> trans_{};  // +1, -1, +12, -12
    QComboBox* OfsKey_ = nullptr;
    QPushButton* ok_ = nullptr;
};
