/*
 * Builds and runs the main editor window. The menu bar is built from the MenuEdit tree. The
 * content widget holds eleven toolbar buttons, the sound panel EA_ and a status label; the
 * sequencer page SQ_ is made only on first need. Clicks from buttons and panels reach listener_,
 * which hands commands to ModuleNew::SendCommandMessage. Panel_Mode, SwitchPanels and SwitchPrgSeq
 * choose the page, resizeEvent rescales from the window width, and each activation hides the
 * pop-ups and restarts a single-shot edit-buffer request. Closing asks for confirmation before the
 * shell shuts down.
 */
#include "shell/EditX.h"

#include <QAction>
#include <QBackingStore>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <map>

#include "commands/BankTransfer.h"
#include "commands/Windows.h"
#include "controls/ControlMath.h"
#include "controls/PictureMemory.h"
#include "controls/QelBut.h"
#include "controls/QelLabel.h"
#include "controls/QelLed.h"
#include "core/Asker.h"
#include "core/Declaration_Module.h"
#include "editor/EditACon.h"
#include "editor/FlashEA.h"
#include "editor/ProgramDisplay.h"
#include "files/Pref_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/VEV_MIDI_Module.h"
#include "params/ModuleNew.h"
#include "sequencer/FlashSQ.h"
#include "sequencer/SeqAE.h"
#include "shell/Menus.h"
#include "shell/MenuEdit.h"
#include "shell/PageLayout.h"
#include "shell/PanelCommands.h"
#include "shell/ShellOutlets.h"

namespace {
// Places and sizes at 100 %; they scale with the panels. The caption size is
// the largest a caption is drawn in at 100 %; buttons of one height share the
// size that fits all their captions.
struct ToolButton {
    const char* caption;
    // Passed to SetMe together with the caption.
    int code;
    const char* tip;
    int left, top, width, height, captionSize;
    // Colours as 0xRRGGBB for the button face and the caption text.
    unsigned background, captionColour;
    // Visibility at construction only; SwitchPrgSeq later shows the last two on the sequencer page
    // and hides them on the program page.
    bool shown;
};
// The order is fixed: the indices below and TBar_ address buttons by their position in this table.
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
// Indices into ToolButtons and TBar_, which must match the table order above.
constexpr int SequencerButton = 5;
constexpr int TemplatesButton = 9;
constexpr int DrawModeButton = 10;
// Page codes: 97 is the program page and 98 the sequencer page; 98 is also the Sequencer button's
// code in the table.
constexpr int ShowProgramPage = 97;
constexpr int ShowSequencerPage = 98;
// In ShowLink, any code other than this one addresses the other link LED.
constexpr int LinkOscillators = 600;
constexpr unsigned WindowColour = 0xD27B08;
// The status line: a dark inset display in the strip, its text in a size that scales.
constexpr PageLayout::Bounds StatusPlace = {731, 3, 180, 14, 1.0f};
constexpr int StatusTextSize = 11;
// Floor for a scaled caption size, so tiny window widths still give readable captions.
constexpr int SmallestCaption = 6;
constexpr int StatusTextLeft = 5;
constexpr unsigned StatusGround = 0x1E2126;
constexpr unsigned StatusText = 0xF0F0F0;
// Captions a button shows on either page: the page button has two.
std::vector<std::string> CaptionsOf(std::size_t button) {
    // On the sequencer page this button reads "Program", so its caption size must fit both texts.
    if (button == SequencerButton) return {"Sequencer", "Program"};
    return {ToolButtons[button].caption};
}

void Place(QWidget& widget, const PageLayout::Bounds& b) { widget.setGeometry(b.left, b.top, b.width, b.height); }

// Destroy resets this pointer, which deletes the window; the next Get makes a new one.
std::unique_ptr<EditX>& instance() {
    static std::unique_ptr<EditX> made;
    return made;
}

// The roles let Qt move About, Preferences and Quit into the platform's application menu where
// there is one; every other item stays where it is listed.
QAction::MenuRole RoleOf(const MenuEdit::Item& item) {
    switch (item.kind) {
    case MenuEdit::Kind::Quit: return QAction::QuitRole;
    case MenuEdit::Kind::ApplicationMenu:
        if (item.name == std::string("AppleAbout")) return QAction::AboutRole;
        if (item.name == std::string("FilePreferences")) return QAction::PreferencesRole;
        return QAction::ApplicationSpecificRole;
    default: return QAction::NoRole;
    }
}

// Only the item that carries the check mark shows a box for one.
void ShowCheck(QAction& action, const MenuEdit::Item& item) {
    // An item is checkable only while checked, so unchecked items draw no empty box.
    const bool checked = MenuEdit::Checked(item);
    action.setCheckable(checked);
    action.setChecked(checked);
}

// "Cmd" is the platform's menu-command modifier: Ctrl in Qt's portable text.
QKeySequence ShortcutOf(const MenuEdit::Item& item) {
    std::string text = item.shortcut;
    // A prefix test: "Cmd+S" becomes "Ctrl+S" by replacing its first three characters, and
    // PortableText maps Ctrl to the platform's command key.
    if (text.rfind("Cmd+", 0) == 0) text.replace(0, 3, "Ctrl");
    return QKeySequence(QString::fromStdString(text), QKeySequence::PortableText);
}
}

