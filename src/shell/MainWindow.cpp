/*
 * Builds and drives the main editor window. The constructor fills the menu bar from
 * MainMenuBar::Tree, creates the eleven toolbar buttons, the sound editor panel and the status
 * line on one coloured content widget, then lays them out through Constuct and sizes the window.
 * Every button and panel built here reports to one RoutingListener, whose commands go to
 * PanelCommands. The sequencer page is built only when SQ() is first called, and the section and
 * sequencer pop-ups only when a panel flashes. Panel_Mode and ScaleWN are the shared state that
 * SwitchPanels, SwitchPrgSeq and ScaleALL read to place the two pages, and resizeEvent rescales
 * everything from the window width.
 */
#include "shell/MainWindow.h"

#include <QAction>
#include <QBackingStore>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <map>

#include "commands/BankTransfer.h"
#include "commands/ToolWindows.h"
#include "controls/ControlMath.h"
#include "controls/LedSwitch.h"
#include "controls/MenuBarHeight.h"
#include "controls/PictureMemory.h"
#include "controls/PushButton.h"
#include "controls/StatusLabel.h"
#include "core/Asker.h"
#include "core/SharedState.h"
#include "editor/ProgramDisplay.h"
#include "editor/SectionPopup.h"
#include "editor/SoundEditorPanel.h"
#include "files/Preferences.h"
#include "midi/InstrumentProtocol.h"
#include "midi/MidiMessages.h"
#include "params/ParameterRouting.h"
#include "sequencer/SequencerPanel.h"
#include "sequencer/SequencerPopup.h"
#include "shell/MainMenuBar.h"
#include "shell/PageLayout.h"
#include "shell/PanelCommands.h"
#include "shell/SharedMenus.h"
#include "shell/ShellOutlets.h"

