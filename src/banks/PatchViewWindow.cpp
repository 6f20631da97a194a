/*
 * Lays out Patch View with two bank buttons and two export buttons on the left and a plain-text
 * field filling the rest. Each button's action asks PatchViewText for a text and shows it. The
 * export buttons are enabled from the settings each time the window is shown or becomes active.
 * openWindow lets Find reach the window, and closing resets its title, text and size.
 */
#include "banks/PatchViewWindow.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "banks/PatchViewText.h"
#include "controls/ControlFaces.h"
#include "core/SharedState.h"
#include "keyboards/TypedKeys.h"

namespace {
// Set by the constructor and cleared by the destructor only while it still points at the window
// being destroyed, so an earlier window going away does not drop a later one.
PatchViewWindow* openWindow = nullptr;
constexpr const char* Title = "Patch View";

QPushButton* button(const char* caption, QWidget* parent, int left, int top, int width) {
    auto* made = new QPushButton(caption, parent);
    made->setGeometry(left, top, width, 20);
    made->setFont(ControlFaces::TextFont(11));
    made->setAutoDefault(false);
    // Takes no focus, so typed keys stay with the window, which passes them to TypedKeys, instead
    // of pressing a button.
    made->setFocusPolicy(Qt::NoFocus);
    return made;
}
}

PatchViewWindow* PatchViewWindow::Find() { return openWindow; }

PatchViewWindow::PatchViewWindow() : QWidget(nullptr, Qt::Window) {
    setWindowTitle(Title);
    resize(501, 332);
    setFocusPolicy(Qt::StrongFocus);
    for (int index = 0; index < 2; ++index) {
        // Bank A is placed at y 15 and Bank B at 43.
        QPushButton* bank = button(index == 0 ? "Bank A" : "Bank B", this, 40, 15 + 28 * index, 86);
        connect(bank, &QPushButton::clicked, this, [this, index] { BnkM_Action(index); });
        BnkM_[static_cast<std::size_t>(index)] = bank;
    }
    Command1_ = button("Create Cubase Script", this, 15, 132, 140);
    connect(Command1_, &QPushButton::clicked, this, [this] { Command1_Action(); });
    Command2_ = button("Create Cakewalk INS", this, 15, 165, 140);
    connect(Command2_, &QPushButton::clicked, this, [this] { Command2_Action(); });
    Text1_ = new QPlainTextEdit(this);
    Text1_->setFont(ControlFaces::TextFont(8));
    Text1_->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Command2 spans y 165 to 184, so the buttons' bottom passed on is 185.
    const PatchViewText::Size least = PatchViewText::MinimumSize(Command2_->geometry().bottom() + 1);
    setMinimumSize(least.width, least.height);
    openWindow = this;
}

PatchViewWindow::~PatchViewWindow() {
    if (openWindow == this) openWindow = nullptr;
}

void PatchViewWindow::BnkM_Action(int index) {
    const std::optional<PatchViewText::Listing> listing = PatchViewText::BankListing(index);
    // An index other than 0 or 1 leaves the window as it was.
    if (!listing) return;
    setWindowTitle(QString::fromLatin1(listing->title));
    ShowText(listing->text);
}

void PatchViewWindow::Command1_Action() {
    // Without a path set, the text and title stay as they were.
    if (const std::optional<std::string> text = PatchViewText::CubaseExport()) ShowText(*text);
}

void PatchViewWindow::Command2_Action() {
    if (const std::optional<std::string> text = PatchViewText::CakewalkExport()) ShowText(*text);
}

void PatchViewWindow::ShowText(const std::string& text) {
    Text1_->setPlainText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

void PatchViewWindow::UpdateCommands() {
    Command1_->setEnabled(!SharedState::CubasePatchFileName.empty());
    Command2_->setEnabled(!SharedState::CakePatchFileName.empty());
}

void PatchViewWindow::showEvent(QShowEvent* event) {
    UpdateCommands();
    QWidget::showEvent(event);
}

void PatchViewWindow::changeEvent(QEvent* event) {
    // Checked again on each activation, so a path set in the settings while this window was open
    // takes effect on returning to it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) UpdateCommands();
    QWidget::changeEvent(event);
}

void PatchViewWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The text field follows the new size but is never smaller than 1 x 1.
    const PatchViewText::Area area = PatchViewText::TextArea(width(), height());
    Text1_->setGeometry(area.left, area.top, area.width, area.height);
}

void PatchViewWindow::closeEvent(QCloseEvent* event) {
    // The next opening starts as a new window does.
    setWindowTitle(Title);
    Text1_->clear();
    // Resized while closing so the next opening starts at 501 x 332.
    resize(501, 332);
    QWidget::closeEvent(event);
}

void PatchViewWindow::keyPressEvent(QKeyEvent* event) { TypedKeys::Pressed(*event); }
void PatchViewWindow::keyReleaseEvent(QKeyEvent* event) { TypedKeys::Released(*event); }
