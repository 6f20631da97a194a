// Draws every painted control at 50, 100 and 150 per cent into PNG files in the
// build folder (renders/controls_<zoom>.png), for people to look at.
#include <gtest/gtest.h>

#include <QDir>
#include <QPalette>

#include "RecordingListener.h"
#include "controls/ButtonClass.h"
#include "controls/ControlHost.h"
#include "controls/EnvClass.h"
#include "controls/ParameterP.h"
#include "controls/QelBut.h"
#include "controls/QelLabel.h"
#include "controls/QelLed.h"

namespace {

struct Sample {
    int index;
    const char* caption;
    int left, top, width, height, min, max, kind, value;
};

// A strip of a sound panel: knobs at several values, value boxes and LED switches.
const Sample Samples[] = {
    {0, "Osc 1 Freq", 10, 30, 65, 64, 0, 120, ControlKind::Knob, 0},
    {1, "Fine", 80, 30, 65, 64, 0, 100, ControlKind::Knob, 50},
    {2, "Shape/PW", 150, 30, 65, 64, 0, 103, ControlKind::Knob, 80},
    {3, "Glide", 220, 30, 65, 64, 0, 127, ControlKind::Knob, 127},
    {4, "Tempo", 290, 30, 65, 64, 30, 250, ControlKind::Knob, 140},
    {5, "Wave", 370, 30, 90, 32, 0, 5, ControlKind::ValueBox, 3},
    {6, "Mode", 470, 30, 120, 32, 0, 3, ControlKind::ValueBox, 1},
    {7, "Keyboard", 370, 78, 90, 16, 0, 1, ControlKind::LedLeft, 1},
    {8, "Sync", 470, 78, 90, 16, 0, 1, ControlKind::LedLeft, 0},
    {9, "Ring", 370, 104, 65, 32, 0, 1, ControlKind::LedCentred, 1},
    {10, "Mono", 440, 104, 65, 32, 0, 1, ControlKind::LedCentred, 0},
    {11, "Hold", 510, 104, 68, 32, 0, 2, ControlKind::LedCentred, 2},
};

QImage RenderSheet(float zoom) {
    const auto z = [zoom](int v) { return static_cast<int>(v * zoom); };
    // The zoomed controls on the left; the picture button and the sliders, which
    // keep one size, in a column of their own at the right.
    QWidget sheet;
    sheet.resize(z(620) + 150, std::max(z(330), 200));
    QPalette ground = sheet.palette();
    ground.setColor(QPalette::Window, QColor(0x36, 0x3A, 0x3F));
    sheet.setPalette(ground);
    sheet.setAutoFillBackground(true);

    auto* panel = new ControlHost(&sheet);
    panel->resize(z(620), z(150));
    for (const auto& s : Samples) {
        QelVirCont& control = panel->AddControl();
        control.InitializeMe(s.index, s.caption, s.left, s.top, s.width, s.height, s.min, s.max, s.kind, 0, 0);
    }
    panel->ScaleControls(zoom);
    for (const auto& s : Samples) panel->Par_SetValue(s.index, s.value, false);

    auto* env = new EnvClass(&sheet);
    env->Open();
    env->ScaleWN = zoom;
    env->setBounds(z(10), z(150), z(218), z(80));
    env->SetValueS(30, 70, 80, 60);

    auto* held = new EnvClass(&sheet);
    held->Open();
    held->ScaleWN = zoom;
    held->setBounds(z(240), z(150), z(218), z(80));
    held->SetValueS(64, 40, 100, 90);
    held->Press(held->XX[2] + held->Eleft, held->YY[2] + held->ETop);  // shows the readout
    held->Repaint();

    auto* ledOff = new QelLed(&sheet);
    auto* ledOn = new QelLed(&sheet);
    ledOff->SetMe("Adj Osc 1+2", 600, 470, 186, 100, 15, 0, 1);
    ledOn->SetMe("Adj  All Env", 601, 470, 206, 100, 15, 0, 1);
    ledOn->xValue = 1;
    ledOff->ScaleMe(zoom);
    ledOn->ScaleMe(zoom);

    // Toolbar buttons, released and on, and the status label.
    auto* up = new QelBut(&sheet);
    auto* on = new QelBut(&sheet);
    for (QelBut* b : {up, on}) {
        b->SetMe(b == up ? "Sequencer" : "Program", 98, 0x293047, 0x202020, 0x00FFFF, 0x2D8CBA, 0x000000, 0);
        b->SetJustific(1, z(10), 0, 1);
    }
    up->setBounds(z(10), z(245), z(80), z(15));
    on->setBounds(z(100), z(245), z(80), z(15));
    on->SetValue(true, 0x2D8CBA, 0xFFFFFF);

    auto* status = new QelLabel(&sheet);
    status->setGeometry(z(10), z(270), z(180), z(14));
    status->InitializeMe("Trn", "Arial", z(10), 0xFFFFFF, false, 0, 0);
    status->Caption("Trn NRPN Index: 23 Val: 64");

    const int column = z(620) + 10;
    auto* ok = new ButtonClass(&sheet);
    ok->setGeometry(column, 10, 60, 18);
    ok->SetCaption("OK");
    auto* latched = new ButtonClass(&sheet);
    latched->setGeometry(column + 70, 10, 60, 18);
    latched->SetCaption("OK");
    latched->SetValue(true);

    auto* mod = new ParameterP(&sheet);
    auto* bend = new ParameterP(&sheet);
    mod->CntType = ParameterP::SliderType;
    bend->CntType = ParameterP::WheelType;
    for (ParameterP* p : {mod, bend}) {
        p->Min = 0;
        p->Max = 127;
        p->Open();
    }
    mod->move(column + 10, 40);
    bend->move(column + 60, 40);
    mod->SetValue(100);
    return sheet.grab().toImage();
}

}

TEST(ControlRenders, EveryZoomIsWrittenToTheBuildFolder) {
    const QDir folder(QStringLiteral(ZUZIV_RENDER_DIR));
    ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
    for (const auto& [zoom, name] : {std::pair{0.5f, "controls_50.png"}, {1.0f, "controls_100.png"}, {1.5f, "controls_150.png"}}) {
        const QImage sheet = RenderSheet(zoom);
        ASSERT_FALSE(sheet.isNull());
        EXPECT_TRUE(sheet.save(folder.filePath(QString::fromLatin1(name)))) << name;
    }
}