namespace {
// Places and sizes at 100 %; they scale with the panels. The caption size is
// the largest a caption is drawn in at 100 %; buttons of one height share the
// size that fits all their captions.
struct ToolButton {
    // code is handed to SetMe as the button's command. shown is only the visibility Constuct
    // gives; SwitchPrgSeq later sets it again for the two sequencer-only buttons.
    const char* caption;
    int code;
    const char* tip;
    int left, top, width, height, captionSize;
    unsigned background, captionColour;
    bool shown;
};
// Order matters: each entry's position is its button's index in TBar_, and SequencerButton,
// TemplatesButton and DrawModeButton below are such positions. The place numbers go through
// PageLayout::InStrip.
constexpr std::array<ToolButton, 11> ToolButtons = {{
    {"Receive", 71, "Receive Current Program", 9, 4, 50, 13, 11, 0x352E43, 0xFFFFFF, true},
    {"Send", 70, "Send Current Program", 62, 4, 50, 13, 11, 0x352E43, 0xFFFFFF, true},
    {"Snap", 800, "Add current Program to Snap clipboard", 118, 3, 50, 15, 11, 0x293047, 0xFFFFFF, true},
    {"Write", 104, "Write current Program to the Zuziv", 170, 3, 50, 15, 11, 0x293047, 0xFFFFFF, true},
    {"Program Banks", 99, "Show Program Banks and select Programs for editing", 226, 3, 80, 15, 11, 0x293047,
     0x00FFFF, true},
    {"Sequencer", 98, "Use HOME key to toggle", 308, 3, 80, 15, 11, 0x293047, 0x00FFFF, true},
    {"Globals", 106, "Global settings", 394, 3, 50, 15, 11, 0x293047, 0xFFFFFF, true},
    {"Morpher", 505, "Morph the current program to another program", 446, 3, 50, 15, 11, 0x293047, 0xFFFFFF,
     true},
    {"Genetics", 503, "Program generator utility", 498, 3, 50, 15, 11, 0x293047, 0xFFFFFF, true},
    {"Seq Tmpl", 700, "Sequencer Templates", 556, 3, 64, 15, 11, 0x293047, 0xFFFFFF, false},
    {"Draw Mode", 74, "Change the mouse behaviour while adjusting seq steps", 623, 3, 64, 15, 11, 0x293047,
     0xFFFFFF, false},
}};
// Indices into ToolButtons and TBar_, not command codes.
constexpr int SequencerButton = 5;
constexpr int TemplatesButton = 9;
constexpr int DrawModeButton = 10;
// Command codes of the page button: 98 asks for the sequencer page, 97 for the program page.
// SwitchPrgSeq swaps the page button's CommandFlag between them.
constexpr int ShowProgramPage = 97;
constexpr int ShowSequencerPage = 98;
// ShowLink's code for the ParSyncO switch; any other code selects ParSyncE.
constexpr int LinkOscillators = 600;
constexpr unsigned WindowColour = 0xD27B08;
// The status line: a dark inset display in the strip, its text in a size that scales.
constexpr PageLayout::Bounds StatusPlace = {731, 3, 180, 14, 1.0f};
constexpr int StatusTextSize = 11;
constexpr int SmallestCaption = 6;
constexpr int StatusTextLeft = 5;
constexpr unsigned StatusGround = 0x1E2126;
constexpr unsigned StatusText = 0xF0F0F0;
// Captions a button shows on either page: the page button has two.
std::vector<std::string> CaptionsOf(std::size_t button) {
    // The page button can show either caption, so ScaleStrip fits its size to both; every other
    // button has just its table caption.
    if (button == SequencerButton) return {"Sequencer", "Program"};
    return {ToolButtons[button].caption};
}

void Place(QWidget& widget, const PageLayout::Bounds& b) { widget.setGeometry(b.left, b.top, b.width, b.height); }

// Function-local static owner. Get fills it on first use, Find reads it without creating it, and
// Destroy empties it, which runs the destructor.
std::unique_ptr<MainWindow>& instance() {
    static std::unique_ptr<MainWindow> made;
    return made;
}

// With QuitRole, AboutRole and PreferencesRole, Qt moves items into the platform's application
// menu where there is one. NoRole keeps ordinary items where the tree puts them, instead of
// leaving Qt to guess from the caption.
QAction::MenuRole RoleOf(const MainMenuBar::Item& item) {
    switch (item.kind) {
    case MainMenuBar::Kind::Quit: return QAction::QuitRole;
    case MainMenuBar::Kind::ApplicationMenu:
        if (item.name == std::string("AppleAbout")) return QAction::AboutRole;
        if (item.name == std::string("FilePreferences")) return QAction::PreferencesRole;
        return QAction::ApplicationSpecificRole;
    default: return QAction::NoRole;
    }
}

// Only the item that carries the check mark shows a box for one.
void ShowCheck(QAction& action, const MainMenuBar::Item& item) {
    // Checkable follows checked, so an unchecked item draws no empty box.
    const bool checked = MainMenuBar::Checked(item);
    action.setCheckable(checked);
    action.setChecked(checked);
}

// "Cmd" is the platform's menu-command modifier: Ctrl in Qt's portable text.
QKeySequence ShortcutOf(const MainMenuBar::Item& item) {
    // Example: "Cmd+S" becomes "Ctrl+S". A shortcut not starting with "Cmd+" passes unchanged, and
    // the empty one gives an empty sequence.
    std::string text = item.shortcut;
    if (text.rfind("Cmd+", 0) == 0) text.replace(0, 3, "Ctrl");
    return QKeySequence(QString::fromStdString(text), QKeySequence::PortableText);
}
}

MainWindow& MainWindow::Get() {
    if (!instance()) instance().reset(new MainWindow());
    return *instance();
}

MainWindow* MainWindow::Find() { return instance().get(); }

void MainWindow::Destroy() { instance().reset(); }

