#pragma once
// "Patch View": the program names of bank A or B as plain text, and the
// Cubase and Cakewalk instrument-definition exports of banks A-C, whose text
// it then shows. It reads the banks and changes nothing. Closing it empties
// it: the next opening starts as a new window.
#include <QWidget>
#include <array>

class QPlainTextEdit;
class QPushButton;

class PatchViewWindow : public QWidget {
    Q_OBJECT
public:
    PatchViewWindow();
    ~PatchViewWindow() override;

    // The window while it exists, else null; never creates one.
    static PatchViewWindow* Find();

    QPushButton& BnkM(int index) const { return *BnkM_.at(static_cast<std::size_t>(index)); }
    QPushButton& Command1() const { return *Command1_; }
    QPushButton& Command2() const { return *Command2_; }
    QPlainTextEdit& Text1() const { return *Text1_; }

    void BnkM_Action(int index);
    void Command1_Action();
    void Command2_Action();

    // An export runs only with its file path set in the settings.
    void UpdateCommands();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void ShowText(const std::string& text);

    std::array<QPushButton*, 2> BnkM_{};
    QPushButton* Command1_ = nullptr;
    QPushButton* Command2_ = nullptr;
    QPlainTextEdit* Text1_ = nullptr;
};
