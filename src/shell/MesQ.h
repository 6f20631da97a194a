#pragma once
// The shared message window: a text and three buttons, Cancel, NO and OK
// (the default), answering 0, 2 and 1. Every question gets a window of its
// own; the answer is also left in Declaration_Module::OKSelect. Closed
// without a button (Escape, the window manager), it answers 0.
#include <QDialog>
#include <array>
#include <string>

#include "core/Asker.h"

class QLabel;
class QPushButton;

class MesQ : public QDialog {
    Q_OBJECT
public:
    explicit MesQ(const std::string& text);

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
class MesQAsker : public Asker {
public:
    void Notice(const std::string& text) override;
    int Ask(const std::string& text) override { return MesQ::Ask(text); }
    bool Confirm(const std::string& text) override;
};
