#pragma once
// The main editor window "Zuziv SoundEditor": the toolbar strip with its painted
// buttons and status line, the sound editor panel below it, and a place for the
// sequencer panel. It shows the edit buffer, follows the parameter routing,
// asks the instrument for its edit buffer 100 ms after every activation, and
// switches and scales its two pages.
#include <QMainWindow>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>

#include "editor/RoutingListener.h"

class EditACon;
class EditorOutlets;
class FlashEA;
class QelBut;
class QelLabel;
class QResizeEvent;
class Zuziv_program;

namespace ModuleNew {
class NrpnSink;
}

class EditX : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int ContentWidth = 1150;
    static constexpr int ContentHeight = 684;
    static constexpr int RequestDelayMs = 100;

    // Builds the panels for the model in force and shows the edit buffer. While
    // the window lives, the routing shows its changes here and the edit buffer
    // is displayed here; wire receives the NRPNs (null: nothing is sent).
    explicit EditX(ModuleNew::NrpnSink* wire = nullptr);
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
    // The commands this window answers itself: the page switch and the link switches.
    void SendCommandMessage(int index, int code, int x, int value);

    void Event_Activate();
    // Shows the edit buffer on the panels, and on the section pop-up while it is open.
    void DisplayProgram(const Zuziv_program& program);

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
    std::unique_ptr<EditorOutlets> outlets_;
    std::function<bool()> askExit_;
};
