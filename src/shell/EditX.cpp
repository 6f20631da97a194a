#include "shell/EditX.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>

#include "commands/ModPop.h"
#include "controls/QelBut.h"
#include "controls/QelLabel.h"
#include "controls/QelLed.h"
#include "core/Declaration_Module.h"
#include "editor/EditACon.h"
#include "editor/FlashEA.h"
#include "editor/ProgramDisplay.h"
#include "files/Pref_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/VEV_MIDI_Module.h"
#include "params/ModuleNew.h"
#include "shell/PageLayout.h"

namespace {
struct ToolButton {
    const char* caption;
    int code;
    const char* tip;
    int left, top, width, height, captionSize;
    unsigned background, captionColour;
    bool shown;
};
constexpr std::array<ToolButton, 11> ToolButtons = {{
    {"Receive", 71, "Receive Current Program", 9, 4, 50, 13, 9, 0x352E43, 0xFFFFFF, true},
    {"Send", 70, "Send Current Program", 62, 4, 50, 13, 9, 0x352E43, 0xFFFFFF, true},
    {"Snap", 800, "Add current Program to Snap clipboard", 118, 3, 50, 15, 10, 0x293047, 0xFFFFFF, true},
    {"Write", 104, "Write current Program to the Zuziv", 170, 3, 50, 15, 10, 0x293047, 0xFFFFFF, true},
    {"Program Banks", 99, "Show Program Banks and select Programs for editing", 226, 3, 80, 15, 10, 0x293047,
     0x00FFFF, true},
    {"Sequencer", 98, "Use HOME key to toggle", 308, 3, 80, 15, 10, 0x293047, 0x00FFFF, true},
    {"Globals", 106, "Global settings", 394, 3, 50, 15, 10, 0x293047, 0xFFFFFF, true},
    {"Morpher", 505, "Morph the current program to another program", 446, 3, 50, 15, 10, 0x293047, 0xFFFFFF,
     true},
    {"Genetics", 503, "Program generator utility", 498, 3, 50, 15, 10, 0x293047, 0xFFFFFF, true},
    {"Seq Tmpl", 700, "Sequencer Templates", 556, 3, 64, 15, 10, 0x293047, 0xFFFFFF, false},
    {"Draw Mode", 74, "Change the mouse behaviour while adjusting seq steps", 623, 3, 64, 15, 10, 0x293047,
     0xFFFFFF, false},
}};
constexpr int SequencerButton = 5;
constexpr int TemplatesButton = 9;
constexpr int DrawModeButton = 10;
constexpr int ShowProgramPage = 97;
constexpr int ShowSequencerPage = 98;
constexpr int LinkOscillators = 600;
constexpr int LinkEnvelopes = 601;
constexpr unsigned WindowColour = 0xD27B08;

void Place(QWidget& widget, const PageLayout::Bounds& b) { widget.setGeometry(b.left, b.top, b.width, b.height); }
}

EditX::EditX() {
    setWindowTitle("Zuziv SoundEditor");
    setMinimumSize(PageLayout::MinimumWidth, PageLayout::MinimumHeight);
    setMaximumSize(PageLayout::MaximumWidth, PageLayout::MaximumHeight);
    content_ = new QWidget(this);
    QPalette ground = content_->palette();
    ground.setColor(QPalette::Window, QColor::fromRgb(WindowColour));
    content_->setPalette(ground);
    content_->setAutoFillBackground(true);
    setCentralWidget(content_);

    listener_.SetCommandHandler(
        [this](int index, int code, int x, int value) { SendCommandMessage(index, code, x, value); });
    Timer1_.setSingleShot(true);
    Timer1_.setInterval(RequestDelayMs);
    connect(&Timer1_, &QTimer::timeout, this,
            [] { VEV_MIDI_Module::Dump_Reqest(VEV_MIDI_Module::RequestEditBuffer, 0, 0); });

    // Created in this order, so that the sound editor panel lies over the sequencer panel.
    SQ_ = new QWidget(content_);
    SQ_->setAutoFillBackground(true);
    QPalette dark = SQ_->palette();
    dark.setColor(QPalette::Window, QColor::fromRgb(0x1E2124));
    SQ_->setPalette(dark);
    SQ_->hide();
    for (std::size_t i = 0; i < TBar_.size(); ++i) {
        TBar_[i] = new QelBut(content_);
        TBar_[i]->Index = static_cast<int>(i);
        TBar_[i]->SetListener(&listener_);
    }
    EA_ = new EditACon(listener_.Services(Pref_Module::ControlInput), content_);
    EA_->SetFlashHandler([this](int section, EditACon& clicked) { FlashMe(section, clicked); });
    StatLab_ = new QelLabel(content_);
    StatLab_->setBounds(731, 3, 180, 14);
    StatLab_->InitializeMe("Trn", "Arial", 10, 0xFFFFFF, false, 0, 0x000000);

    ModuleNew::Panels::Open(ModuleNew::Panel::Sound, *EA_);

    ScaleWN = 1.0f;
    Constuct();
    resize(ContentWidth, ContentHeight);
    ProgramDisplay::Display(Declaration_Module::EVL_EDIT);
}

EditX::~EditX() {
    // The pop-up goes first: it leaves the registry of open panels itself.
    popup_.reset();
    ModuleNew::Panels::Close(ModuleNew::Panel::Sound, *EA_);
}

