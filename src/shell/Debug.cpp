/*
 * Shows one debug window with a read-only-looking text field and Copy and Clear buttons, kept as a
 * single instance that is made again after it is closed. Output takes two paths: PrintXS and
 * PrintXR add to the kept text DebStr_ and redraw the whole field from it. The other Print methods
 * insert at the end of the field only, so they never reach DebStr_. Copy puts only the kept text
 * on the clipboard, and the next PrintXS or PrintXR replaces anything that was appended.
 */
#include "shell/Debug.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

#include "controls/ControlFaces.h"
#include "core/Declarations.h"
#include "shell/DebugText.h"

namespace {
// QPointer turns null when the window is deleted, and closing deletes it because of
// WA_DeleteOnClose, so Get then builds a new one.
QPointer<Debug>& instance() {
    static QPointer<Debug> made;
    return made;
}

// Each byte becomes one character, so any byte string converts without UTF-8 decoding; passing the
// size keeps embedded zero bytes.
QString latin1(const std::string& text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }
}

// Only a newly made window is shown here; later calls return the existing window without showing
// or raising it.
Debug& Debug::Get() {
    if (!instance()) {
        instance() = new Debug();
        instance()->show();
    }
    return *instance();
}

Debug* Debug::Find() { return instance().data(); }

// With no window, this deletes null, which does nothing.
void Debug::Destroy() { delete instance().data(); }

// CustomizeWindowHint with only title, close and minimise hints leaves out a maximise button, and
// the size is fixed.
Debug::Debug() : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Debug");
    setFixedSize(491, 300);
    Text1 = new QPlainTextEdit(this);
    Text1->setGeometry(12, 8, 374, 272);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setFont(ControlFaces::TextFont(12));
    BevelButton1 = new QPushButton("Copy", this);
    BevelButton1->setGeometry(405, 22, 60, 22);
    BevelButton2 = new QPushButton("Clear", this);
    BevelButton2->setGeometry(405, 56, 60, 22);
    connect(BevelButton1, &QPushButton::clicked, this, &Debug::BevelButton1_Action);
    connect(BevelButton2, &QPushButton::clicked, this, &Debug::BevelButton2_Action);
}

void Debug::showKept() {
    // The kept lines end with CR LF; the field breaks lines on LF alone.
    Text1->setPlainText(latin1(DebStr_).replace("\r\n", "\n"));
    // setPlainText scrolls back to the top, so this moves the view to the newest kept lines.
    Text1->verticalScrollBar()->setValue(Text1->verticalScrollBar()->maximum());
}

// The cursor is a copy of the field's cursor, so the user's caret and selection stay where they
// are.
void Debug::append(const std::string& text) {
    QTextCursor end = Text1->textCursor();
    end.movePosition(QTextCursor::End);
    end.insertText(latin1(text));
}

// Any text added by append is lost here, because the field is rebuilt from the kept text alone.
void Debug::PrintXS(Bytes message) {
    DebStr_ += DebugText::PrintXS(message);
    showKept();
}

void Debug::PrintXR(Bytes message) {
    DebStr_ += DebugText::PrintXR(message);
    showKept();
}

void Debug::ClearD() {
    DebStr_.clear();
    Text1->clear();
}

// The window title also shows the text, so the last line can be seen when the window is minimised
// or small.
void Debug::Print(const std::string& text) {
    setWindowTitle(latin1(text));
    append(text + Declarations::NL);
}

void Debug::PrintI(int value) {
    setWindowTitle(QString::number(value));
    append(std::to_string(value) + Declarations::NL);
}

void Debug::PrintS(const std::string& text) { append(text + Declarations::NL); }

// There is no line end, so successive values land on one line after a space each, for example " 3
// 7 12".
void Debug::PrintIL(int value) { append(" " + std::to_string(value)); }

void Debug::PrintC(int a, int b, int c) { append(DebugText::PrintC(a, b, c, Declarations::NL)); }

void Debug::PrintX(Bytes message) { append(DebugText::PrintX(message)); }

void Debug::PrintXL(Bytes message, int first) { append(DebugText::PrintXL(message, first)); }

// The kept text is copied with its CR LF line ends as stored.
void Debug::BevelButton1_Action() { QApplication::clipboard()->setText(latin1(DebStr_)); }

void Debug::BevelButton2_Action() { ClearD(); }
