/*
 * Builds the modal write dialog at fixed geometry and keeps its state in a WriteEdit, copying that
 * state back into the widgets after each change. Each show requested by the program runs
 * Event_Activate, which refills the name, the category, the bank combo and the slot grid. Changing
 * the combo reloads the grid rows and reselects the current program's slot. OK passes the typed
 * text, the bank and the grid's selected row to WriteEdit, and the dialog closes only when the
 * write succeeds. A file-scope pointer lets Find reach the last dialog constructed.
 */
#include "banks/WriteProgramDialog.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>

#include "banks/BankGrid.h"
#include "banks/ClickLabel.h"
#include "controls/ControlFaces.h"
#include "keyboards/TypedKeys.h"
#include "shell/SharedMenus.h"

namespace {
// Set by each constructor and cleared only by the destructor of the dialog it points at. So
// destroying an older dialog leaves a newer one's pointer in place.
WriteProgramDialog* openDialog = nullptr;

const QColor Ground(64, 29, 13);
const QColor RowText(0, 255, 255);
const QColor SelectedGround(0, 255, 255);

// Each byte becomes the character of the same code. Name bytes above 127 therefore show as single
// characters instead of being decoded as UTF-8.
QString latin1(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The parent owns the label through Qt's object tree, so no caller deletes it.
QLabel* label(const char* text, QWidget* parent, int left, int top, int width, int height) {
    auto* made = new QLabel(text, parent);
    made->setTextFormat(Qt::PlainText);
    made->setFont(ControlFaces::TextFont(12));
    made->setGeometry(left, top, width, height);
    return made;
}
}

WriteProgramDialog* WriteProgramDialog::Find() { return openDialog; }

WriteProgramDialog::WriteProgramDialog()
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle("Write Program to Zuziv");
    setFixedSize(409, 234);
    setWindowModality(Qt::ApplicationModal);
    setFocusPolicy(Qt::StrongFocus);

    label("Destination:", this, 28, 11, 67, 15);
    Combo2_ = new QComboBox(this);
    Combo2_->setGeometry(114, 4, 85, 22);
    Combo2_->setFont(ControlFaces::TextFont(12));
    Combo2_->addItems({"BANK A", "BANK B", "BANK C"});
    Combo2_->setToolTip("Select destination sound bank");
    // Event_Activate sets the index with signals blocked and then calls Combo2_Change itself. This
    // handler therefore runs only for the user's choices.
    connect(Combo2_, &QComboBox::currentIndexChanged, this, [this](int bank) { Combo2_Change(bank); });

    label("New Name:", this, 28, 39, 70, 16);
    sper_ = new QLineEdit(this);
    sper_->setGeometry(114, 35, 159, 22);
    sper_->setFont(ControlFaces::TextFont(14));
    sper_->setToolTip("Enter new patch name here");
    QPalette field = sper_->palette();
    field.setColor(QPalette::Base, QColor(193, 255, 82));
    field.setColor(QPalette::Text, Qt::black);
    sper_->setPalette(field);

    // The caption and the category text share one handler, so a click on either pops the same
    // category menu with the tag "WR".
    const auto categories = [] { SharedMenus::Get().PopCatMenu("WR"); };
    Categ11_ = new ClickLabel("Program Category:", this, categories);
    Categ11_->setFont(ControlFaces::TextFont(12));
    Categ11_->setGeometry(28, 59, 115, 20);
    Categ_ = new ClickLabel("Category", this, categories);
    Categ_->setFont(ControlFaces::TextFont(12, true));
    Categ_->setGeometry(155, 59, 155, 20);
    QPalette dark = Categ_->palette();
    dark.setColor(QPalette::WindowText, QColor(0, 0, 64));
    Categ_->setPalette(dark);

