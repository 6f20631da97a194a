/*
 * Builds the Sequencer Functions tool window and connects its controls to the static StepFunctions
 * state. The track buttons set StepFunctions::FunctionTrack, the two range sliders set its from
 * and to steps, and the "Move <>" slider drives MoveBegin and MoveTo. The two lists and the arrow
 * buttons call ApplyChord or ApplyFunction, and each call that goes through enables Undo. Each
 * activation runs StepFunctions::Activate and then ShowRange, which pushes the range back into the
 * sliders, the labels and the panel's selection; deactivation and closing clear that selection.
 * The panel is reached only through the PanelFinder, which may give null.
 */
#include "sequencer/SequencerFunctionsWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <algorithm>

#include "controls/ListRows.h"
#include "core/SharedState.h"
#include "sequencer/SequencerPanel.h"
#include "sequencer/StepFunctions.h"

namespace {
// Holds the most recently constructed window. The destructor clears it only while it still points
// at the window being destroyed, so destroying an older window leaves a newer one registered.
SequencerFunctionsWindow* instance = nullptr;

// The size is applied as a pixel size, not a point size.
QFont SizedFont(int points, bool bold = false) {
    QFont font;
    font.setPixelSize(points);
    font.setBold(bold);
    return font;
}

// For example, with a bounds width of 60 and a text hint of 72 the label widens by 12 to 72; with
// a hint of 50, max(0, -10) is 0 and the width stays 60.
QLabel* MakeLabel(QWidget* parent, const QString& text, QRect bounds, int points = 12) {
    auto* label = new QLabel(text, parent);
    label->setFont(SizedFont(points));
    // Never narrower than its text.
    label->setGeometry(bounds.adjusted(0, 0, std::max(0, label->sizeHint().width() - bounds.width()), 0));
    return label;
}

// Tracking makes valueChanged fire throughout a drag, so the range and the rotation follow the
// handle live rather than waiting for release.
QSlider* MakeSlider(QWidget* parent, QRect bounds, int minimum, int maximum, int value) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setGeometry(bounds);
    slider->setRange(minimum, maximum);
    slider->setValue(value);
    slider->setTracking(true);
    return slider;
}

// The rows are views with an explicit length and are converted as UTF-8 by size, so they need not
// be null-terminated. Scroll bars stay off because FitContent makes each list tall enough to show
// every row.
template <std::size_t N>
QListWidget* MakeList(QWidget* parent, const std::array<std::string_view, N>& rows, QRect bounds) {
    auto* list = new QListWidget(parent);
    list->setGeometry(bounds);
    list->setFont(SizedFont(11));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Dark cells, white text; the selected row keeps the list's highlight with black text.
    list->setStyleSheet(
        "QListWidget { background: rgb(61,61,61); color: white; }"
        "QListWidget::item { height: 14px; }"
        "QListWidget::item:selected { color: black; }");
    for (std::string_view row : rows) list->addItem(QString::fromUtf8(row.data(), static_cast<int>(row.size())));
    return list;
}
}

