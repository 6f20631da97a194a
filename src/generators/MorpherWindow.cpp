/*
 * Builds the Morpher's widgets at fixed positions and routes each one's signal to a handler;
 * Event_Open then fills the lists, loads bank A, collapses the window and takes the edit buffer as
 * the base. Get copies SharedState::EditBuffer into Morphing::Base, and choosing a target row
 * calls MorphToTarget, which hands ExcFPar and the chosen slot to Morphing::MorphToTarget. Slider
 * moves then send entries of Morphing::Steps through ProgramSend, with SlidTag stopping a repeat
 * of the step just sent. The option flags live in Morphing::OptionFlags: Q_A_Click toggles them
 * and Event_Activate copies them back onto the boxes. The constructor records the single instance
 * and the destructor clears it.
 */
#include "generators/MorpherWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <functional>

#include "commands/ProgramSend.h"
#include "core/Session.h"
#include "core/SharedState.h"
#include "keyboards/TypedKeys.h"
#include "library/ProgramLibrary.h"
#include "shell/TransparencyPopup.h"

namespace {
MorpherWindow* instance = nullptr;

// The slider's top value, so 0..Steps indexes every entry of Morphing::Steps.
constexpr int Steps = Morphing::StepCount - 1;

// The small square in the top right corner that opens the transparency pop-up.
class TransparencyCorner : public QWidget {
public:
    TransparencyCorner(QWidget* parent, std::function<void()> pressed) : QWidget(parent), pressed_(std::move(pressed)) {
        setToolTip("Window Transparency");
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Qt angles are in sixteenths of a degree, counterclockwise from three o'clock, so the pie
        // from 90 over 180 degrees fills the left half of the outlined disc.
        const QRectF disc = QRectF(rect()).adjusted(3.5, 4.5, -3.5, -3.5);
        painter.setPen(QColor(0x000080));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(disc);
        painter.setBrush(QColor(0x000080));
        painter.drawPie(disc, 90 * 16, 180 * 16);
    }
    // The press is left to the window as well.
    void mousePressEvent(QMouseEvent* event) override {
        pressed_();
        // Ignoring the event passes the press on to the parent window.
        event->ignore();
    }

private:
    std::function<void()> pressed_;
};

// Uses the string's length rather than a terminator, so every byte maps one-to-one to a character.
QString Latin1(const std::string& text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

QPushButton* Button(const QString& caption, QWidget* parent, const QRect& where) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(where);
    // Buttons never take focus, so keys reach the window's own keyPressEvent.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QLabel* Label(const QString& text, QWidget* parent, const QRect& where) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(where);
    return label;
}

// The preserve boxes one below the other, in this order.
constexpr struct {
    int flag;
    const char* caption;
} PreserveBoxes[] = {
    {Morphing::PreserveSequencer, "Preserve base Sequencer"},
    {Morphing::PreserveFreqTune, "Preserve Freq/Tune"},
    {Morphing::PreserveOscillators, "Preserve base Oscillators"},
    {Morphing::PreserveModulation, "Preserve base Mod Sources/Dest"},
    {Morphing::PreserveControls, "Preserve base Controls Setting"},
};
}

MorpherWindow* MorpherWindow::Find() { return instance; }

