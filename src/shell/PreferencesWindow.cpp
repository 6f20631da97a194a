#include "shell/PreferencesWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include "controls/ControlFaces.h"
#include "core/Asker.h"
#include "editor/ValueCaptions.h"
#include "files/Preferences.h"

namespace {
constexpr int WheelBox = 0;
// A wheel step of 1 raises a value on a turn up (away from the user); -1 on a turn down.
constexpr int ScrollDownIncreases = -1;
constexpr int ScrollUpIncreases = 1;

QLabel* text(QWidget* parent, const QRect& box, const char* caption) {
    auto* label = new QLabel(caption, parent);
    label->setGeometry(box);
    return label;
}

QComboBox* box(QWidget* parent, const QRect& place, std::initializer_list<const char*> items) {
    auto* combo = new QComboBox(parent);
    combo->setGeometry(place);
    for (const char* item : items) combo->addItem(item);
    // A stored preference that is no item shows as a value without an entry does on the panel.
    combo->setPlaceholderText(ValueCaptions::NoEntry);
    combo->setCurrentIndex(0);
    return combo;
}
}

PreferencesWindow::PreferencesWindow() : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
    setWindowTitle("Preferences");
    setFixedSize(492, 311);
    setFont(ControlFaces::TextFont(12));

    TabPanel1 = new QTabWidget(this);
    TabPanel1->setGeometry(20, 14, 452, 269);
    auto* controls = new QWidget();
    TabPanel1->addTab(controls, "Editor Controls");
    // Places are the window's; the tab's page starts below its tab bar.
    const QPoint page = TabPanel1->pos() + QPoint(0, TabPanel1->tabBar()->sizeHint().height());
    const auto onPage = [page](int left, int top, int width, int height) {
        return QRect(left - page.x(), top - page.y(), width, height);
    };
    text(controls, onPage(43, 79, 201, 20), "Mouse wheel value adjustment:");
    ECcom[0] = box(controls, onPage(256, 79, 202, 20), {"Scroll Down to Increase values", "Scroll Up to Increase values"});
    text(controls, onPage(43, 111, 201, 20), "Knob value adjustments");
    ECcom[1] = box(controls, onPage(256, 111, 202, 20),
                   {"Circular motion", "Linear - vertical motion", "Linear -vertical/horizontal"});

    PushButton1 = new QPushButton("OK", this);
    PushButton1->setGeometry(361, 284, 80, 22);
    PushButton1->setAutoDefault(false);

    text(this, {546, 8, 201, 20}, "Sequencer Contol");
    ECcom[2] = box(this, {545, 32, 202, 20}, {"Use MIDI song START/STOP commands", "Use SYSEX commands"});

    for (int i = 0; i < static_cast<int>(ECcom.size()); ++i)
        connect(ECcom[static_cast<std::size_t>(i)], &QComboBox::currentIndexChanged, this, [this, i] { ECcom_Change(i); });
    connect(PushButton1, &QPushButton::clicked, this, &PreferencesWindow::PushButton1_Action);
}

void PreferencesWindow::Event_Activate() {
    using Preferences::Values;
    const std::array<int, 3> items = {Values[0] == ScrollDownIncreases ? 0 : 1, Values[1], Values[2]};
    for (std::size_t i = 0; i < ECcom.size(); ++i) {
        {
            const QSignalBlocker quiet(ECcom[i]);
            ECcom[i]->setCurrentIndex(items[i]);
        }
        // As a box built anew would: its selection is taken, changed or not.
        ECcom_Change(static_cast<int>(i));
    }
}

void PreferencesWindow::ECcom_Change(int index) {
    if (index < 0 || index >= static_cast<int>(ECcom.size())) return;
    const int item = ECcom[static_cast<std::size_t>(index)]->currentIndex();
    if (item < 0) return;
    int& preference = Preferences::Values[static_cast<std::size_t>(index)];
    preference = item;
    if (index == WheelBox) preference = item == 0 ? ScrollDownIncreases : ScrollUpIncreases;
}

void PreferencesWindow::PushButton1_Action() { close(); }

void PreferencesWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Event_Activate();
    QWidget::changeEvent(event);
}

void PreferencesWindow::showEvent(QShowEvent* event) {
    // Shown means active, whenever the platform gets round to the activation.
    Event_Activate();
    QWidget::showEvent(event);
}

void PreferencesWindow::closeEvent(QCloseEvent* event) {
    // A failed save says so itself.
    Preferences::ReadWritePref("W");
    QWidget::closeEvent(event);
}
