/*
 * Builds the fixed-layout Qt MIDI Setup window and links its controls to MidiSetup and to the
 * shared MIDI settings. The file-level pointer made holds the live window, so SetupLink, the
 * MidiSetupView handed out by Link, can reach the window's status label and channel pop-up; when
 * no window exists, those calls do nothing. MidiSetupOpen tracks the window: Event_Open sets it,
 * and both closing and destruction clear it. Each time the window becomes active, the ports are
 * enumerated again, the lists refilled and the instrument polled. Fills and selections made by
 * code run under a Session::SuppressSending guard, and every change handler first returns while
 * Session::SendSuppressed is set.
 */
#include "midi/MidiSetupWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeWidget>

#include "commands/ToolWindows.h"
#include "core/CurrentProgram.h"
#include "core/Session.h"
#include "globals/GlobalSettings.h"
#include "midi/Channel.h"
#include "midi/MidiMessages.h"
#include "model/ModelProfile.h"

namespace {
// Null while no window exists. The constructor sets it last, and the destructor clears it only
// when it still points at that window.
MidiSetupWindow* made = nullptr;

// Where the tab pages' contents start in window pixels.
constexpr int PageLeft = 7;
// onPage turns window coordinates into page coordinates by subtracting these offsets: (17, 68)
// becomes (10, 10).
constexpr int PageTop = 58;
// The channel pop-up's member number in its control set: the global index of the MIDI channel.
constexpr int ChannelIndex = 2;

QRect onPage(int left, int top, int width, int height) { return {left - PageLeft, top - PageTop, width, height}; }

// Passes the MIDI layer's calls on to whatever window made points at.
class SetupLink : public MidiSetupView {
public:
    void ShowSetupStatus(const std::string& text) override {
        if (made) made->Stat->setText(QString::fromStdString(text));
    }
    // Goes through the tool-window outlet, so it works even before any window has been built.
    void ShowSetupWindow() override { Outlets::Windows->Show(ToolWindows::Window::MidiSetup); }
    void ShowSetupChannel(int row) override {
        // Acts only while the window is open and the row fits the pop-up's 17 rows. The guard is
        // held while the index changes, and qSc_Change returns early whenever
        // Session::SendSuppressed is set.
        if (!made || MidiMessages::MidiSetupOpen != 1 || row < 0 || row >= made->qSc->count()) return;
        const Session::SuppressSending guard;
        made->qSc->setCurrentIndex(row);
    }
};

// Two columns: a narrow column for the 1-based port number that fill writes, and the port name.
QTreeWidget* portList(QWidget* page, const char* heading, QRect where) {
    auto* list = new QTreeWidget(page);
    list->setGeometry(where);
    list->setColumnCount(2);
    list->setHeaderLabels({" ", heading});
    list->setColumnWidth(0, 20);
    // The name takes the rest of the width: a long one is cut in its middle,
    // never scrolled sideways (its whole text is the row's tooltip).
    list->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setTextElideMode(Qt::ElideMiddle);
    list->setRootIsDecorated(false);
    // Only one row can be selected, so selectedRow's first selected item is the only one.
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSortingEnabled(false);
    // A heading click keeps the order.
    list->header()->setSectionsClickable(false);
    return list;
}

// A static text from its top left corner; several lines wrap within its width.
QLabel* text(QWidget* parent, const char* caption, QRect where, bool severalLines = false) {
    auto* label = new QLabel(caption, parent);
    label->setGeometry(where);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(severalLines);
    return label;
}

// Returns -1 when nothing is selected. Otherwise it returns the top-level index, which is the port
// row because fill adds the names in their order.
int selectedRow(const QTreeWidget* list) {
    const QList<QTreeWidgetItem*> items = list->selectedItems();
    return items.isEmpty() ? -1 : list->indexOfTopLevelItem(items.front());
}
}