MainWindow::MainWindow() {
    setWindowTitle("Zuziv SoundEditor");
    // The menus are filled before the size limits below are set, since those limits add
    // MenuBarHeight of this window.
    AddMenuHandlers();
    // The limits are the content's; a menu bar inside the window comes on top.
    setMinimumSize(PageLayout::MinimumWidth, PageLayout::MinimumHeight + MenuBarHeight(*this));
    setMaximumSize(PageLayout::MaximumWidth, PageLayout::MaximumHeight + MenuBarHeight(*this));
    // The pages and the strip are all children of this widget, whose background fills with the
    // window colour wherever no panel covers it.
    content_ = new QWidget(this);
    QPalette ground = content_->palette();
    ground.setColor(QPalette::Window, QColor::fromRgb(WindowColour));
    content_->setPalette(ground);
    content_->setAutoFillBackground(true);
    setCentralWidget(content_);

    // Commands reaching the listener from buttons and panels go straight to
    // PanelCommands::SendCommandMessage with the numbers they carry.
    listener_.SetCommandHandler(
        [](int index, int code, int x, int value) { PanelCommands::SendCommandMessage(index, code, x, value); });
    // Single-shot, so each start gives at most one edit-buffer request, 100 ms later;
    // Event_Activate starts it.
    Timer1_.setSingleShot(true);
    Timer1_.setInterval(RequestDelayMs);
    connect(&Timer1_, &QTimer::timeout, this,
            [] { InstrumentProtocol::SendRequest(InstrumentProtocol::RequestEditBuffer, 0, 0); });

    for (std::size_t i = 0; i < TBar_.size(); ++i) {
        TBar_[i] = new PushButton(content_);
        // Index is the button's position in TBar_ and in ToolButtons.
        TBar_[i]->Index = static_cast<int>(i);
        TBar_[i]->SetListener(&listener_);
    }
    EA_ = new SoundEditorPanel(listener_.Services(Preferences::ControlInput), content_);
    // Section clicks on the sound panel open the section pop-up through FlashMe. Its category
    // request opens the shared category menu with target "ED", and its rename request opens the
    // rename window for the edit buffer.
    EA_->SetFlashHandler([this](int section, SoundEditorPanel& clicked) { FlashMe(section, clicked); });
    connect(EA_, &SoundEditorPanel::CategoryMenuRequested, this, [] { SharedMenus::Get().PopCatMenu("ED"); });
    connect(EA_, &SoundEditorPanel::RenameRequested, this, [] {
        Outlets::Windows->Set_Rename(SharedState::EditBuffer, 0, 0, ToolWindows::RenameSource::EditBuffer);
    });
    StatLab_ = new StatusLabel(content_);
    StatLab_->Ground = StatusGround;
    StatLab_->Inset = true;
    // Set at its 100 % place here; ScaleStrip moves and resizes it for the real factor.
    StatLab_->setBounds(StatusPlace.left, StatusPlace.top, StatusPlace.width, StatusPlace.height);
    StatLab_->InitializeMe("Trn", "Arial", StatusTextSize, StatusText, false, 0, 0x000000);

    // From here the routing sends sound parameter values to EA_; the destructor closes the entry
    // again.
    ParameterRouting::Panels::Open(ParameterRouting::Panel::Sound, *EA_);

    // Constuct lays everything out at factor 1. setSize then gives the window its content size,
    // and resizeEvent rescales from the real width once Qt delivers the resize.
    ScaleWN = 1.0f;
    Constuct();
    setSize(ContentWidth, ContentHeight);
    // Shows the edit buffer on the sound panel; the sequencer page is filled when it is built.
    ProgramDisplay::Display(SharedState::EditBuffer);
}

MainWindow::~MainWindow() {
    // The pop-up goes first: it leaves the registry of open panels itself, and
    // its panel reports to this window's listener.
    SectionPopup::Destroy();
    SequencerPopup::Destroy();
    // The sound panel's routing entry is always closed; the sequencer page's entry only if the
    // page was built.
    ParameterRouting::Panels::Close(ParameterRouting::Panel::Sound, *EA_);
    if (SQ_) ParameterRouting::Panels::Close(ParameterRouting::Panel::Sequencer, *SQ_);
}

SequencerPanel& MainWindow::SQ() {
    if (!SQ_) BuildSequencer();
    return *SQ_;
}

