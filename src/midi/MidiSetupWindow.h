#pragma once
// "MIDI Setup": the instrument's input and output ports, the controller
// keyboard's port, the instrument's global channel, the edit-buffer send mode,
// clock thru, and Poll with the connection status. The port work is
// MidiSetup's; the MIDI layer reaches the made window through Link().
// Closing hides the window and clears MidiMessages::MidiSetupOpen; the next
// opening starts again from its first state.
#include <QWidget>

#include "midi/MidiOutlets.h"
#include "midi/MidiSetup.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTreeWidget;

class MidiSetupWindow : public QWidget {
    Q_OBJECT
public:
    MidiSetupWindow();
    ~MidiSetupWindow() override;

    // The window once made, else null; it never makes one.
    static MidiSetupWindow* Existing();
    // The MIDI Setup window for the MIDI layer: status and channel reach the
    // made window; showing goes through the window registry.
    static MidiSetupView& Link();

    // Fills the three port lists from the last enumeration, the stored ports selected.
    void DisplayDevices();
    // A fresh enumeration, the lists, then the connection test.
    void Event_Activate();

    QLabel* Stat;
    QTabWidget* TabPanel1;
    QComboBox* qSc;
    QPushButton* Gtt;    // "Poll"
    QPushButton* Welcl;  // "OK"
    QTreeWidget* cbi;    // instrument input
    QTreeWidget* Cbo;    // output
    QTreeWidget* cbk;    // controller keyboard input
    QCheckBox* CheckBN;  // "NRPN"
    QCheckBox* CheckBS;  // "Sysex"
    QCheckBox* ChKbd;
    QCheckBox* MIDIClock1;
    QCheckBox* VS_Check;  // null on models without the driver tab
    QCheckBox* XP_Check;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Event_Open();
    void fill(QTreeWidget* list, const std::vector<std::string>& names, int selected);
    void cbi_Change();
    void Cbo_Change();
    void cbk_Change();
    void ChKbd_Action(bool on);
    void qSc_Change(int row);
    void ShowSendMode();
    void ShowDriver();
};