EditX& EditX::Get() {
    if (!instance()) instance().reset(new EditX());
    return *instance();
}

EditX* EditX::Find() { return instance().get(); }

void EditX::Destroy() { instance().reset(); }

// The menus are added first so that MenuBarHeight is known for the size limits; the panels follow,
// and Constuct runs only once EA_ and the status label exist.
EditX::EditX() {
    setWindowTitle("Zuziv SoundEditor");
    AddMenuHandlers();
    // The limits are the content's; a menu bar inside the window comes on top.
    setMinimumSize(PageLayout::MinimumWidth, PageLayout::MinimumHeight + MenuBarHeight());
    setMaximumSize(PageLayout::MaximumWidth, PageLayout::MaximumHeight + MenuBarHeight());
    content_ = new QWidget(this);
    QPalette ground = content_->palette();
    ground.setColor(QPalette::Window, QColor::fromRgb(WindowColour));
    content_->setPalette(ground);
    content_->setAutoFillBackground(true);
    setCentralWidget(content_);

    // Every command from the buttons and panels leaves through this handler.
    listener_.SetCommandHandler(
        [](int index, int code, int x, int value) { ModuleNew::SendCommandMessage(index, code, x, value); });
    // With a single shot, each start replaces a pending request instead of adding another.
    Timer1_.setSingleShot(true);
    Timer1_.setInterval(RequestDelayMs);
    connect(&Timer1_, &QTimer::timeout, this,
            [] { VEV_MIDI_Module::Dump_Reqest(VEV_MIDI_Module::RequestEditBuffer, 0, 0); });

    // Each button knows its index and reports its clicks to listener_.
    for (std::size_t i = 0; i < TBar_.size(); ++i) {
        TBar_[i] = new QelBut(content_);
        TBar_[i]->Index = static_cast<int>(i);
        TBar_[i]->SetListener(&listener_);
    }
    EA_ = new EditACon(listener_.Services(Pref_Module::ControlInput), content_);
    // A click on a section of the main panel opens that section in the pop-up.
    EA_->SetFlashHandler([this](int section, EditACon& clicked) { FlashMe(section, clicked); });
    connect(EA_, &EditACon::CategoryMenuRequested, this, [] { Menus::Get().PopCatMenu("ED"); });
    connect(EA_, &EditACon::RenameRequested, this, [] {
        Outlets::Windows->Set_Rename(Declaration_Module::EVL_EDIT, 0, 0, Program_Module::RenameSource::EditBuffer);
    });
    StatLab_ = new QelLabel(content_);
    StatLab_->Ground = StatusGround;
    StatLab_->Inset = true;
    StatLab_->setBounds(StatusPlace.left, StatusPlace.top, StatusPlace.width, StatusPlace.height);
    StatLab_->InitializeMe("Trn", "Arial", StatusTextSize, StatusText, false, 0, 0x000000);

    // Registers the sound panel for routing; the destructor closes it again.
    ModuleNew::Panels::Open(ModuleNew::Panel::Sound, *EA_);

    ScaleWN = 1.0f;
    Constuct();
    // The content size is 1150 by 684 plus the menu bar; the resize that follows rescales through
    // resizeEvent.
    setSize(ContentWidth, ContentHeight);
    ProgramDisplay::Display(Declaration_Module::EVL_EDIT);
}

