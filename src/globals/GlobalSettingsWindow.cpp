/*
 * Builds a model's global settings window from its GlobalWindowTable rows and connects the
 * controls in both directions. Each control's kind and visibility come from GlobalTable. Values
 * reach the controls through ShowSlider, ShowItem and ShowTick with their signals blocked. The
 * module usually calls these through the static OpenWindowLink, which forwards only while
 * openWindow is set. User changes go to the table's change or channel routine unless
 * Session::SendSuppressed is set. openWindow is set by Event_Open on a program-driven show and
 * cleared by Event_Close on hide or destruction, so the window must be shown before the link can
 * fill it.
 */
#include "globals/GlobalSettingsWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSlider>

#include "core/CurrentProgram.h"
#include "core/Session.h"
#include "core/SharedState.h"
#include "editor/ValueCaptions.h"
#include "globals/GlobalTable.h"
#include "keyboards/TypedKeys.h"
#include "midi/InstrumentProtocol.h"
#include "midi/MidiOutlets.h"

namespace {
// The window most recently registered by Event_Open, or null. Only one is tracked, so a second
// window opening replaces the first here.
GlobalSettingsWindow* openWindow = nullptr;

// The module reaches the open window through this, whether one exists or not.
class OpenWindowLink : public GlobalSettings::GlobalsView {
public:
    void ShowSlider(int index, int value, const std::string& text) override {
        if (GlobalSettingsWindow* window = GlobalSettingsWindow::Open()) window->ShowSlider(index, value, text);
    }
    void ShowItem(int index, int item) override {
        if (GlobalSettingsWindow* window = GlobalSettingsWindow::Open()) window->ShowItem(index, item);
    }
    void ShowTick(int index, bool ticked) override {
        if (GlobalSettingsWindow* window = GlobalSettingsWindow::Open()) window->ShowTick(index, ticked);
    }
    // The MIDI Setup channel goes to its own outlet whether or not a settings window is open.
    void ShowSetupChannel(int item) override { Outlets::MidiSetup->ShowSetupChannel(item); }
};

// Factory stored in Makers, so ForModel can pick the subclass by matching the table's address.
template <class Window>
std::unique_ptr<GlobalSettingsWindow> make() {
    return std::make_unique<Window>();
}
// Each model's window class, by its table.
const struct {
    // Matched by address against GlobalWindowTable::ForModel, so only the two tables listed here
    // yield a window.
    const GlobalWindowTable::Window* table;
    std::unique_ptr<GlobalSettingsWindow> (*make)();
} Makers[] = {{&GlobalWindowTable::Desktop, make<DesktopGlobalsWindow>}, {&GlobalWindowTable::Keyboard, make<KeyboardGlobalsWindow>}};

void place(QWidget& widget, const GlobalWindowTable::Box& box) {
    widget.setGeometry(box.left, box.top, box.width, box.height);
}

// Looks up a control by global index. A missing index gives null and, unlike map::operator[],
// inserts no entry.
template <class Control>
Control* element(const std::map<int, Control*>& controls, int index) {
    const auto found = controls.find(index);
    return found == controls.end() ? nullptr : found->second;
}

// Runs a modal loop until the user answers. Only Ok returns true, so closing the box any other way
// counts as Cancel. Plain text keeps the question from being read as rich text.
bool askWithMessageBox(QWidget* parent, const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QString(), QString::fromStdString(text), QMessageBox::Ok | QMessageBox::Cancel,
                    parent);
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Ok;
}
}

// An unknown model gives a null table, which matches no entry in Makers, so the result is null.
std::unique_ptr<GlobalSettingsWindow> GlobalSettingsWindow::ForModel(int model) {
    const GlobalWindowTable::Window* table = GlobalWindowTable::ForModel(model);
    for (const auto& maker : Makers)
        if (maker.table == table) return maker.make();
    return nullptr;
}

GlobalSettingsWindow* GlobalSettingsWindow::Open() { return openWindow; }

// One static link serves the whole program. It holds no window pointer and asks Open() on every
// call, so it stays usable as windows come and go.
GlobalSettings::GlobalsView& GlobalSettingsWindow::Link() {
    static OpenWindowLink link;
    return link;
}

DesktopGlobalsWindow::DesktopGlobalsWindow() : GlobalSettingsWindow(GlobalWindowTable::Desktop) {}
KeyboardGlobalsWindow::KeyboardGlobalsWindow() : GlobalSettingsWindow(GlobalWindowTable::Keyboard) {}