// The driver boxes stay null unless the driver tab is built, and Event_Open checks VS_Check before
// touching either box.
MidiSetupWindow::MidiSetupWindow() : VS_Check(nullptr), XP_Check(nullptr) {
    setWindowTitle("MIDI Setup");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    // Fixed size, because every control below is placed at absolute pixel positions.
    setFixedSize(589, 326);
    // The places below are measured for a small font; the desktop's default would overflow them.
    QFont small("Arial");
    small.setPixelSize(11);
    setFont(small);

    // Plain text, so a status or port name is shown exactly as given and never read as markup.
    Stat = text(this, "-", {5, 0, 579, 25}, true);
    Stat->setTextFormat(Qt::PlainText);
    Stat->setStyleSheet("color: rgb(0, 0, 128);");

    TabPanel1 = new QTabWidget(this);
    TabPanel1->setGeometry(5, 31, 579, 253);
    // The pages start without a parent and become part of the tab widget through addTab.
    auto* ports = new QWidget;
    auto* keyboard = new QWidget;
    TabPanel1->addTab(ports, "MIDI PORTS");
    TabPanel1->addTab(keyboard, "MIDI IN - KEYBOARD CONTROLLER");

    cbi = portList(ports, "MIDI IN PORT", onPage(17, 68, 269, 113));
    Cbo = portList(ports, "MIDI OUT PORT ", onPage(293, 68, 270, 113));
    text(ports, "Important : In order for the editor to control the Zuziv correctly set Global Settings:",
         onPage(17, 185, 240, 31), true);
    QLabel* settings = text(ports,
                            "MIDI Sysex Send/Receive:  ON\nMIDI Controller Send/Receive: ON\nParameter Send: NRPN\n"
                            "Parameter Receive: ALL",
                            onPage(17, 216, 245, 56), true);
    settings->setStyleSheet("color: rgb(0, 0, 64);");
    text(ports, "Send Edit Buffer Using:", onPage(281, 185, 123, 14));
    CheckBN = new QCheckBox("NRPN", ports);
    CheckBN->setGeometry(onPage(281, 211, 100, 20));
    CheckBS = new QCheckBox("Sysex", ports);
    CheckBS->setGeometry(onPage(281, 236, 100, 20));

    cbk = portList(keyboard, "MIDI IN (Midi Controller) ", onPage(13, 80, 270, 167));
    ChKbd = new QCheckBox("Activate MIDI Controller port", keyboard);
    ChKbd->setGeometry(onPage(348, 111, 230, 15));
    ChKbd->setToolTip("Activate MIDI Controller port");
    MIDIClock1 = new QCheckBox("Enable MIDI Clock Thru to Midi Out", keyboard);
    MIDIClock1->setGeometry(onPage(348, 138, 230, 20));

    // The driver tab is built when there is no current model, or when the model asks for it.
    const ModelProfile* model = ModelProfile::Current();
    if (!model || model->setupDriverTab) {
        auto* driver = new QWidget;
        TabPanel1->addTab(driver, "USB DRIVER SETTINGS");
        VS_Check = new QCheckBox("Vista / Windows 7 ", driver);
        VS_Check->setGeometry(onPage(48, 87, 137, 20));
        XP_Check = new QCheckBox("Windows XP", driver);
        XP_Check->setGeometry(onPage(48, 119, 138, 20));
        // Each click sets the flag and ShowDriver checks the two boxes again from it, so exactly
        // one of them ends up checked.
        connect(VS_Check, &QCheckBox::clicked, this, [this] {
            Session::WindowsXpDriver = false;
            ShowDriver();
        });
        connect(XP_Check, &QCheckBox::clicked, this, [this] {
            Session::WindowsXpDriver = true;
            ShowDriver();
        });
    }

    text(this, "MIDI Global Channel:", {63, 296, 122, 20});
    qSc = new QComboBox(this);
    qSc->setGeometry(197, 294, 133, 20);
    // Row index equals channel number: row 0 is all channels and rows 1-16 are the channels.
    for (const std::string& row : MidiSetup::ChannelRows()) qSc->addItem(QString::fromStdString(row));
    Gtt = new QPushButton("Poll", this);
    Gtt->setGeometry(401, 294, 69, 20);
    Gtt->setToolTip("Request Zuziv Device ID");
    // With autoDefault off, Enter does not press Poll; it reaches OK, which is the default button.
    Gtt->setAutoDefault(false);
    Welcl = new QPushButton("OK", this);
    Welcl->setGeometry(494, 295, 69, 20);
    Welcl->setDefault(true);

    connect(cbi, &QTreeWidget::itemSelectionChanged, this, [this] { cbi_Change(); });
    connect(Cbo, &QTreeWidget::itemSelectionChanged, this, [this] { Cbo_Change(); });
    connect(cbk, &QTreeWidget::itemSelectionChanged, this, [this] { cbk_Change(); });
    connect(ChKbd, &QCheckBox::toggled, this, [this](bool on) { ChKbd_Action(on); });
    // The flag follows the box directly, so Event_Open's setChecked, which holds no guard, also
    // writes through here with the value it just read.
    connect(MIDIClock1, &QCheckBox::toggled, this, [](bool on) { MidiMessages::ForwardSystem = on; });
    // A click always selects the clicked box of a pair and clears the other.
    connect(CheckBS, &QCheckBox::clicked, this, [this] {
        CurrentProgram::EditSendsNrpn = false;
        ShowSendMode();
    });
    connect(CheckBN, &QCheckBox::clicked, this, [this] {
        CurrentProgram::EditSendsNrpn = true;
        ShowSendMode();
    });
    // Every index change, the user's or the code's, reaches qSc_Change, which returns early while
    // sending is suppressed.
    connect(qSc, &QComboBox::currentIndexChanged, this, [this](int row) { qSc_Change(row); });
    connect(Gtt, &QPushButton::clicked, this, [] { MidiMessages::Poll(); });
    connect(Welcl, &QPushButton::clicked, this, [this] { close(); });

    // Set last, because Event_Open and SetupLink use controls that exist only once the constructor
    // has built them.
    made = this;
    Event_Open();
}