MorpherWindow::MorpherWindow() : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    instance = this;
    setWindowTitle("Morpher");
    setFocusPolicy(Qt::StrongFocus);

    // The morph controls.
    MorphLabel = Label("Morph", this, {10, 8, 240, 16});
    QPalette navy = MorphLabel->palette();
    navy.setColor(QPalette::WindowText, QColor(0x000080));
    MorphLabel->setPalette(navy);
    qSv = new QSlider(Qt::Horizontal, this);
    qSv->setGeometry(10, 34, 200, 20);
    qSv->setRange(0, Steps);
    qSv->setSingleStep(1);
    qSv->setPageStep(20);
    qSv->setTracking(true);
    qSv->setFocusPolicy(Qt::NoFocus);
    connect(qSv, &QSlider::valueChanged, this, [this] { qSv_Change(); });
    PerLab = Label("0 %", this, {216, 36, 44, 16});
    CB1 = new QCheckBox("Live Scroll", this);
    CB1->setGeometry(10, 63, 110, 20);
    CB1->setFocusPolicy(Qt::NoFocus);

    Label1[0] = Label("Bank:", this, {266, 8, 56, 16});
    Label1[1] = Label("Program:", this, {266, 36, 56, 16});
    // Captions A, B, C, 36 px apart: bank 2 sits at x = 326 + 72 = 398.
    for (std::size_t b = 0; b < BankX.size(); ++b) {
        BankX[b] = Button(QString(QChar('A' + static_cast<int>(b))), this, {326 + 36 * static_cast<int>(b), 6, 34, 20});
        connect(BankX[b], &QPushButton::clicked, this, [this, b] { BankX_Click(static_cast<int>(b)); });
    }
    PrGrid = new QComboBox(this);
    PrGrid->setGeometry(326, 32, 191, 22);
    PrGrid->setFocusPolicy(Qt::NoFocus);
    connect(PrGrid, &QComboBox::currentIndexChanged, this, [this] { PrGrid_Change(); });
    ChangeTrans = new TransparencyCorner(this, [this] { ChangeTrans_MouseDown(); });
    ChangeTrans->setGeometry(WindowWidth - 17, 0, 17, 18);

    const struct {
        Command index;
        const char* caption;
        QRect where;
    } commands[] = {
        {Get, "Get", {440, 6, 66, 20}},
        {AddToLib, "Add to Lib", {230, 63, 90, 20}},
        {More, "More", {326, 63, 90, 20}},
        {Close, "Close", {422, 63, 95, 20}},
        {Hide, "Hide", {422, 223, 95, 20}},
    };
    for (const auto& c : commands) {
        QPushButton* button = Button(c.caption, this, c.where);
        // c is captured by value so each button keeps its own command index after the loop.
        connect(button, &QPushButton::clicked, this, [this, c] { Command2_Click(c.index); });
        Command2[static_cast<std::size_t>(c.index)] = button;
    }
    Command2[Close]->setDefault(true);

    // The options.
    int top = 98;
    // Five boxes stacked 20 px apart from y = 98 (the last at 178), stored by flag index; Q_A
    // slots with no flag stay null and every loop skips them.
    for (const auto& option : PreserveBoxes) {
        auto* box = new QCheckBox(option.caption, this);
        box->setGeometry(10, top, 300, 20);
        top += 20;
        Q_A[static_cast<std::size_t>(option.flag)] = box;
    }
    Q_A[Morphing::UseController] = new QCheckBox("Use Controller", this);
    Q_A[Morphing::UseController]->setGeometry(10, 200, 120, 20);
    for (std::size_t k = 0; k < Q_A.size(); ++k) {
        if (!Q_A[k]) continue;
        Q_A[k]->setFocusPolicy(Qt::NoFocus);
        connect(Q_A[k], &QCheckBox::clicked, this, [this, k] { Q_A_Click(static_cast<int>(k)); });
    }
    CntNo = new QComboBox(this);
    CntNo->setGeometry(134, 199, 200, 22);
    CntNo->setFocusPolicy(Qt::NoFocus);
    connect(CntNo, &QComboBox::currentIndexChanged, this, [this] { CntNo_Click(); });
    ChNo = new QComboBox(this);
    ChNo->setGeometry(340, 199, 76, 22);
    ChNo->setFocusPolicy(Qt::NoFocus);
    connect(ChNo, &QComboBox::currentIndexChanged, this, [this] { ChNo_Click(); });

    Event_Open();
}

MorpherWindow::~MorpherWindow() {
    if (instance == this) instance = nullptr;
}

