#pragma once
// The shared message window: a text and three buttons, Cancel, NO and OK
// (the default), answering 0, 2 and 1. Every question gets a window of its
// own; the answer is also left in SharedState::LastAnswer. Closed
// without a button (Escape, the window manager), it answers 0.
#include <QDialog>
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Asker.h"

class QLabel;
class QMessageBox;
class QPushButton;

class MessageWindow : public QDialog {
    Q_OBJECT
public:
    explicit MessageWindow(const std::string& text);

    // Asks modally and returns the answer.
    static int Ask(const std::string& text);

    void cmdOK_Action(int index);
    QLabel* Label = nullptr;
    // By answer: 0 "&Cancel", 1 "&OK", 2 "&NO".
    std::array<QPushButton*, 3> cmdOK{};

protected:
    void reject() override;
};

// The editor's notices and questions: notices and the exit question in the
// platform's standard boxes, the other questions in the shared message window.
// What the instrument raises is shown in the same windows, but not modally
// and without waiting: one notice box, into which notices that come while it
// is up are folded, each text once; questions one at a time, in turn.
class MessageAsker : public Asker {
public:
    // Lines a folded notice shows at most; later texts are not added.
    static constexpr std::size_t FoldedLines = 8;

    MessageAsker();
    ~MessageAsker() override;
    void Notice(const std::string& text) override;
    int Ask(const std::string& text) override { return MessageWindow::Ask(text); }
    bool Confirm(const std::string& text) override;
    void NoticeWithoutWaiting(const std::string& text) override;
    void AskWithoutWaiting(const std::string& text, std::function<void(int)> answered) override;

    // The notice box while it is up, and the question window while one is; null otherwise.
    QMessageBox* NoticeShown() const;
    MessageWindow* QuestionShown() const { return question_.get(); }

private:
    struct Question {
        std::string text;
        std::vector<std::function<void(int)>> answered;
    };
    void askNext();

    std::unique_ptr<QMessageBox> notice_;
    std::vector<std::string> folded_;
    std::deque<Question> questions_;
    std::unique_ptr<MessageWindow> question_;
};