MidiSetupWindow::~MidiSetupWindow() {
    // Clears the pointer only when it points at this window. MidiSetupOpen is cleared in every
    // case.
    if (made == this) made = nullptr;
    MidiMessages::MidiSetupOpen = 0;
}

MidiSetupWindow* MidiSetupWindow::Existing() { return made; }

MidiSetupView& MidiSetupWindow::Link() {
    static SetupLink link;
    return link;
}

// Puts the window back to its opening state: the notice as status, the clock box, the channel, the
// send mode, cleared driver boxes and the first tab.
void MidiSetupWindow::Event_Open() {
    MidiMessages::MidiSetupOpen = 1;
    Stat->setText(MidiSetup::Notice);
    MIDIClock1->setChecked(MidiMessages::ForwardSystem);
    {
        const Session::SuppressSending guard;
        // The editor's channel as its 1-based number; "All Channels" is never chosen here.
        qSc->setCurrentIndex((PlayedNotes::MidiChannel & 0x0F) + 1);
    }
    ShowSendMode();
    // Both driver boxes start clear, whatever WindowsXpDriver holds, with their signals blocked
    // while they change.
    if (VS_Check) {
        const QSignalBlocker quietVs(VS_Check);
        const QSignalBlocker quietXp(XP_Check);
        VS_Check->setChecked(false);
        XP_Check->setChecked(false);
    }
    TabPanel1->setCurrentIndex(0);
}

void MidiSetupWindow::ShowSendMode() {
    CheckBS->setChecked(!CurrentProgram::EditSendsNrpn);
    CheckBN->setChecked(CurrentProgram::EditSendsNrpn);
}

void MidiSetupWindow::ShowDriver() {
    VS_Check->setChecked(!Session::WindowsXpDriver);
    XP_Check->setChecked(Session::WindowsXpDriver);
}

