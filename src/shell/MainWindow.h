#pragma once
// The main editor window "Zuziv SoundEditor": the menu bar, the toolbar strip
// with its painted buttons and status line, the sound editor panel below it,
// and a place for the sequencer panel. Its sound panel is the open sound panel
// of the routing and the program display while the window lives; it asks the
// instrument for its edit buffer 100 ms after every activation, and switches
// and scales its two pages. Closing it asks "Are you sure you want to exit?";
// yes ends the run. Buttons and menu items whose command cannot run yet are
// disabled.
#include <QMainWindow>
#include <QTimer>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "controls/PanelMeasures.h"
#include "editor/RoutingListener.h"
#include "shell/MainMenuBar.h"

class SoundEditorPanel;
class SectionPopup;
class SequencerPopup;
class SequencerPanel;
class QAction;
class PushButton;
class StatusLabel;
class QResizeEvent;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int ContentWidth = 1150;
    static constexpr int ContentHeight = 684;
    static constexpr int RequestDelayMs = 100;

    // The one main window, made hidden on first use: its panels are built for
    // the model in force and show the edit buffer.
    static MainWindow& Get();
    // The main window once it was made, else null.
    static MainWindow* Find();
    // Destroys the main window (the end of the run, tests).
    static void Destroy();
    // What the first layout of the window's sound panel measures, for
    // measuring it before the window is made.
    static PanelMeasures::Job PanelMeasuresAtOpening();

    ~MainWindow() override;

    // Readies the first painting on the next turn of the loop, once: the
    // native window and its buffer, and the pictures of the page shown. Done
    // when the window is first shown, or earlier while it is hidden.
    void PrepareFirstPaint();

    SoundEditorPanel& EA() { return *EA_; }
    // The sequencer page, built on first use showing the edit buffer.
    SequencerPanel& SQ();
    StatusLabel& StatLab() { return *StatLab_; }
    PushButton& TBar(int index) { return *TBar_[static_cast<std::size_t>(index)]; }
    // The section pop-up, or null until a section was first opened.
    SectionPopup* Popup() const;
    // The sequencer pop-up, or null until a track's row was first opened.
    SequencerPopup* ShownSequencerPopup() const;
    QTimer& Timer1() { return Timer1_; }
    // The menu bar's item of that name (and index, for the Display items), or null.
    QAction* MenuItem(const std::string& name, int index = 0) const;

    // Page in force: 0 program, 1 sequencer.
    int Panel_Mode = 0;
    float ScaleWN = 1.0f;

    void SwitchPanels();
    // 98 the sequencer page, 97 the program page; other codes do nothing.
    void SwitchPrgSeq(int code);
    // The page of code 98 or 97, whatever page is in force.
    void ShowPage(int code);
    // Scale factor from the window width, and the page in force laid out again.
    void ScaleALL(int windowWidth);
    // The link switch of code 600 or 601 on the main panel shows the state.
    void ShowLink(int code, int state);
    // The content size (below the menu bar); the panels follow.
    void setSize(int width, int height);
    // The "Draw Mode" button's lower left corner on the screen.
    QPoint DrawModeCorner() const;
    // Enables the buttons and menu items whose command can run now, disables the rest.
    void UpdateCommands();

    void Event_Activate();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The first painting prepared on the next turn of the loop, while the
    // window system brings the window up.
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    MainWindow();
    void Constuct();
    // The toolbar buttons and the status line placed and sized for the factor.
    void ScaleStrip(float s);
    void Initialize();
    void AddMenuHandlers();
    void FlashMe(int section, SoundEditorPanel& clicked);
    void FlashSequencer(int trackNumber);
    void BuildSequencer();

    RoutingListener listener_;
    QWidget* content_;
    SequencerPanel* SQ_ = nullptr;  // null until the sequencer page is first needed
    std::array<PushButton*, 11> TBar_{};
    SoundEditorPanel* EA_;
    StatusLabel* StatLab_;
    QTimer Timer1_;
    struct BoundItem {
        QAction* action;
        const MainMenuBar::Item* item;
    };
    std::vector<BoundItem> menuItems_;
    bool firstPaintPrepared_ = false;
    void prepareFirstPaintNow();
};