    BankCombo_ = new BankGrid(3, 16, 12, this);
    BankCombo_->setGeometry(20, 82, 270, 140);
    BankCombo_->horizontalHeader()->hide();
    BankCombo_->setColumnWidth(0, 36);
    BankCombo_->setColumnWidth(1, 114);
    BankCombo_->horizontalHeader()->setStretchLastSection(true);
    BankCombo_->setGridStyle(Qt::DotLine);
    BankCombo_->setFocusPolicy(Qt::NoFocus);
    // A selected row gets a cyan ground with black text; every other row gets the dark ground with
    // cyan text.
    BankCombo_->SetPainting(
        [](QPainter& painter, const QRect& cell, int, int, bool selected) {
            painter.fillRect(cell, selected ? SelectedGround : Ground);
        },
        [](int, int, bool selected) { return selected ? QColor(Qt::black) : RowText; });

    scl_ = new QPushButton("Cancel", this);
    scl_->setGeometry(304, 162, 85, 20);
    // Only OK is the default button. Return is also caught in keyPressEvent, so it never reaches
    // Cancel.
    scl_->setAutoDefault(false);
    connect(scl_, &QPushButton::clicked, this, [this] { close(); });
    oks_ = new QPushButton("OK", this);
    oks_->setGeometry(304, 195, 86, 20);
    oks_->setDefault(true);
    connect(oks_, &QPushButton::clicked, this, [this] { oks_Action(); });
    openDialog = this;
}

WriteProgramDialog::~WriteProgramDialog() {
    if (openDialog == this) openDialog = nullptr;
}

void WriteProgramDialog::Event_Activate() {
    edit_.Event_Activate();
    sper_->setText(latin1(edit_.name));
    Categ_->setText(latin1(edit_.category));
    {
        // With signals blocked, setting the index cannot start a first Combo2_Change. The explicit
        // call below then runs it exactly once, even when the index did not change and no signal
        // would have fired.
        const QSignalBlocker quiet(Combo2_);
        Combo2_->setCurrentIndex(edit_.bank);
    }
    Combo2_Change(edit_.bank);
    sper_->setFocus();
}

void WriteProgramDialog::Combo2_Change(int bank) {
    edit_.Combo2_Change(bank);
    const std::vector<WriteEdit::SlotRow> rows = WriteEdit::Rows(edit_.bank);
    BankCombo_->SetRowCount(static_cast<int>(rows.size()));
    for (std::size_t slot = 0; slot < rows.size(); ++slot) {
        BankCombo_->SetCell(static_cast<int>(slot), 0, rows[slot].number);
        BankCombo_->SetCell(static_cast<int>(slot), 1, rows[slot].name);
    }
    // edit_.slot is -1 when the current program's number is not in the chosen bank.
    BankCombo_->SelectRow(edit_.slot);
}

void WriteProgramDialog::SetCategory(int category) {
    edit_.ChooseCategory(category);
    Categ_->setText(latin1(edit_.category));
}

void WriteProgramDialog::oks_Action() {
    // The slot is the grid's current selection, not edit_.slot, so a row the user clicked wins.
    // The dialog closes only when the write succeeds.
    if (edit_.oks_Action(sper_->text().toStdString(), edit_.bank, BankCombo_->ListIndex())) close();
}

// Spontaneous show events come from the window system, for example when the window is restored.
// They skip the refill, so typed text and choices stay as they were.
void WriteProgramDialog::showEvent(QShowEvent* event) {
    // Filled at each opening, from the edit buffer and the current program.
    if (!event->spontaneous()) Event_Activate();
    QWidget::showEvent(event);
}

void WriteProgramDialog::keyPressEvent(QKeyEvent* event) {
    // Return and Enter go through OK's click, so they meet the same checks and close only on
    // success. All other keys go to the shared typed-key handler.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        oks_->click();
        return;
    }
    TypedKeys::Pressed(*event);
}

void WriteProgramDialog::keyReleaseEvent(QKeyEvent* event) { TypedKeys::Released(*event); }
