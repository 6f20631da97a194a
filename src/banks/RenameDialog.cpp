/*
 * A fixed-size, application-modal "Rename " window with a name field, a clickable category label
 * and Cancel and OK buttons. Set_Rename resets the RenameEdit member, fills it from the program,
 * then copies its trimmed name and category name into the widgets. A category picked from the
 * popped menu comes back through SetCategory. OK hands the field's text to RenameEdit::OK, then
 * closes. The last constructed dialog is kept in a file-level pointer so Find can reach it while
 * it lives.
 */
#include "banks/RenameDialog.h"

#include <QLineEdit>
#include <QPushButton>

#include "banks/ClickLabel.h"
#include "controls/ControlFaces.h"
#include "keyboards/TypedKeys.h"
#include "shell/SharedMenus.h"

namespace {
// The most recently constructed dialog; a destructor clears it only if no later dialog has
// replaced it.
RenameDialog* openDialog = nullptr;

// Turns each byte into one Latin-1 character; the explicit size means a zero byte inside the
// string does not end it.
QString latin1(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}
}

RenameDialog* RenameDialog::Find() { return openDialog; }

RenameDialog::RenameDialog()
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowMinimizeButtonHint) {
    setWindowTitle("Rename ");
    setFixedSize(291, 101);
    setWindowModality(Qt::ApplicationModal);
    setFocusPolicy(Qt::StrongFocus);

    EText_ = new QLineEdit(this);
    EText_->setGeometry(42, 14, 209, 23);
    EText_->setFont(ControlFaces::TextFont(12));

    // Both labels share this action, so a click on the caption or on the category name opens the
    // same "RN" category menu; the choice returns through SetCategory.
    const auto categories = [] { SharedMenus::Get().PopCatMenu("RN"); };
    Categ1_ = new ClickLabel("Program Category:", this, categories);
    Categ1_->setGeometry(40, 40, 111, 20);
    Categ1_->setFont(ControlFaces::TextFont(12));
    Categ_ = new ClickLabel("Category", this, categories);
    Categ_->setGeometry(163, 40, 108, 20);
    Categ_->setFont(ControlFaces::TextFont(12, true));
    // Only the category name is drawn in dark blue; the caption keeps the palette's text colour.
    QPalette dark = Categ_->palette();
    dark.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x40));
    Categ_->setPalette(dark);

    PushButton1_ = new QPushButton("Cancel", this);
    PushButton1_->setGeometry(71, 68, 69, 20);
    PushButton1_->setFont(ControlFaces::TextFont(11));
    // Cancel never turns into the default button when it gains focus, so Return stays with OK.
    PushButton1_->setAutoDefault(false);
    connect(PushButton1_, &QPushButton::clicked, this, [this] { close(); });
    PushButton2_ = new QPushButton("OK", this);
    PushButton2_->setGeometry(152, 68, 69, 20);
    PushButton2_->setFont(ControlFaces::TextFont(11));
    PushButton2_->setDefault(true);
    connect(PushButton2_, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
    openDialog = this;
}

RenameDialog::~RenameDialog() {
    if (openDialog == this) openDialog = nullptr;
}

void RenameDialog::Set_Rename(const Zuziv_program& program, int bank, int slot, std::string_view source) {
    // Starts from a fresh RenameEdit so no source, index or chosen category from an earlier rename
    // carries over.
    edit_ = RenameEdit{};
    edit_.Set_Rename(program, bank, slot, source);
    EText_->setText(latin1(edit_.text));
    Categ_->setText(latin1(edit_.category));
    // Hidden for library programs, whose category OK leaves as it is.
    Categ_->setVisible(edit_.categoryShown);
    EText_->setFocus();
}

void RenameDialog::SetCategory(int category) {
    edit_.ChooseCategory(category);
    Categ_->setText(latin1(edit_.category));
}

void RenameDialog::PushButton2_Action() {
    // The field's text goes over as UTF-8 through toStdString; TypedName::SetName inside OK
    // decides what of it is stored.
    edit_.OK(EText_->text().toStdString());
    close();
}

void RenameDialog::keyPressEvent(QKeyEvent* event) {
    // Return or Enter reaching the window clicks OK, so it runs the same path as the mouse; every
    // other key goes to TypedKeys.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        PushButton2_->click();
        return;
    }
    TypedKeys::Pressed(*event);
}

// Every release goes to TypedKeys, including those of Return and Enter, whose presses were kept
// here.
void RenameDialog::keyReleaseEvent(QKeyEvent* event) { TypedKeys::Released(*event); }