void MainWindow::BuildSequencer() {
    SQ_ = new SequencerPanel(listener_.Services(Preferences::ControlInput), content_);
    SQ_->SetFlashHandler([this](int trackNumber) { FlashSequencer(trackNumber); });
    SQ_->hide();
    // Under the toolbar and the sound editor panel, which lies over it.
    SQ_->lower();
    // Parked far outside the content at a token size until SwitchPrgSeq or ScaleALL gives it its
    // full-panel place.
    SQ_->setGeometry(-4000, PageLayout::ToolbarHeight, 50, 50);
    ParameterRouting::Panels::Open(ParameterRouting::Panel::Sequencer, *SQ_);
    // What the routing sent while there was no page is in the edit buffer.
    ProgramDisplay::Display_SequencerPopup(SharedState::EditBuffer, *SQ_);
}

void MainWindow::AddMenuHandlers() {
    for (const MainMenuBar::Menu& menu : MainMenuBar::Tree()) {
        QMenu* shown = menuBar()->addMenu(QString::fromLatin1(menu.caption));
        shown->setObjectName(QString::fromLatin1(menu.name));
        // UpdateCommands runs just before each menu opens, so enabled states and check marks
        // reflect any change since the menu was last shown.
        connect(shown, &QMenu::aboutToShow, this, &MainWindow::UpdateCommands);
        for (const MainMenuBar::Item& item : menu.items) {
            // Separators are bound too, so MenuItem finds them and UpdateCommands sets their
            // enabled state like the rest. They only get no data, shortcut, role or handler.
            QAction* action = item.kind == MainMenuBar::Kind::Separator ? shown->addSeparator()
                                                                     : shown->addAction(QString::fromLatin1(item.caption));
            action->setObjectName(QString::fromLatin1(item.name));
            menuItems_.push_back({action, &item});
            if (item.kind == MainMenuBar::Kind::Separator) continue;
            // The item's index travels as the action's data; for a Display item that is its zoom
            // percentage.
            action->setData(item.index);
            action->setShortcut(ShortcutOf(item));
            action->setMenuRole(RoleOf(item));
            ShowCheck(*action, item);
            // The handler _<name>_Action.
            connect(action, &QAction::triggered, this, [&item, action] {
                item.action(item.index);
                // The model in force keeps its check mark, whatever was chosen.
                ShowCheck(*action, item);
            });
        }
    }
}


// Linear search in menu order. Both name and index must match, so a Display item is found only
// with its percentage as index, and the first match wins.
QAction* MainWindow::MenuItem(const std::string& name, int index) const {
    for (const BoundItem& bound : menuItems_) {
        const MainMenuBar::Item& item = *bound.item;
        if (name == item.name && item.index == index) return bound.action;
    }
    return nullptr;
}

// Both look up existing pop-ups only; neither creates one.
SectionPopup* MainWindow::Popup() const { return SectionPopup::Find(); }

SequencerPopup* MainWindow::ShownSequencerPopup() const { return SequencerPopup::Find(); }

void MainWindow::Constuct() {
    // The sound panel first gets its reference size under the toolbar, at 100 %; scaling starts
    // from there.
    EA_->setBounds(0, PageLayout::ToolbarHeight, SoundEditorPanel::ReferenceWidth, SoundEditorPanel::ReferenceHeight);
    Initialize();
    for (std::size_t i = 0; i < TBar_.size(); ++i) {
        const ToolButton& b = ToolButtons[i];
        PushButton& button = *TBar_[i];
        button.SetMe(b.caption, b.code, b.background, 0x202020, b.captionColour, 0x2D8CBA, 0x000000, 0);
        button.FittedCaption = true;
        button.setToolTip(QString::fromLatin1(b.tip));
        // Seq Tmpl and Draw Mode start hidden because the window opens on the program page
        // (Panel_Mode 0).
        button.setVisible(b.shown);
    }
    // Scales at the current factor, then enables only the buttons and items whose commands can
    // run.
    ScaleStrip(ScaleWN);
    UpdateCommands();
}