// Rows are numbered from 1 in the first column, and the full name is the tooltip because long
// names are cut in the middle. A selection outside the list leaves no row selected.
void MidiSetupWindow::fill(QTreeWidget* list, const std::vector<std::string>& names, int selected) {
    list->clear();
    for (std::size_t k = 0; k < names.size(); ++k) {
        const QString name = QString::fromStdString(names[k]);
        auto* row = new QTreeWidgetItem({QString::number(k + 1), name});
        row->setToolTip(1, name);
        list->addTopLevelItem(row);
    }
    if (selected >= 0 && selected < list->topLevelItemCount()) {
        list->topLevelItem(selected)->setSelected(true);
        list->setCurrentItem(list->topLevelItem(selected));
    }
}

// The guard covers all three fills and the switch, so the handlers that clearing and selecting set
// off do not connect ports.
void MidiSetupWindow::DisplayDevices() {
    const MidiSetup::PortLists lists = MidiSetup::DisplayDevices();
    const Session::SuppressSending guard;
    fill(cbi, lists.sources, lists.inputRow);
    fill(cbk, lists.sources, lists.controllerRow);
    ChKbd->setChecked(lists.controllerOn);
    fill(Cbo, lists.destinations, lists.outputRow);
}

// Runs every time the window becomes active, so plugged or unplugged devices show up without
// reopening it.
void MidiSetupWindow::Event_Activate() {
    MidiSetup::Enumerate();
    DisplayDevices();
    MidiMessages::Poll();
}

void MidiSetupWindow::cbi_Change() {
    if (Session::SendSuppressed) return;
    const int row = selectedRow(cbi);
    if (row < 0) return;
    // One source cannot feed both inputs: the controller keyboard goes off.
    if (selectedRow(cbk) == row && ChKbd->isChecked()) ChKbd->setChecked(false);
    MidiSetup::InputChosen(row);
}

void MidiSetupWindow::Cbo_Change() {
    if (Session::SendSuppressed) return;
    const int row = selectedRow(Cbo);
    if (row >= 0) MidiSetup::OutputChosen(row);
}

void MidiSetupWindow::cbk_Change() {
    if (Session::SendSuppressed) return;
    const int row = selectedRow(cbk);
    // Passes along the input row and the switch state, which ControllerChosen needs to refuse the
    // input's row and to tell a disconnect from a connect.
    if (row >= 0) MidiSetup::ControllerChosen(row, selectedRow(cbi), ChKbd->isChecked());
}

void MidiSetupWindow::ChKbd_Action(bool on) {
    if (Session::SendSuppressed) return;
    // Switching it off again runs this handler once more, with the box clear.
    if (MidiSetup::ControllerSwitched(on, selectedRow(cbk), selectedRow(cbi))) ChKbd->setChecked(false);
}

void MidiSetupWindow::qSc_Change(int row) {
    // A row of -1 arrives when the pop-up has no current item.
    if (Session::SendSuppressed || row < 0) return;
    const ModelProfile* model = ModelProfile::Current();
    if (!model) return;
    // The model decides whether the row changes the editor's MIDI channel, or only the desktop
    // value at ChannelIndex.
    if (model->setupChannelMovesEditor) GlobalSettings::SetMidiChan(row);
    else GlobalSettings::SetDesktopValue(ChannelIndex, row);
}

void MidiSetupWindow::showEvent(QShowEvent* event) {
    // A new opening after a close starts from the first state.
    if (MidiMessages::MidiSetupOpen == 0) Event_Open();
    QWidget::showEvent(event);
}

void MidiSetupWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Only the change that makes this window active refreshes the lists and polls; losing focus
    // does nothing.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Event_Activate();
}

void MidiSetupWindow::closeEvent(QCloseEvent* event) {
    // With the flag at 0, the next showEvent runs Event_Open again, and ShowSetupChannel leaves
    // the pop-up alone until then.
    MidiMessages::MidiSetupOpen = 0;
    QWidget::closeEvent(event);
}
