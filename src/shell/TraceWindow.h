#pragma once
// The developer trace window: MIDI messages as lines of hexadecimal bytes.
// Made and shown by the first line while the trace is on; "Copy" puts the
// trace kept so far (DebStr) on the clipboard, "Clear" empties it. Closing it
// discards the trace; the next line opens a new, empty window.
#include <QWidget>
#include <cstdint>
#include <span>
#include <string>

#include "core/Trace.h"

class QPlainTextEdit;
class QPushButton;

class TraceWindow : public QWidget {
    Q_OBJECT
public:
    using Bytes = std::span<const std::uint8_t>;

    // The window, made and shown when there is none.
    static TraceWindow& Get();
    static TraceWindow* Find();
    static void Destroy();

    // Lines kept in DebStr, the field showing DebStr.
    void SentLine(Bytes message);
    void ReceivedLine(Bytes message);
    void ClearD();
    // Lines added to the field only (gone at the next kept line); Print and
    // PrintI also title the window.
    void Print(const std::string& text);
    void PrintI(int value);
    void PrintS(const std::string& text);
    void PrintIL(int value);
    void ValuesLine(int a, int b, int c);
    void Line(Bytes message);
    void LineOfFirst(Bytes message, int first);

    void BevelButton1_Action();
    void BevelButton2_Action();

    const std::string& DebStr() const { return DebStr_; }
    QPlainTextEdit* Text1 = nullptr;
    QPushButton* BevelButton1 = nullptr;
    QPushButton* BevelButton2 = nullptr;

private:
    TraceWindow();
    void append(const std::string& text);
    void showKept();
    std::string DebStr_;
};

// The trace outlet: every line to the trace window.
class TraceWindowLink : public TraceView {
public:
    void SentLine(std::span<const std::uint8_t> message) override { TraceWindow::Get().SentLine(message); }
};