void MainWindow::ScaleStrip(float s) {
    // The keys are the table's reference heights, 13 and 15, kept in ascending order.
    std::map<int, int> sharedSize;  // by reference height: the size all its captions fit
    for (std::size_t i = 0; i < TBar_.size(); ++i) {
        const ToolButton& b = ToolButtons[i];
        PushButton& button = *TBar_[i];
        Place(button, PageLayout::InStrip(b.left, b.top, b.width, b.height, s));
        // The caption shown now is kept, because measuring sets each of the button's captions in
        // turn.
        const std::string shown = button.Caption;
        // Below 100 % a caption keeps a legible size as far as its button allows.
        int fits = std::max(SmallestCaption, ControlMath::Scaled(b.captionSize, s));
        // After each caption is justified, fits becomes CaptionPixels and the next caption starts
        // from that value, so the page button's result covers both of its captions.
        for (const std::string& caption : CaptionsOf(i)) {
            button.Caption = caption;
            button.SetJustific(1, fits, 0, 1);
            fits = button.CaptionPixels();
        }
        button.Caption = shown;
        // Buttons of one height keep the smallest result among them. Example: Send at 9 and
        // Receive at 10, both height 13, leave 9 for height 13.
        auto [at, added] = sharedSize.emplace(b.height, fits);
        if (!added) at->second = std::min(at->second, fits);
    }
    // A lower button's captions are never larger than a taller one's.
    for (auto lower = sharedSize.begin(), taller = std::next(lower); taller != sharedSize.end(); ++lower, ++taller)
        lower->second = std::min(lower->second, taller->second);
    // Each button is justified again at its height's shared size. Example: with 13 → 9 and 15 → 8,
    // the pass above leaves both heights at 8; with 13 → 7 and 15 → 8, both stay as they are.
    for (std::size_t i = 0; i < TBar_.size(); ++i) {
        TBar_[i]->SetJustific(1, sharedSize[ToolButtons[i].height], 0, 1);
        TBar_[i]->update();
    }
    const PageLayout::Bounds status =
        PageLayout::InStrip(StatusPlace.left, StatusPlace.top, StatusPlace.width, StatusPlace.height, s);
    // The text indent and size scale too, but never drop below 2 and 1; xCaption keeps the text
    // already shown.
    StatLab_->TextLeft = std::max(2, ControlMath::Scaled(StatusTextLeft, s));
    StatLab_->setBounds(status.left, status.top, status.width, status.height);
    StatLab_->InitializeMe(StatLab_->xCaption, "Arial", std::max(1, ControlMath::Scaled(StatusTextSize, s)),
                           StatusText, false, 0, 0x000000);
}

void MainWindow::UpdateCommands() {
    // Buttons are checked by CommandFlag; for the page button, SwitchPrgSeq swaps that flag
    // between 97 and 98.
    for (PushButton* button : TBar_) button->setEnabled(PanelCommands::CommandAvailable(button->CommandFlag));
    // The sequencer page and the sequencer pop-up's page refresh their own commands only if they
    // exist.
    if (SQ_) SQ_->UpdateCommands();
    if (SequencerPopup* popup = SequencerPopup::Find()) popup->SQ().UpdateCommands();
    for (const BoundItem& bound : menuItems_) {
        const MainMenuBar::Item& item = *bound.item;
        bound.action->setEnabled(MainMenuBar::Enabled(item));
        ShowCheck(*bound.action, item);
    }
}

void MainWindow::Initialize() {
    // No half of a received NRPN parameter number yet.
    MidiMessages::PAR_MSB = 255;
    MidiMessages::PAR_LSB = 255;
}

void MainWindow::FlashMe(int section, SoundEditorPanel& clicked) {
    // The pop-up is made on the first flash. Its own panel's flash handler points back here, so a
    // section clicked inside the pop-up reopens it at that section.
    SectionPopup* popup = SectionPopup::Find();
    if (!popup) {
        popup = &SectionPopup::Get(listener_.Services(Preferences::ControlInput));
        popup->EA().SetFlashHandler([this](int s, SoundEditorPanel& from) { FlashMe(s, from); });
    }
    SoundEditorPanel& shown = popup->EA();
    // Filled from the edit buffer on every flash, not only when the pop-up is made.
    ProgramDisplay::Display_SectionPopup(SharedState::EditBuffer, shown);
    // The pop-up's link switches start as the clicked panel's.
    shown.ParSyncO->xValue = clicked.ParSyncO->xValue;
    shown.ParSyncE->xValue = clicked.ParSyncE->xValue;
    shown.ParSyncO->update();
    shown.ParSyncE->update();
    popup->ShowMe(section);
}