EditX::~EditX() {
    // The pop-up goes first: it leaves the registry of open panels itself, and
    // its panel reports to this window's listener.
    FlashEA::Destroy();
    FlashSQ::Destroy();
    ModuleNew::Panels::Close(ModuleNew::Panel::Sound, *EA_);
    if (SQ_) ModuleNew::Panels::Close(ModuleNew::Panel::Sequencer, *SQ_);
}

SeqAE& EditX::SQ() {
    if (!SQ_) BuildSequencer();
    return *SQ_;
}

// Built hidden, below its siblings and far to the left; the page switch gives it its real place
// and scale.
void EditX::BuildSequencer() {
    SQ_ = new SeqAE(listener_.Services(Pref_Module::ControlInput), content_);
    SQ_->SetFlashHandler([this](int trackNumber) { FlashSequencer(trackNumber); });
    SQ_->hide();
    // Under the toolbar and the sound editor panel, which lies over it.
    SQ_->lower();
    // x = -4000 keeps it out of view even if it is shown before it is placed.
    SQ_->setGeometry(-4000, PageLayout::ToolbarHeight, 50, 50);
    ModuleNew::Panels::Open(ModuleNew::Panel::Sequencer, *SQ_);
    // What the routing sent while there was no page is in the edit buffer.
    ProgramDisplay::Display_FlashSQ(Declaration_Module::EVL_EDIT, *SQ_);
}

