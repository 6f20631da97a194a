/*
 * Holds the single trace window and its text. Kept lines from SentLine and ReceivedLine go into
 * DebStr_, and the whole field is rewritten from it and scrolled to the end. The Print methods
 * only insert at the end of the field, so the next kept line wipes them out. The window deletes
 * itself on close and its QPointer then reads null, so Get makes a fresh, empty one.
 */
#include "shell/TraceWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

#include "controls/ControlFaces.h"
#include "core/Session.h"
#include "shell/TraceLines.h"

namespace {
QPointer<TraceWindow>& instance() {
    // A QPointer resets to null when the window is deleted, including when it deletes itself on
    // close.
    static QPointer<TraceWindow> made;
    return made;
}

// Latin-1 maps each byte to one character, so any byte string converts without loss of length.
QString latin1(const std::string& text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }
}

TraceWindow& TraceWindow::Get() {
    if (!instance()) {
        instance() = new TraceWindow();
        // Shown as soon as it is made, so the first trace line opens the window.
        instance()->show();
    }
    return *instance();
}

TraceWindow* TraceWindow::Find() { return instance().data(); }

// Deleting a null pointer does nothing, so Destroy with no window has no effect.
void TraceWindow::Destroy() { delete instance().data(); }

TraceWindow::TraceWindow() : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint) {
    // With this attribute, closing deletes the window and DebStr_ along with it.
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
    connect(BevelButton1, &QPushButton::clicked, this, &TraceWindow::BevelButton1_Action);
    connect(BevelButton2, &QPushButton::clicked, this, &TraceWindow::BevelButton2_Action);
}

void TraceWindow::showKept() {
    // The kept lines end with CR LF; the field breaks lines on LF alone.
    Text1->setPlainText(latin1(DebStr_).replace("\r\n", "\n"));
    // Scrolled to the bottom so the newest kept line is visible.
    Text1->verticalScrollBar()->setValue(Text1->verticalScrollBar()->maximum());
}

void TraceWindow::append(const std::string& text) {
    // textCursor returns a copy; moving the copy to the end appends the text without disturbing
    // the user's cursor or selection.
    QTextCursor end = Text1->textCursor();
    end.movePosition(QTextCursor::End);
    end.insertText(latin1(text));
}

void TraceWindow::SentLine(Bytes message) {
    DebStr_ += TraceLines::SentLine(message);
    showKept();
}

void TraceWindow::ReceivedLine(Bytes message) {
    DebStr_ += TraceLines::ReceivedLine(message);
    showKept();
}

void TraceWindow::ClearD() {
    DebStr_.clear();
    Text1->clear();
}

void TraceWindow::Print(const std::string& text) {
    setWindowTitle(latin1(text));
    // Text added this way never reaches DebStr_, so Copy leaves it out.
    append(text + Session::LineBreak);
}

void TraceWindow::PrintI(int value) {
    setWindowTitle(QString::number(value));
    append(std::to_string(value) + Session::LineBreak);
}

void TraceWindow::PrintS(const std::string& text) { append(text + Session::LineBreak); }

// No line break is added; the value continues the current line after a blank.
void TraceWindow::PrintIL(int value) { append(" " + std::to_string(value)); }

void TraceWindow::ValuesLine(int a, int b, int c) { append(TraceLines::ValuesLine(a, b, c, Session::LineBreak)); }

void TraceWindow::Line(Bytes message) { append(TraceLines::Line(message)); }

void TraceWindow::LineOfFirst(Bytes message, int first) { append(TraceLines::LineOfFirst(message, first)); }

// Copy takes DebStr_, with its CR LF endings, not the field's LF text.
void TraceWindow::BevelButton1_Action() { QApplication::clipboard()->setText(latin1(DebStr_)); }

void TraceWindow::BevelButton2_Action() { ClearD(); }