// Close sits at y 63 with height 20, giving 93; Hide at y 223 gives 253.
int MorpherWindow::CollapsedHeight() const { return Command2[Close]->geometry().y() + Command2[Close]->height() + 10; }
int MorpherWindow::ExpandedHeight() const { return Command2[Hide]->geometry().y() + Command2[Hide]->height() + 10; }
void MorpherWindow::Collapse() { setFixedSize(WindowWidth, CollapsedHeight()); }
void MorpherWindow::Expand() { setFixedSize(WindowWidth, ExpandedHeight()); }

void MorpherWindow::Event_Open() {
    {
        // Blocked so filling does not fire CntNo_Click or ChNo_Click and overwrite the stored
        // controller and channel before they are read below.
        const QSignalBlocker quietController(CntNo);
        const QSignalBlocker quietChannel(ChNo);
        for (const std::string& name : SharedState::ControllerNames) CntNo->addItem(Latin1(name));
        for (int channel = 1; channel <= 16; ++channel) ChNo->addItem("Chn. " + QString::number(channel));
    }
    {
        // Bank A fills the list without choosing a target yet.
        const Session::SuppressSending guard;
        // PrGrid_Change returns at once while Session::SendSuppressed is set, so ZuzPr and the
        // slider stay untouched here.
        BankX_Click(0);
    }
    Collapse();
    // Takes the base from the edit buffer and morphs it against the defaults ZuzBn 0 and ZuzPr 0.
    Command2_Click(Get);
    // Q_A_Click toggles rather than sets, so this flips the stored PreserveSequencer flag; it is
    // also the first call here to fill ExcFPar.
    Q_A_Click(Morphing::PreserveSequencer);
    // Zero counts as unset and becomes 30. The combo index is the controller number, and this call
    // fires CntNo_Click, which writes the value back.
    if (Morphing::ControllerNumber == 0) Morphing::ControllerNumber = 30;
    CntNo->setCurrentIndex(Morphing::ControllerNumber);
    // Index 0 is "Chn. 1".
    ChNo->setCurrentIndex(Morphing::ControllerChannel);
}

void MorpherWindow::Event_Activate() {
    ShowLabel();
    for (std::size_t k = 0; k < Q_A.size(); ++k) {
        if (!Q_A[k]) continue;
        const QSignalBlocker quiet(Q_A[k]);
        // Only a flag equal to 1 shows as checked.
        Q_A[k]->setChecked(Morphing::OptionFlags[k] == 1);
    }
    setFocus();
}

void MorpherWindow::ShowLabel() {
    // The target's caption is turned back into Latin-1 bytes to build the label.
    MorphLabel->setText(Latin1(Morphing::MorphLabel(Morphing::Base.Name(), PrGrid->currentText().toLatin1().toStdString())));
}

void MorpherWindow::Command2_Click(int index) {
    switch (index) {
    case Close:
        Collapse();
        hide();
        break;
    case More:
        // More toggles by comparing the current height with the expanded one.
        if (height() == ExpandedHeight()) Collapse();
        else Expand();
        break;
    case Hide: Collapse(); break;
    case Get:
        Morphing::Base.CopyFrom(SharedState::EditBuffer);
        ShowLabel();
        MorphToTarget();
        break;
    case AddToLib: ProgramLibrary::Libra_AddCurrent(); break;
    default: break;
    }
}

void MorpherWindow::BankX_Click(int bank) {
    // A bank whose slot 0 is not in the store is refused and the list keeps its rows.
    if (!SharedState::InStore(bank, 0)) return;
    {
        const QSignalBlocker quiet(PrGrid);
        PrGrid->clear();
        for (int p = 0; p < SharedState::ProgramsPerBank; ++p)
            PrGrid->addItem(Latin1(Morphing::ProgramRow(bank, p)));
        // After clear and addItem the index would already be 0; resetting it to -1 makes the next
        // setCurrentIndex(0) a real change that emits and runs PrGrid_Change.
        PrGrid->setCurrentIndex(-1);
    }
    // Set before the row change so MorphToTarget reads the new bank.
    ZuzBn = bank;
    // Choosing the first row is choosing the target.
    PrGrid->setCurrentIndex(0);
}

