#pragma once
// "Preferences": how the painted controls follow the mouse wheel and a knob
// drag. A choice takes effect at once; the preferences file is written each
// time the window closes. Each activation shows the preferences in force.
#include <QWidget>
#include <array>

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;

class PreferencesWindow : public QWidget {
    Q_OBJECT
public:
    PreferencesWindow();

    void Event_Activate();
    void ECcom_Change(int index);
    void PushButton1_Action();

    QTabWidget* TabPanel1 = nullptr;
    // 0 mouse wheel, 1 knob motion, 2 sequencer control (placed beyond the right edge).
    std::array<QComboBox*, 3> ECcom{};
    QPushButton* PushButton1 = nullptr;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};
