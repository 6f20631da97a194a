#pragma once
// The "Global Settings" window, one class built from the model's window table:
// DesktopGlobalsWindow for the Zuziv Desktop, KeyboardGlobalsWindow for the Zuziv Keyboard. It is filled from
// GlobalSettings::Values each time it opens, asks the instrument for its
// global dump each time it comes to the front, and hands every change the user
// makes at once to the model's routine, which stores and sends it. Filling it
// sends nothing. "OK" only closes it.
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "globals/GlobalSettings.h"
#include "globals/GlobalWindowTable.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

class GlobalSettingsWindow : public QWidget, public GlobalSettings::GlobalsView {
    Q_OBJECT
public:
    ~GlobalSettingsWindow() override;

    // A new window of the model, hidden; null for an unknown model.
    static std::unique_ptr<GlobalSettingsWindow> ForModel(int model);
    // The window while it is open, else null; never creates one.
    static GlobalSettingsWindow* Open();
    // What the module fills: the open window, or nothing while none is.
    static GlobalSettings::GlobalsView& Link();

    // Asked before the warning check box is cleared; true for OK. The default
    // is a message box with OK and Cancel.
    void SetWarningQuestion(std::function<bool(const std::string&)> ask) { ask_ = std::move(ask); }

    const GlobalWindowTable::Window& Table() const { return table_; }
    // The controls by global index; null where the window has none of that kind.
    QSlider* VS(int index) const;
    QLabel* Qsp(int index) const;
    QComboBox* qSc(int index) const;
    QCheckBox* qSk(int index) const;
    QPushButton& PushButton1() const { return *ok_; }
    // "Get"; null on a window without it.
    QPushButton* PushButton2() const { return get_; }

    // GlobalsView: the module's values into the controls, their signals blocked.
    void ShowSlider(int index, int value, const std::string& text) override;
    void ShowItem(int index, int item) override;
    void ShowTick(int index, bool ticked) override;

    void VS_ValueChanged(int index, int value);
    void qSc_Change(int index, int item);
    void qSk_Action(int index, bool ticked);
    void PushButton1_Action();
    void PushButton2_Action();
    void Event_Open();
    void Event_Close();
    void Event_Activate();

protected:
    explicit GlobalSettingsWindow(const GlobalWindowTable::Window& table);

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void build(const GlobalWindowTable::Control& control);

    const GlobalWindowTable::Window& table_;
    std::map<int, QSlider*> VS_;
    std::map<int, QLabel*> Qsp_;
    std::map<int, QComboBox*> qSc_;
    std::map<int, QCheckBox*> qSk_;
    QPushButton* ok_ = nullptr;
    QPushButton* get_ = nullptr;
    bool placed_ = false;
    std::function<bool(const std::string&)> ask_;
};

class DesktopGlobalsWindow final : public GlobalSettingsWindow {
    Q_OBJECT
public:
    DesktopGlobalsWindow();
};

class KeyboardGlobalsWindow final : public GlobalSettingsWindow {
    Q_OBJECT
public:
    KeyboardGlobalsWindow();
};