SequencerFunctionsWindow::SequencerFunctionsWindow(PanelFinder panel, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      panel_(std::move(panel)) {
    instance = this;
    setWindowTitle("Sequencer Functions");
    setFocusPolicy(Qt::StrongFocus);
    // Each lambda captures its own t, so button t calls SeqNu_Click with the index 0 to 3.
    for (int t = 0; t < 4; ++t) {
        auto* button = new QPushButton(QString("Seq %1").arg(t + 1), this);
        button->setGeometry(3, 12 + 32 * t, 69, 20);
        button->setFont(SizedFont(11));
        connect(button, &QPushButton::clicked, this, [this, t] { SeqNu_Click(t); });
        SeqNu_[static_cast<std::size_t>(t)] = button;
    }
    auto* title = MakeLabel(this, "Sequencer Functions", {97, 13, 186, 20}, 14);
    title->setFont(SizedFont(14, true));
    MakeLabel(this, "From Step:", {76, 40, 60, 20});
    MakeLabel(this, "To Step:", {76, 68, 60, 20});
    MakeLabel(this, "Move <>", {76, 102, 60, 20});
    // Slider values are 0-based step indices; the labels beside them show each value plus one.
    qSv_[0] = MakeSlider(this, {139, 45, 100, 16}, 0, 14, 0);
    qSv_[1] = MakeSlider(this, {139, 73, 100, 16}, 1, 15, 1);
    // ShowRange later resets this maximum to StepFunctions::RangeLength().
    qSM_ = MakeSlider(this, {139, 107, 100, 16}, 0, 15, 0);
    for (int i = 0; i < 2; ++i) {
        Qsp_[static_cast<std::size_t>(i)] = MakeLabel(this, "-", {245, 40 + 28 * i, 30, 20});
        Qsp_[static_cast<std::size_t>(i)]->setAlignment(Qt::AlignCenter);
        connect(qSv_[static_cast<std::size_t>(i)], &QSlider::valueChanged, this,
                [this, i](int value) { RangeChanged(i, value); });
    }
    // The rotation counts from the range as it is when the slider is taken,
    // at the value the slider stands at.
    connect(qSM_, &QSlider::sliderPressed, this, [this] { StepFunctions::MoveBegin(qSM_->value()); });
    // This also fires for programmatic setValue calls, except inside ShowRange, where signals are
    // blocked.
    connect(qSM_, &QSlider::valueChanged, this, [](int value) { StepFunctions::MoveTo(value); });

    MakeLabel(this, "Chords", {287, 0, 100, 13}, 11);
    MakeLabel(this, "Functions", {399, 0, 100, 13}, 11);
    MakeLabel(this, "Control Adjust", {498, 0, 93, 13}, 11);
    List1_ = MakeList(this, StepFunctions::ChordRows, {287, 13, 100, 127});
    List2_ = MakeList(this, StepFunctions::FunctionRows, {399, 13, 100, 127});
    // Pressing a row clears the other list's selection, so only the last choice shows as selected.
    // The row index is passed on as the code. itemPressed fires again on a row that is already
    // selected, so the same chord can be applied repeatedly.
    connect(List1_, &QListWidget::itemPressed, this, [this](QListWidgetItem* item) {
        List2_->clearSelection();
        ApplyChord(List1_->row(item));
    });
    connect(List2_, &QListWidget::itemPressed, this, [this](QListWidgetItem* item) {
        List1_->clearSelection();
        ApplyFunction(List2_->row(item));
    });

    adjustUp_ = new QToolButton(this);
    adjustUp_->setArrowType(Qt::UpArrow);
    adjustUp_->setGeometry(511, 16, 13, 11);
    adjustDown_ = new QToolButton(this);
    adjustDown_->setArrowType(Qt::DownArrow);
    adjustDown_->setGeometry(511, 28, 13, 11);
    // The arrows reuse ApplyFunction with StepFunctions' AdjustUp and AdjustDown codes, so they
    // also enable Undo.
    connect(adjustUp_, &QToolButton::clicked, this, [this] { ApplyFunction(StepFunctions::AdjustUp); });
    connect(adjustDown_, &QToolButton::clicked, this, [this] { ApplyFunction(StepFunctions::AdjustDown); });

    ButU_ = new QPushButton("Undo", this);
    ButU_->setGeometry(522, 89, 69, 20);
    ButU_->setFont(SizedFont(11));
    connect(ButU_, &QPushButton::clicked, this, &SequencerFunctionsWindow::Undo);
    ButD_ = new QPushButton("Done", this);
    ButD_->setGeometry(522, 114, 69, 20);
    ButD_->setFont(SizedFont(11));
    // Done only closes; the cleanup happens in closeEvent.
    connect(ButD_, &QPushButton::clicked, this, &QWidget::close);
    // Must come after every child is created, because FitContent measures all direct children.
    FitContent();
}

// The places above start at the window's edges and cut the lists' last row:
// the lists show their nine rows whole, everything moves in by a margin and
// the window takes the size of what it holds.
void SequencerFunctionsWindow::FitContent() {
    constexpr int Margin = 8;
    for (QListWidget* list : {List1_, List2_}) {
        list->ensurePolished();
        // ensurePolished applies the style sheet's 14px item height before sizeHintForRow(0) reads
        // it.
        list->setFixedHeight(ListRows::HeightFor(*list, list->sizeHintForRow(0), list->count()));
    }
    QRect held;
    // The union starts from an empty rect, so the first child's geometry becomes its base.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) held |= child->geometry();
    // For example, if the leftmost child sits at x=3 and the topmost at y=0, the shift is (5, 8),
    // and the window becomes the union's size plus 16 in each direction.
    const QPoint shift = QPoint(Margin, Margin) - held.topLeft();
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) child->move(child->pos() + shift);
    setFixedSize(held.size() + QSize(2 * Margin, 2 * Margin));
}

SequencerFunctionsWindow::~SequencerFunctionsWindow() {
    if (instance == this) instance = nullptr;
}

SequencerFunctionsWindow* SequencerFunctionsWindow::Find() { return instance; }