void MorpherWindow::PrGrid_Change() {
    const int row = PrGrid->currentIndex();
    // -1 comes from a cleared list.
    if (row < 0 || Session::SendSuppressed) return;
    ZuzPr = row;
    ShowLabel();
    MorphToTarget();
    // Each change of the slider sends its step: the base first, then the target.
    qSv->setValue(0);
    qSv->setValue(Steps);
    if (qSv->value() != SlidTag) {
        ShowStep(qSv->value());
        const Zuziv_program& step = Morphing::Steps[static_cast<std::size_t>(qSv->value())];
        if (step.OK()) ProgramSend::Send_Edit_Program(step, true);
        SlidTag = qSv->value();
    }
}

void MorpherWindow::ShowStep(int value) { PerLab->setText(QString::number(value) + " %"); }

void MorpherWindow::qSv_Change() {
    const int value = qSv->value();
    // Stops a second send of the step already sent.
    if (value == SlidTag) return;
    ShowStep(value);
    // Only the instrument's edit buffer takes the step; the editor's stays.
    const Zuziv_program& step = Morphing::Steps[static_cast<std::size_t>(value)];
    if (step.OK()) ProgramSend::Send_Edit_Program(step, CB1->isChecked());
    SlidTag = value;
}

void MorpherWindow::Q_A_Click(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= Q_A.size() || !Q_A[static_cast<std::size_t>(index)]) return;
    int& flag = Morphing::OptionFlags[static_cast<std::size_t>(index)];
    // Any value other than 0 becomes 0.
    flag = flag == 0 ? 1 : 0;
    {
        const QSignalBlocker quiet(Q_A[static_cast<std::size_t>(index)]);
        Q_A[static_cast<std::size_t>(index)]->setChecked(flag == 1);
    }
    // Use Controller changes neither the kept bytes nor the steps.
    if (index == Morphing::UseController) return;
    // The new steps go out with the slider's next move.
    FillKeepFlags();
    MorphToTarget();
}

void MorpherWindow::CntNo_Click() {
    // An empty list reports -1, which is ignored.
    if (CntNo->currentIndex() >= 0) Morphing::ControllerNumber = CntNo->currentIndex();
}

void MorpherWindow::ChNo_Click() {
    if (ChNo->currentIndex() >= 0) Morphing::ControllerChannel = ChNo->currentIndex();
}

void MorpherWindow::ChangeTrans_MouseDown() { TransparencyPopup::Get().ShowMe(this, TransparencyNumber); }

void MorpherWindow::FillKeepFlags() { Morphing::FillKeepFlags(ExcFPar); }

void MorpherWindow::MorphToTarget() {
    static const Zuziv_program none;
    // A slot not in the store morphs toward a default-constructed program; it is static so the
    // reference outlives the call.
    const Zuziv_program& target = SharedState::InStore(ZuzBn, ZuzPr) ? SharedState::Slot(ZuzBn, ZuzPr) : none;
    Morphing::MorphToTarget(ExcFPar, target);
}

void MorpherWindow::changeEvent(QEvent* event) {
    // Each activation resyncs the label and the boxes and takes the keyboard focus.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Event_Activate();
    QWidget::changeEvent(event);
}

// The window lives on: closing collapses and hides it.
void MorpherWindow::closeEvent(QCloseEvent* event) {
    // Collapsing first makes the window reopen with only the morph controls.
    Collapse();
    event->accept();
}

void MorpherWindow::keyPressEvent(QKeyEvent* event) {
    // Return or Enter works the default Close button; every other key goes to TypedKeys.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Command2[Close]->click();
        return;
    }
    TypedKeys::Pressed(*event);
}

// Releases go to TypedKeys as well, matching the presses.
void MorpherWindow::keyReleaseEvent(QKeyEvent* event) { TypedKeys::Released(*event); }