void MainWindow::FlashSequencer(int trackNumber) {
    SequencerPopup* popup = SequencerPopup::Find();
    if (!popup) {
        popup = &SequencerPopup::Get(listener_.Services(Preferences::ControlInput));
        // As with the section pop-up, a track clicked inside the pop-up reopens it at that track.
        popup->SQ().SetFlashHandler([this](int n) { FlashSequencer(n); });
    }
    ProgramDisplay::Display_SequencerPopup(SharedState::EditBuffer, popup->SQ());
    popup->ShowMe(trackNumber);
}

void MainWindow::ShowPage(int code) {
    // Panel_Mode is set to the other page because SwitchPanels flips it. Example: code 98 sets 0,
    // SwitchPanels turns it to 1 and switches to 98, whatever page was shown.
    if (code != ShowProgramPage && code != ShowSequencerPage) return;
    Panel_Mode = code == ShowSequencerPage ? 0 : 1;
    SwitchPanels();
}

void MainWindow::ShowLink(int code, int state) {
    // Code 600 selects the oscillator link switch; every other code, 601 included, selects
    // ParSyncE.
    LedSwitch& led = code == LinkOscillators ? *EA_->ParSyncO : *EA_->ParSyncE;
    led.xValue = state;
    led.update();
}

// The menu bar's height is added so that the content below it gets the given size. Example:
// setSize(1150, 684) resizes the window to 1150 wide and 684 plus the menu bar high.
void MainWindow::setSize(int width, int height) { resize(width, height + MenuBarHeight(*this)); }

PanelMeasures::Job MainWindow::PanelMeasuresAtOpening() {
    // The window opens at its content size with the sound panel shown.
    return SoundEditorPanel::PanelMeasuresAt(PageLayout::FullPanel(PageLayout::FactorFor(ContentWidth)).factor);
}

QPoint MainWindow::DrawModeCorner() const {
    const PushButton& button = *TBar_[DrawModeButton];
    // (0, height) in the button's own coordinates is its lower left corner, mapped to the screen.
    return button.mapToGlobal(QPoint(0, button.height()));
}

void MainWindow::SwitchPanels() {
    // Panel_Mode 1 switches to the program page and any other value to the sequencer page; the
    // mode is updated before the switch.
    if (Panel_Mode == 1) {
        Panel_Mode = 0;
        SwitchPrgSeq(ShowProgramPage);
    } else {
        Panel_Mode = 1;
        SwitchPrgSeq(ShowSequencerPage);
    }
}

void MainWindow::SwitchPrgSeq(int code) {
    if (code != ShowProgramPage && code != ShowSequencerPage) return;
    const bool sequencer = code == ShowSequencerPage;
    // On the sequencer page the page button offers the program page (caption "Program", flag 97),
    // and the other way round on the program page.
    TBar_[TemplatesButton]->setVisible(sequencer);
    TBar_[DrawModeButton]->setVisible(sequencer);
    TBar_[SequencerButton]->SetCaption(sequencer ? "Program" : "Sequencer");
    TBar_[SequencerButton]->CommandFlag = sequencer ? ShowProgramPage : ShowSequencerPage;
    const PageLayout::Bounds full = PageLayout::FullPanel(ScaleWN);
    // The sequencer page takes the full panel and the sound panel shrinks to the miniature; on the
    // program page the sound panel takes the full panel.
    const PageLayout::Bounds panel = sequencer ? PageLayout::Miniature(ScaleWN) : full;
    if (sequencer) {
        // SQ() builds the page on the first switch to it.
        SequencerPanel& page = SQ();
        Place(page, full);
        page.ScaleMe(ScaleWN);
        page.show();
    } else if (SQ_) {
        SQ_->CloseMe();
        // Out of the window to the left; its visibility stays as it is.
        SQ_->move(-SQ_->width(), SQ_->y());
    }
    // The sound panel is hidden while it is moved and rescaled, then shown again.
    EA_->hide();
    Place(*EA_, panel);
    EA_->ScaleMe(panel.factor);
    EA_->show();
}