void SequencerFunctionsWindow::SeqNu_Click(int track) {
    // A track outside 0..TrackCount-1 changes nothing.
    if (track < 0 || track >= StepFunctions::TrackCount) return;
    StepFunctions::FunctionTrack = track;
    if (SequencerPanel* panel = panel_ ? panel_() : nullptr) {
        // Every track's selection (track -1) is cleared first, so a previous track's range does
        // not stay highlighted before the current range is selected. ShowRange reuses this method
        // to redraw the highlight.
        panel->SelectSteps(-1, 0, StepFunctions::StepsPerTrack - 1, false);
        panel->SelectSteps(StepFunctions::FunctionTrack, StepFunctions::RangeFrom, StepFunctions::RangeTo, true);
    }
}

void SequencerFunctionsWindow::ApplyChord(int chord) {
    // A negative row is ignored.
    if (chord < 0) return;
    StepFunctions::ApplyChord(chord);
    ButU_->setEnabled(true);
}

void SequencerFunctionsWindow::ApplyFunction(int code) {
    if (code < 0) return;
    StepFunctions::ApplyFunction(code);
    ButU_->setEnabled(true);
}

void SequencerFunctionsWindow::Undo() {
    // The button is disabled once the last entry is undone. ApplyChord, ApplyFunction and
    // closeEvent enable it again, and pressing it with an empty stack does nothing.
    if (StepFunctions::UndoStack.empty()) return;
    StepFunctions::Undo();
    if (StepFunctions::UndoStack.empty()) ButU_->setEnabled(false);
}

void SequencerFunctionsWindow::RangeChanged(int index, int value) {
    // Index 0 is the From slider; any other index is To.
    if (index == 0)
        StepFunctions::SetFrom(value);
    else
        StepFunctions::SetTo(value);
    ShowRange();
}

// Sliders, labels and the panel's selection follow the range; the "Move <>"
// slider starts again at 0 without touching a step.
void SequencerFunctionsWindow::ShowRange() {
    {
        // The blockers stop these setValue calls from re-entering RangeChanged or MoveTo. They are
        // released at the end of this inner scope, before MoveBegin runs.
        const QSignalBlocker from(qSv_[0]);
        const QSignalBlocker to(qSv_[1]);
        const QSignalBlocker move(qSM_);
        qSv_[0]->setValue(StepFunctions::RangeFrom);
        qSv_[1]->setValue(StepFunctions::RangeTo);
        qSM_->setMaximum(StepFunctions::RangeLength());
        qSM_->setValue(0);
    }
    // Restarts the rotation from the new range at position 0.
    StepFunctions::MoveBegin(qSM_->value());
    Qsp_[0]->setText(QString::number(StepFunctions::RangeFrom + 1));
    Qsp_[1]->setText(QString::number(StepFunctions::RangeTo + 1));
    SeqNu_Click(StepFunctions::FunctionTrack);
}

void SequencerFunctionsWindow::ClearSelection() {
    if (SequencerPanel* panel = panel_ ? panel_() : nullptr) panel->SelectSteps(-1, 0, StepFunctions::StepsPerTrack - 1, false);
}

// Opens centred over the main window the first time.
void SequencerFunctionsWindow::showEvent(QShowEvent* event) {
    // The panel is looked up only until the window has been placed once. placed_ is set only when
    // a panel exists, so if none exists at the first show, centring is tried again at the next
    // show.
    SequencerPanel* panel = panel_ && !placed_ ? panel_() : nullptr;
    if (panel) {
        placed_ = true;
        move(panel->window()->geometry().center() - rect().center());
    }
    QWidget::showEvent(event);
}

bool SequencerFunctionsWindow::event(QEvent* event) {
    // The order matters: Activate runs first, ShowRange then reads the range it leaves, and the
    // shared flag is set last. SequencerPanel::CloseMe checks that flag to hide this window.
    if (event->type() == QEvent::WindowActivate) {
        StepFunctions::Activate();
        ShowRange();
        setFocus();
        SharedState::SequencerFunctionsOpen = 1;
    } else if (event->type() == QEvent::WindowDeactivate) {
        // Deactivation only removes the highlight on the panel; the range stays in StepFunctions.
        ClearSelection();
    }
    return QWidget::event(event);
}

// The registry keeps the window; what a new window would start with is set here.
void SequencerFunctionsWindow::closeEvent(QCloseEvent* event) {
    ClearSelection();
    StepFunctions::FunctionsClosed();
    SharedState::SequencerFunctionsOpen = 0;
    List1_->clearSelection();
    List2_->clearSelection();
    ButU_->setEnabled(true);
    QWidget::closeEvent(event);
}
