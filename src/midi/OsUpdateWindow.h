#pragma once
// "Zuziv OS Update": chooses the update file (OsUpdate::OpenUpdate) and hands
// it to the sender window; it closes when the sender closes.
#include <QDialog>
#include <memory>

class QPushButton;
class OsUpdateProgressWindow;

class OsUpdateWindow : public QDialog {
    Q_OBJECT
public:
    OsUpdateWindow();
    ~OsUpdateWindow() override;

    // The "OS Update From File..." button.
    void PushBut_Action();
    // The sender, once a file was chosen in this run, else null.
    OsUpdateProgressWindow* Sender() const { return sender_.get(); }

    QPushButton* PushBut;
    QPushButton* PushButton1;  // "Cancel"

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override { close(); }

private:
    std::unique_ptr<OsUpdateProgressWindow> sender_;
};