// Separators are stored in menuItems_ too, so UpdateCommands covers every action. The handlers
// keep a reference to their item, so the menu tree must outlive the window.
void EditX::AddMenuHandlers() {
    for (const MenuEdit::Menu& menu : MenuEdit::Tree()) {
        QMenu* shown = menuBar()->addMenu(QString::fromLatin1(menu.caption));
        shown->setObjectName(QString::fromLatin1(menu.name));
        // Enabled states and check marks are brought up to date just before a menu opens.
        connect(shown, &QMenu::aboutToShow, this, &EditX::UpdateCommands);
        for (const MenuEdit::Item& item : menu.items) {
            QAction* action = item.kind == MenuEdit::Kind::Separator ? shown->addSeparator()
                                                                     : shown->addAction(QString::fromLatin1(item.caption));
            action->setObjectName(QString::fromLatin1(item.name));
            menuItems_.push_back({action, &item});
            if (item.kind == MenuEdit::Kind::Separator) continue;
            // The item's index, which its action receives when triggered; for a Display item this
            // is the zoom percent.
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

// A native menu bar takes no room in the window; otherwise its height is added to every content
// height.
int EditX::MenuBarHeight() const { return menuBar()->isNativeMenuBar() ? 0 : menuBar()->sizeHint().height(); }

// Linear search on name and index, since Display items share one name and differ only by index;
// null when nothing matches.
QAction* EditX::MenuItem(const std::string& name, int index) const {
    for (const BoundItem& bound : menuItems_) {
        const MenuEdit::Item& item = *bound.item;
        if (name == item.name && item.index == index) return bound.action;
    }
    return nullptr;
}

FlashEA* EditX::Popup() const { return FlashEA::Find(); }

FlashSQ* EditX::SequencerPopup() const { return FlashSQ::Find(); }

// EA_ starts at its reference size under the toolbar. The buttons are then set up and the strip is
// scaled to ScaleWN before the commands are enabled.
void EditX::Constuct() {
    EA_->setBounds(0, PageLayout::ToolbarHeight, EditACon::ReferenceWidth, EditACon::ReferenceHeight);
    Initialize();
    for (std::size_t i = 0; i < TBar_.size(); ++i) {
        const ToolButton& b = ToolButtons[i];
        QelBut& button = *TBar_[i];
        button.SetMe(b.caption, b.code, b.background, 0x202020, b.captionColour, 0x2D8CBA, 0x000000, 0);
        // Lets ScaleStrip drive the caption size through SetJustific.
        button.FittedCaption = true;
        button.setToolTip(QString::fromLatin1(b.tip));
        button.setVisible(b.shown);
    }
    ScaleStrip(ScaleWN);
    UpdateCommands();
}

// Each button's caption size starts from its reference size scaled by s, raised to at least 6.
// Every caption the button can show is laid out at that size, and CaptionPixels gives the size it
// fits, which the next caption starts from; the last result fits them all. Buttons of one
// reference height then share their smallest size. For example, if the height-15 buttons fit 10
// and the height-13 ones fit 11, the height-13 buttons also get 10.
void EditX::ScaleStrip(float s) {
    std::map<int, int> sharedSize;  // by reference height: the size all its captions fit
    for (std::size_t i = 0; i < TBar_.size(); ++i) {
        const ToolButton& b = ToolButtons[i];
        QelBut& button = *TBar_[i];
        Place(button, PageLayout::InStrip(b.left, b.top, b.width, b.height, s));
        // Saved because the loop below overwrites Caption with each candidate.
        const std::string shown = button.Caption;
        // Below 100 % a caption keeps a legible size as far as its button allows.
        int fits = std::max(SmallestCaption, ControlMath::Scaled(b.captionSize, s));
        for (const std::string& caption : CaptionsOf(i)) {
            button.Caption = caption;
            button.SetJustific(1, fits, 0, 1);
            fits = button.CaptionPixels();
        }
        button.Caption = shown;
        // The first button of a height sets the shared size; later buttons of that height can only
        // lower it.
        auto [at, added] = sharedSize.emplace(b.height, fits);
        if (!added) at->second = std::min(at->second, fits);
    }
    // A lower button's captions are never larger than a taller one's.
    for (auto lower = sharedSize.begin(), taller = std::next(lower); taller != sharedSize.end(); ++lower, ++taller)
        lower->second = std::min(lower->second, taller->second);
    for (std::size_t i = 0; i < TBar_.size(); ++i) {
        TBar_[i]->SetJustific(1, sharedSize[ToolButtons[i].height], 0, 1);
        TBar_[i]->update();
    }
    const PageLayout::Bounds status =
        PageLayout::InStrip(StatusPlace.left, StatusPlace.top, StatusPlace.width, StatusPlace.height, s);
    // The left margin stays at least 2 pixels and the text size at least 1, however small s is.
    StatLab_->TextLeft = std::max(2, ControlMath::Scaled(StatusTextLeft, s));
    StatLab_->setBounds(status.left, status.top, status.width, status.height);
    // Reinitialising keeps the label's current text, xCaption.
    StatLab_->InitializeMe(StatLab_->xCaption, "Arial", std::max(1, ControlMath::Scaled(StatusTextSize, s)),
                           StatusText, false, 0, 0x000000);
}

// Covers the toolbar, the sequencer page if it exists, the sequencer pop-up if open, and every
// menu action, including each one's check mark.
void EditX::UpdateCommands() {
    for (QelBut* button : TBar_) button->setEnabled(ModuleNew::CommandAvailable(button->CommandFlag));
    if (SQ_) SQ_->UpdateCommands();
    if (FlashSQ* popup = FlashSQ::Find()) popup->SQ().UpdateCommands();
    for (const BoundItem& bound : menuItems_) {
        const MenuEdit::Item& item = *bound.item;
        bound.action->setEnabled(MenuEdit::Enabled(item));
        ShowCheck(*bound.action, item);
    }
}

void EditX::Initialize() {
    // No half of a received NRPN parameter number yet.
    MIDI_Module::PAR_MSB = 255;
    MIDI_Module::PAR_LSB = 255;
}

// The pop-up is made on the first click and then reused; its own panel's section clicks come back
// here. It shows the edit buffer anew each time.
void EditX::FlashMe(int section, EditACon& clicked) {
    FlashEA* popup = FlashEA::Find();
    if (!popup) {
        popup = &FlashEA::Get(listener_.Services(Pref_Module::ControlInput));
        popup->EA().SetFlashHandler([this](int s, EditACon& from) { FlashMe(s, from); });
    }
    EditACon& shown = popup->EA();
    ProgramDisplay::Display_FlashEA(Declaration_Module::EVL_EDIT, shown);
    // The pop-up's link switches start as the clicked panel's.
    shown.ParSyncO->xValue = clicked.ParSyncO->xValue;
    shown.ParSyncE->xValue = clicked.ParSyncE->xValue;
    shown.ParSyncO->update();
    shown.ParSyncE->update();
    popup->ShowMe(section);
}

// Same pattern as FlashMe, for a track of the sequencer.
void EditX::FlashSequencer(int trackNumber) {
    FlashSQ* popup = FlashSQ::Find();
    if (!popup) {
        popup = &FlashSQ::Get(listener_.Services(Pref_Module::ControlInput));
        popup->SQ().SetFlashHandler([this](int n) { FlashSequencer(n); });
    }
    ProgramDisplay::Display_FlashSQ(Declaration_Module::EVL_EDIT, popup->SQ());
    popup->ShowMe(trackNumber);
}

// Panel_Mode is set to the opposite of the page wanted because SwitchPanels flips it: code 98 sets
// 0, and SwitchPanels then sets 1 and shows the sequencer.
void EditX::ShowPage(int code) {
    if (code != ShowProgramPage && code != ShowSequencerPage) return;
    Panel_Mode = code == ShowSequencerPage ? 0 : 1;
    SwitchPanels();
}

void EditX::ShowLink(int code, int state) {
    // Code 600 sets the oscillator LED; any other code sets ParSyncE.
    QelLed& led = code == LinkOscillators ? *EA_->ParSyncO : *EA_->ParSyncE;
    led.xValue = state;
    led.update();
}

// Width and height are content sizes; the menu bar height is added to the height.
void EditX::setSize(int width, int height) { resize(width, height + MenuBarHeight()); }

PanelMeasures::Job EditX::PanelMeasuresAtOpening() {
    // The window opens at its content size with the sound panel shown.
    return EditACon::PanelMeasuresAt(PageLayout::FullPanel(PageLayout::FactorFor(ContentWidth)).factor);
}

// The Draw Mode button's bottom-left corner in screen coordinates, just under the button.
QPoint EditX::DrawModeCorner() const {
    const QelBut& button = *TBar_[DrawModeButton];
    return button.mapToGlobal(QPoint(0, button.height()));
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

// Panel_Mode is left to the caller. On the sequencer page the sequencer takes the full panel and
// EA_ shrinks to the miniature, with the miniature's own factor; on the program page EA_ takes the
// full panel. EA_ is hidden while it is moved and rescaled, then shown again.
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
        // SQ() builds the sequencer page the first time.
        SeqAE& page = SQ();
        Place(page, full);
        page.ScaleMe(ScaleWN);
        page.show();
    } else if (SQ_) {
        SQ_->CloseMe();
        // Out of the window to the left; its visibility stays as it is.
        SQ_->move(-SQ_->width(), SQ_->y());
    }
    EA_->hide();
    Place(*EA_, panel);
    EA_->ScaleMe(panel.factor);
    EA_->show();
}

// Mode 1 is the sequencer page; SQ() builds it if it is missing, before SQ_ is used.
void EditX::ScaleALL(int windowWidth) {
    ScaleWN = PageLayout::FactorFor(windowWidth);
    ScaleStrip(ScaleWN);
    if (Panel_Mode == 1) {
        const PageLayout::Bounds mini = PageLayout::Miniature(ScaleWN);
        Place(*EA_, mini);
        EA_->ScaleMe(mini.factor);
        Place(SQ(), PageLayout::FullPanel(ScaleWN));
        SQ_->ScaleMe(ScaleWN);
    } else {
        // On the program page the sequencer is hidden after each resize.
        if (SQ_) SQ_->hide();
        const PageLayout::Bounds full = PageLayout::FullPanel(ScaleWN);
        Place(*EA_, full);
        EA_->ScaleMe(full.factor);
    }
}

// Coming back to the main window hides both pop-ups and takes their panels out of routing, so
// values no longer go to them.
void EditX::Event_Activate() {
    if (FlashEA* popup = FlashEA::Find()) {
        popup->hide();
        ModuleNew::Panels::Close(ModuleNew::Panel::SoundPopup, popup->EA());
    }
    if (FlashSQ* popup = FlashSQ::Find()) {
        popup->hide();
        ModuleNew::Panels::Close(ModuleNew::Panel::SequencerPopup, popup->SQ());
    }
    // A pending request starts its 100 ms again: one request per activation period.
    Timer1_.start();
    setFocus();
}

void EditX::changeEvent(QEvent* event) {
    // Only a change that makes this window active counts; losing activation does nothing here.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Event_Activate();
    QMainWindow::changeEvent(event);
}

void EditX::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Home) SwitchPanels();
    // The event is left unaccepted even after Home, so it goes on to Qt's normal handling.
    event->ignore();
}

