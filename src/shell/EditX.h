#pragma once
// The main editor window "Zuziv SoundEditor": the toolbar strip with its painted
// buttons and status line, the sound editor panel below it, and a place for the
// sequencer panel. Its sound panel is the open sound panel of the routing and
// the program display while the window lives; it asks the instrument for its
// edit buffer 100 ms after every activation, and switches and scales its two
// pages.
#include <QMainWindow>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>

#include "editor/RoutingListener.h"

class EditACon;
class FlashEA;
class QelBut;
class QelLabel;
class QResizeEvent;

class EditX : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int ContentWidth = 1150;
    static constexpr int ContentHeight = 684;
    static constexpr int RequestDelayMs = 100;

    // Builds the panels for the model in force and shows the edit buffer.
    EditX();
    ~EditX() override;

    // Asked before the window closes; false keeps it open.
    void SetExitQuestion(std::function<bool()> ask) { askExit_ = std::move(ask); }

    EditACon& EA() { return *EA_; }
    QWidget& SQ() { return *SQ_; }
    QelLabel& StatLab() { return *StatLab_; }
    QelBut& TBar(int index) { return *TBar_[static_cast<std::size_t>(index)]; }
    // The section pop-up, or null until a section was first opened.
    FlashEA* Popup() const { return popup_.get(); }
    QTimer& Timer1() { return Timer1_; }

    // Page in force: 0 program, 1 sequencer.
    int Panel_Mode = 0;
    float ScaleWN = 1.0f;

    void SwitchPanels();
    // 98 the sequencer page, 97 the program page; other codes do nothing.
    void SwitchPrgSeq(int code);
    // Scale factor from the window width, and the page in force laid out again.
    void ScaleALL(int windowWidth);
    // The page switch and the link switches; a code that brings up a tool window
    // goes to the window registry.
    void SendCommandMessage(int index, int code, int x, int value);
    // Enables the toolbar buttons whose command can run now, disables the rest.
    void UpdateCommands();

    void Event_Activate();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Constuct();
    void Initialize();
    void FlashMe(int section, EditACon& clicked);
    void SetLink(int code, int state);

    RoutingListener listener_;
    QWidget* content_;
    QWidget* SQ_;
    std::array<QelBut*, 11> TBar_{};
    EditACon* EA_;
    QelLabel* StatLab_;
    QTimer Timer1_;
    std::unique_ptr<FlashEA> popup_;
    std::function<bool()> askExit_;
};