GlobalSettingsWindow::GlobalSettingsWindow(const GlobalWindowTable::Window& table)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowMinimizeButtonHint),
      table_(table) {
    setWindowTitle("Global Settings");
    setFixedSize(table.width, table.height);
    setWindowModality(Qt::ApplicationModal);
    // The window keeps the keyboard focus, so typed keys play the piano.
    setFocusPolicy(Qt::StrongFocus);
    // build skips any control whose index has no GlobalTable row, so a window table entry without
    // a model row produces nothing.
    for (const GlobalWindowTable::Control& control : table.controls) build(control);

    ok_ = new QPushButton("OK", this);
    place(*ok_, table.ok);
    ok_->setDefault(true);
    // The buttons, like every control, take no focus, so key presses keep reaching keyPressEvent
    // and the piano.
    ok_->setFocusPolicy(Qt::NoFocus);
    connect(ok_, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    // Only the Keyboard table sets getButton; on the Desktop, get_ stays null.
    if (table.getButton) {
        get_ = new QPushButton("Get", this);
        place(*get_, table.get);
        get_->setToolTip("Request Global Settings");
        get_->setFocusPolicy(Qt::NoFocus);
        connect(get_, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
    }
}

// A window destroyed while registered unregisters itself, so Open() stops pointing at it.
GlobalSettingsWindow::~GlobalSettingsWindow() {
    if (openWindow == this) Event_Close();
}

// The model row decides the control's kind and visibility; the window table supplies only caption,
// items, range and placement.
void GlobalSettingsWindow::build(const GlobalWindowTable::Control& control) {
    const GlobalTable::ModelTable* model = GlobalTable::ForModel(table_.model);
    const GlobalTable::Row* row = model ? GlobalTable::RowOfIndex(*model, control.index) : nullptr;
    if (!row) return;
    const int index = control.index;
    std::vector<QWidget*> made;
    // A check box carries its caption as its own text, so only sliders and pop-ups get a separate
    // label.
    if (row->control != GlobalTable::Control::CheckBox) {
        auto* caption = new QLabel(control.caption, this);
        caption->setTextFormat(Qt::PlainText);
        place(*caption, control.captionBox);
        made.push_back(caption);
    }
    switch (row->control) {
    case GlobalTable::Control::Slider: {
        auto* slider = new QSlider(Qt::Horizontal, this);
        // The range starts at 0. For example, Master Transpose has maximum 24 and offset 12, so
        // SliderText shows it as -12 to 12.
        slider->setRange(0, control.maximum);
        slider->setSingleStep(1);
        slider->setPageStep(20);
        // Tracking makes valueChanged fire at each step while dragging, so every step is sent, not
        // only the release.
        slider->setTracking(true);
        place(*slider, control.box);
        auto* value = new QLabel("0", this);
        value->setAlignment(Qt::AlignCenter);
        place(*value, control.valueBox);
        VS_[index] = slider;
        Qsp_[index] = value;
        made.insert(made.end(), {slider, value});
        connect(slider, &QSlider::valueChanged, this, [this, index](int v) { VS_ValueChanged(index, v); });
        break;
    }
    case GlobalTable::Control::PopUp: {
        auto* popUp = new QComboBox(this);
        for (const char* item : control.items) popUp->addItem(item);
        // A value beyond the items shows as a value without an entry does on the panel.
        popUp->setPlaceholderText(ValueCaptions::NoEntry);
        place(*popUp, control.box);
        qSc_[index] = popUp;
        made.push_back(popUp);
        // Choosing no item (-1) emits currentIndexChanged with -1, which qSc_Change ignores.
        connect(popUp, &QComboBox::currentIndexChanged, this, [this, index](int item) { qSc_Change(index, item); });
        break;
    }
    case GlobalTable::Control::CheckBox: {
        auto* box = new QCheckBox(control.caption, this);
        place(*box, control.box);
        qSk_[index] = box;
        made.push_back(box);
        connect(box, &QCheckBox::toggled, this, [this, index](bool ticked) { qSk_Action(index, ticked); });
        break;
    }
    }
    // Hidden rows (Desktop indices 14, 20 and 21) are still built and registered. Show calls on
    // them work, but nothing appears.
    for (QWidget* widget : made) {
        widget->setFocusPolicy(Qt::NoFocus);
        widget->setVisible(row->visible);
    }
}

QSlider* GlobalSettingsWindow::VS(int index) const { return element(VS_, index); }
QLabel* GlobalSettingsWindow::Qsp(int index) const { return element(Qsp_, index); }
QComboBox* GlobalSettingsWindow::qSc(int index) const { return element(qSc_, index); }
QCheckBox* GlobalSettingsWindow::qSk(int index) const { return element(qSk_, index); }

// Blocking signals keeps a value put in from the module from looping back through VS_ValueChanged
// and being sent again. The value text is used as given.
void GlobalSettingsWindow::ShowSlider(int index, int value, const std::string& text) {
    if (QSlider* slider = VS(index)) {
        const QSignalBlocker quiet(slider);
        slider->setValue(value);
    }
    if (QLabel* label = Qsp(index)) label->setText(QString::fromStdString(text));
}

void GlobalSettingsWindow::ShowItem(int index, int item) {
    QComboBox* popUp = qSc(index);
    if (!popUp) return;
    const QSignalBlocker quiet(popUp);
    // A value beyond the items (only the instrument can send one) chooses no item.
    popUp->setCurrentIndex(item >= 0 && item < popUp->count() ? item : -1);
}

void GlobalSettingsWindow::ShowTick(int index, bool ticked) {
    if (QCheckBox* box = qSk(index)) {
        const QSignalBlocker quiet(box);
        box->setChecked(ticked);
    }
}

// When sending is suppressed, this returns before updating the label. Otherwise it recomputes the
// text from the row's offset and hands the raw value on. For example, value 10 on Master Transpose
// (offset 12) shows "-2" and sends 10.
void GlobalSettingsWindow::VS_ValueChanged(int index, int value) {
    if (Session::SendSuppressed) return;
    const GlobalTable::ModelTable* model = GlobalTable::ForModel(table_.model);
    const GlobalTable::Row* row = model ? GlobalTable::RowOfIndex(*model, index) : nullptr;
    if (!row) return;
    if (QLabel* label = Qsp(index)) label->setText(QString::fromStdString(GlobalTable::SliderText(*row, value)));
    table_.change(index, value);
}

// Item -1 means no selection and sends nothing. The channel pop-up goes to the table's channel
// routine: on the Desktop an ordinary global value, on the Keyboard SetMidiChan, which also
// changes the editor's channel.
void GlobalSettingsWindow::qSc_Change(int index, int item) {
    if (Session::SendSuppressed || item < 0) return;
    if (index == GlobalTable::ChannelIndex) table_.channel(item);
    else table_.change(index, item);
}

// Only clearing the warned check box asks first; on the Keyboard that is index 10, and the Desktop
// has none. Ticking it, or changing any other box, goes straight out as 1 or 0.
void GlobalSettingsWindow::qSk_Action(int index, bool ticked) {
    if (Session::SendSuppressed) return;
    if (index == table_.warnedIndex && !ticked) {
        const GlobalWindowTable::Control* control = GlobalWindowTable::ControlOf(table_, index);
        const std::string question = GlobalWindowTable::Warning(*control);
        const bool ok = ask_ ? ask_(question) : askWithMessageBox(this, question);
        // OK takes the change back; Cancel lets it go out.
        if (ok) {
            // The guard and ShowTick's blocked signals keep the restored tick from being sent.
            const Session::SuppressSending guard;
            ShowTick(index, true);
            return;
        }
    }
    table_.change(index, ticked ? 1 : 0);
}

// close() hides the window, which reaches hideEvent and so Event_Close.
void GlobalSettingsWindow::PushButton1_Action() { close(); }

void GlobalSettingsWindow::PushButton2_Action() {
    // Requests the instrument's global dump. The reply comes through GlobalDumpIntake, which
    // stores the values and refills the window.
    InstrumentProtocol::SendRequest(InstrumentProtocol::RequestGlobals, CurrentProgram::Bank, CurrentProgram::Number);
}

// Registers before calling display so the link finds this window. The guard keeps the filling from
// sending the values back.
void GlobalSettingsWindow::Event_Open() {
    openWindow = this;
    SharedState::MainWindowOpen = 1;
    const Session::SuppressSending guard;
    table_.display();
}

// Clears the registration only if this window holds it, so closing a stale window leaves a newer
// one registered.
void GlobalSettingsWindow::Event_Close() {
    if (openWindow == this) openWindow = nullptr;
    SharedState::MainWindowOpen = 0;
}

// Every activation, including the first after opening, asks for the dump again, so the controls
// follow the instrument each time the window comes to the front.
void GlobalSettingsWindow::Event_Activate() {
    setFocus();
    InstrumentProtocol::SendRequest(InstrumentProtocol::RequestGlobals, CurrentProgram::Bank, CurrentProgram::Number);
}

// Opening and closing as the program does it; the system's own hiding and
// showing (a minimised window) opens and closes nothing. The first showing
// puts the window over the one in front; later ones keep where the user left it.
void GlobalSettingsWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous()) return;
    if (!placed_) {
        placed_ = true;
        const QWidget* front = QApplication::activeWindow();
        // Centres over the active window's frame, or over the screen's available area when no
        // window is active.
        const QRect over = front ? front->frameGeometry() : screen()->availableGeometry();
        move(over.center() - rect().center());
    }
    Event_Open();
}

void GlobalSettingsWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous()) Event_Close();
}

void GlobalSettingsWindow::changeEvent(QEvent* event) {
    // Acts only when activation is gained, not when it is lost.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Event_Activate();
    QWidget::changeEvent(event);
}

// Typed keys play the computer-keyboard piano and are left to the window; Return presses "OK".
void GlobalSettingsWindow::keyPressEvent(QKeyEvent* event) {
    // Return and Enter both click OK, which closes the window; they never reach the piano.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        ok_->click();
        return;
    }
    TypedKeys::Play(*event);
    // After the piano has the key, the event is left unaccepted here.
    event->ignore();
}

void GlobalSettingsWindow::keyReleaseEvent(QKeyEvent* event) {
    // Release mirrors Play, so a held note stops when its key comes up.
    TypedKeys::Release(*event);
    event->ignore();
}