void EditX::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The width has no menu bar part, so it serves directly for the scale factor.
    ScaleALL(width());
}

void EditX::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    PrepareFirstPaint();
}

// Runs once per window; a zero-delay timer defers the work until the event loop runs after the
// first show.
void EditX::PrepareFirstPaint() {
    if (firstPaintPrepared_) return;
    firstPaintPrepared_ = true;
    QTimer::singleShot(0, this, [this] { prepareFirstPaintNow(); });
}

void EditX::prepareFirstPaintNow() {
    // A native window must exist before the backing store can be sized and reached.
    if (!testAttribute(Qt::WA_WState_Created)) create();
    // The window's buffer, made now at the window's size (painting keeps one of
    // that size), is readied on another thread while the panel's pictures are
    // drawn: the first painting then writes to pages already there.
    QImage* buffer = nullptr;
    if (QBackingStore* store = backingStore()) {
        if (store->size() != size()) store->resize(size());
        QPaintDevice* device = store->paintDevice();
        if (device && device->devType() == QInternal::Image) buffer = static_cast<QImage*>(device);
    }
    const auto pictures = [this] {
        EA_->UpdatePictures();
        if (SQ_ && SQ_->isVisibleTo(this)) SQ_->UpdatePictures();
    };
    // With no image buffer, the pictures are only drawn.
    if (!buffer || buffer->isNull()) return pictures();
    PictureMemory::WarmWhile(const_cast<uchar*>(buffer->constBits()), static_cast<std::size_t>(buffer->sizeInBytes()),
                             pictures);
}

void EditX::closeEvent(QCloseEvent* event) {
    // Asked whatever started the closing: the close box, Quit, a model change.
    // A bank transfer that runs is asked about instead; the shut-down stops it.
    const std::string transfer = BankTransfer::QuitQuestion();
    // An empty question means no bank transfer is running, so the generic exit question is asked.
    if (!Outlets::Messages->Confirm(transfer.empty() ? "Are you sure you want to exit?" : transfer)) {
        event->ignore();
        return;
    }
    // Accepted only after confirmation; the shell's shut-down then does the rest.
    event->accept();
    Outlets::ShutDown->Quit();
}