void EditX::Constuct() {
    EA_->setBounds(0, PageLayout::ToolbarHeight, EditACon::ReferenceWidth, EditACon::ReferenceHeight);
    SQ_->setGeometry(-4000, PageLayout::ToolbarHeight, 50, 50);
    Initialize();
    for (std::size_t i = 0; i < TBar_.size(); ++i) {
        const ToolButton& b = ToolButtons[i];
        QelBut& button = *TBar_[i];
        button.SetMe(b.caption, b.code, b.background, 0x202020, b.captionColour, 0x2D8CBA, 0x000000, 0);
        button.SetJustific(1, b.captionSize, 0, 1);
        button.setBounds(b.left, b.top, b.width, b.height);
        button.setToolTip(QString::fromLatin1(b.tip));
        button.setVisible(b.shown);
    }
    UpdateCommands();
}

void EditX::UpdateCommands() {
    for (QelBut* button : TBar_) {
        const int code = button->CommandFlag;
        const auto window = ModPop::WindowOfCode(code);
        const bool pages = code == ShowProgramPage || code == ShowSequencerPage;
        button->setEnabled(pages || (window && Outlets::Windows->CanShow(*window)));
    }
}

void EditX::Initialize() {
    // No half of a received NRPN parameter number yet.
    MIDI_Module::PAR_MSB = 255;
    MIDI_Module::PAR_LSB = 255;
}

void EditX::FlashMe(int section, EditACon& clicked) {
    if (!popup_) {
        popup_ = std::make_unique<FlashEA>(listener_.Services(Pref_Module::ControlInput));
        popup_->EA().SetFlashHandler([this](int s, EditACon& from) { FlashMe(s, from); });
    }
    EditACon& shown = popup_->EA();
    ProgramDisplay::Display_FlashEA(Declaration_Module::EVL_EDIT, shown);
    // The pop-up's link switches start as the clicked panel's.
    shown.ParSyncO->xValue = clicked.ParSyncO->xValue;
    shown.ParSyncE->xValue = clicked.ParSyncE->xValue;
    shown.ParSyncO->update();
    shown.ParSyncE->update();
    popup_->ShowMe(section);
}

void EditX::SendCommandMessage(int, int code, int, int value) {
    switch (code) {
    case ShowProgramPage:
    case ShowSequencerPage:
        Panel_Mode = code == ShowSequencerPage ? 0 : 1;
        SwitchPanels();
        break;
    case LinkOscillators:
    case LinkEnvelopes: SetLink(code, value); break;
    default:
        if (const auto window = ModPop::WindowOfCode(code)) Outlets::Windows->Show(*window);
        break;
    }
}

void EditX::SetLink(int code, int state) {
    QelLed& led = code == LinkOscillators ? *EA_->ParSyncO : *EA_->ParSyncE;
    (code == LinkOscillators ? ModuleNew::SYNCosc : ModuleNew::SYNCenv) = state != 0;
    led.xValue = state;
    led.update();
}

void EditX::SwitchPanels() {
    if (Panel_Mode == 1) {
        Panel_Mode = 0;
        SwitchPrgSeq(ShowProgramPage);
    } else {
        Panel_Mode = 1;
        SwitchPrgSeq(ShowSequencerPage);
    }
}

void EditX::SwitchPrgSeq(int code) {
    if (code != ShowProgramPage && code != ShowSequencerPage) return;
    const bool sequencer = code == ShowSequencerPage;
    TBar_[TemplatesButton]->setVisible(sequencer);
    TBar_[DrawModeButton]->setVisible(sequencer);
    TBar_[SequencerButton]->SetCaption(sequencer ? "Program" : "Sequencer");
    TBar_[SequencerButton]->CommandFlag = sequencer ? ShowProgramPage : ShowSequencerPage;
    const PageLayout::Bounds full = PageLayout::FullPanel(ScaleWN);
    const PageLayout::Bounds panel = sequencer ? PageLayout::Miniature(ScaleWN) : full;
    if (sequencer) {
        Place(*SQ_, full);
        SQ_->show();
    } else {
        // Out of the window to the left; its visibility stays as it is.
        SQ_->move(-SQ_->width(), SQ_->y());
    }
    EA_->hide();
    Place(*EA_, panel);
    EA_->ScaleMe(panel.factor);
    EA_->show();
}

void EditX::ScaleALL(int windowWidth) {
    ScaleWN = PageLayout::FactorFor(windowWidth);
    if (Panel_Mode == 1) {
        const PageLayout::Bounds mini = PageLayout::Miniature(ScaleWN);
        Place(*EA_, mini);
        EA_->ScaleMe(mini.factor);
        Place(*SQ_, PageLayout::FullPanel(ScaleWN));
    } else {
        SQ_->hide();
        const PageLayout::Bounds full = PageLayout::FullPanel(ScaleWN);
        Place(*EA_, full);
        EA_->ScaleMe(full.factor);
    }
}

void EditX::Event_Activate() {
    if (popup_) {
        popup_->hide();
        ModuleNew::Panels::Close(ModuleNew::Panel::SoundPopup, popup_->EA());
    }
    // A pending request starts its 100 ms again: one request per activation period.
    Timer1_.start();
    setFocus();
}

void EditX::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Event_Activate();
    QMainWindow::changeEvent(event);
}

void EditX::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Home) SwitchPanels();
    event->ignore();
}

void EditX::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    ScaleALL(width());
}

void EditX::closeEvent(QCloseEvent* event) {
    const bool leave = askExit_ ? askExit_()
                                : QMessageBox::question(this, QString(), "Are you sure you want to exit?",
                                                        QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    if (leave) event->accept();
    else event->ignore();
}
