#pragma once
// The floating status window: one line of progress text ("Transmitting... 12")
// above the other windows. Whoever uses it sets its text, shows it and closes
// it; a closed one is made anew the next time.
#include <QWidget>
#include <string>

#include "shell/ShellOutlets.h"

class QLabel;

class FloatingStatusWindow : public QWidget {
    Q_OBJECT
public:
    // The window, made on first use since it was last closed, centred over
    // the window given.
    static FloatingStatusWindow& Get(const QWidget* over = nullptr);
    static FloatingStatusWindow* Find();
    static void Destroy();

    QLabel* Stat = nullptr;

private:
    explicit FloatingStatusWindow(const QWidget* over);
};

// The floating status window for the logic.
class FloatingStatusLink : public PanelCommands::FloatingStatus {
public:
    void Show(const std::string& text) override;
    void Close() override;
};