void MainWindow::ScaleALL(int windowWidth) {
    // The factor comes from the width alone; heights follow through PageLayout.
    ScaleWN = PageLayout::FactorFor(windowWidth);
    ScaleStrip(ScaleWN);
    // Panel_Mode 1 lays out the sequencer page, building it if needed. On the program page a built
    // sequencer page is hidden here, while SwitchPrgSeq only moves it out.
    if (Panel_Mode == 1) {
        const PageLayout::Bounds mini = PageLayout::Miniature(ScaleWN);
        Place(*EA_, mini);
        EA_->ScaleMe(mini.factor);
        Place(SQ(), PageLayout::FullPanel(ScaleWN));
        SQ_->ScaleMe(ScaleWN);
    } else {
        if (SQ_) SQ_->hide();
        const PageLayout::Bounds full = PageLayout::FullPanel(ScaleWN);
        Place(*EA_, full);
        EA_->ScaleMe(full.factor);
    }
}

void MainWindow::Event_Activate() {
    // Activation hides any open pop-up and takes its panel out of the routing.
    if (SectionPopup* popup = SectionPopup::Find()) {
        popup->hide();
        ParameterRouting::Panels::Close(ParameterRouting::Panel::SoundPopup, popup->EA());
    }
    if (SequencerPopup* popup = SequencerPopup::Find()) {
        popup->hide();
        ParameterRouting::Panels::Close(ParameterRouting::Panel::SequencerPopup, popup->SQ());
    }
    // A pending request starts its 100 ms again: one request per activation period.
    Timer1_.start();
    // Focus returns to the window, where keyPressEvent sees the Home key.
    setFocus();
}

void MainWindow::changeEvent(QEvent* event) {
    // Only gaining activation counts; the base class still handles every change event.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Event_Activate();
    QMainWindow::changeEvent(event);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Home) SwitchPanels();
    // The key event is never accepted, Home included.
    event->ignore();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The base class runs first, then every part is rescaled from the new width; the menu bar's
    // height plays no part in the factor.
    ScaleALL(width());
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    PrepareFirstPaint();
}

void MainWindow::PrepareFirstPaint() {
    // The flag makes this run once per window, whether from showEvent or an earlier call; the work
    // waits for the next turn of the event loop.
    if (firstPaintPrepared_) return;
    firstPaintPrepared_ = true;
    QTimer::singleShot(0, this, [this] { prepareFirstPaintNow(); });
}

void MainWindow::prepareFirstPaintNow() {
    // A hidden window may not have its native window yet; create() makes it so that the backing
    // store exists.
    if (!testAttribute(Qt::WA_WState_Created)) create();
    // The window's buffer, made now at the window's size (painting keeps one of
    // that size), is readied on another thread while the panel's pictures are
    // drawn: the first painting then writes to pages already there.
    QImage* buffer = nullptr;
    if (QBackingStore* store = backingStore()) {
        // Only a paint device that is an image gives a buffer to ready.
        if (store->size() != size()) store->resize(size());
        QPaintDevice* device = store->paintDevice();
        if (device && device->devType() == QInternal::Image) buffer = static_cast<QImage*>(device);
    }
    const auto pictures = [this] {
        EA_->UpdatePictures();
        if (SQ_ && SQ_->isVisibleTo(this)) SQ_->UpdatePictures();
    };
    // Without an image buffer the pictures are drawn directly, with nothing readied alongside.
    if (!buffer || buffer->isNull()) return pictures();
    PictureMemory::WarmWhile(const_cast<uchar*>(buffer->constBits()), static_cast<std::size_t>(buffer->sizeInBytes()),
                             pictures);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Asked whatever started the closing: the close box, Quit, a model change.
    // A bank transfer that runs is asked about instead; the shut-down stops it.
    const std::string transfer = BankTransfer::QuitQuestion();
    // The transfer's question is used when BankTransfer gives one, else the general exit question.
    // Answering no keeps the window open.
    if (!Outlets::Messages->Confirm(transfer.empty() ? "Are you sure you want to exit?" : transfer)) {
        event->ignore();
        return;
    }
    event->accept();
    // The close is accepted before Quit starts the shut-down.
    Outlets::ShutDown->Quit();
}
