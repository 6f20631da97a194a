// Draws every painted control at 50, 100 and 150 per cent into PNG files in the
// build folder (renders/controls_<zoom>.png), for people to look at.
#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>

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
    {0, "Osc 1 Freq", 10, 30, 65, 64, 0, 120, PanelControl::Knob, 0},
    {1, "Fine", 80, 30, 65, 64, 0, 100, PanelControl::Knob, 50},
    {2, "Shape/PW", 150, 30, 65, 64, 0, 103, PanelControl::Knob, 80},
    {3, "Glide", 220, 30, 65, 64, 0, 127, PanelControl::Knob, 127},
    {4, "Tempo", 290, 30, 65, 64, 30, 250, PanelControl::Knob, 140},
    {5, "Wave", 370, 30, 90, 32, 0, 5, PanelControl::ValueBox, 3},
    {6, "Mode", 470, 30, 120, 32, 0, 3, PanelControl::ValueBox, 1},
    {7, "Keyboard", 370, 78, 90, 16, 0, 1, PanelControl::LedLeft, 1},
    {8, "Sync", 470, 78, 90, 16, 0, 1, PanelControl::LedLeft, 0},
    {9, "Ring", 370, 104, 65, 32, 0, 1, PanelControl::LedCentred, 1},
    {10, "Mono", 440, 104, 65, 32, 0, 1, PanelControl::LedCentred, 0},
    {11, "Hold", 510, 104, 68, 32, 0, 2, PanelControl::LedCentred, 2},
};

QImage RenderSheet(float zoom) {
    const auto z = [zoom](int v) { return static_cast<int>(v * zoom); };
    QImage sheet(z(620), z(330), QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0x36, 0x3A, 0x3F));
    QPainter painter(&sheet);

    ControlHost panel;
    panel.resize(z(620), z(150));
    for (const auto& s : Samples) {
        QelVirCont& control = panel.AddControl();
        control.InitializeMe(s.index, s.caption, s.left, s.top, s.width, s.height, s.min, s.max, s.kind, 0, 0);
    }
    panel.ScaleControls(zoom);
    for (const auto& s : Samples) panel.Par_SetValue(s.index, s.value, false);
    painter.drawImage(0, 0, panel.grab().toImage());

    EnvClass env;
    env.Open();
    env.ScaleWN = zoom;
    env.setBounds(0, 0, z(218), z(80));
    env.SetValueS(30, 70, 80, 60);
    painter.drawImage(z(10), z(150), env.grab().toImage());

    EnvClass held;
    held.Open();
    held.ScaleWN = zoom;
    held.setBounds(0, 0, z(218), z(80));
    held.SetValueS(64, 40, 100, 90);
    held.Press(held.XX[2] + held.Eleft, held.YY[2] + held.ETop);  // shows the readout
    held.Repaint();
    painter.drawImage(z(240), z(150), held.grab().toImage());

    QelLed ledOff, ledOn;
    ledOff.SetMe("Adj Osc 1+2", 600, 470, 186, 100, 15, 0, 1);
    ledOn.SetMe("Adj  All Env", 601, 470, 206, 100, 15, 0, 1);
    ledOn.xValue = 1;
    for (QelLed* led : {&ledOff, &ledOn}) {
        led->ScaleMe(zoom);
        painter.drawImage(led->pos(), led->grab().toImage());
    }

    // Toolbar buttons, released and on; the label; the picture button; the sliders.
    QelBut up, on;
    for (QelBut* b : {&up, &on}) {
        b->SetMe(b == &up ? "Sequencer" : "Program", 98, 0x293047, 0x202020, 0x00FFFF, 0x2D8CBA, 0x000000, 0);
        b->SetJustific(1, z(10), 0, 1);
        b->setBounds(0, 0, z(80), z(15));
    }
    on.SetValue(true, 0x2D8CBA, 0xFFFFFF);
    painter.drawImage(z(10), z(245), up.grab().toImage());
    painter.drawImage(z(100), z(245), on.grab().toImage());

    QelLabel status;
    status.resize(z(180), z(14));
    status.InitializeMe("Trn", "Arial", z(10), 0xFFFFFF, false, 0, 0);
    status.Caption("Trn NRPN Index: 23 Val: 64");
    painter.drawImage(z(10), z(270), status.grab().toImage());

    ButtonClass ok;
    ok.resize(60, 18);
    ok.SetCaption("OK");
    painter.drawImage(z(200), z(245), ok.grab().toImage());
    ok.SetValue(true);
    painter.drawImage(z(270), z(245), ok.grab().toImage());

    ParameterP mod, bend;
    mod.CntType = ParameterP::SliderType;
    bend.CntType = ParameterP::WheelType;
    for (ParameterP* p : {&mod, &bend}) {
        p->Min = 0;
        p->Max = 127;
        p->Open();
    }
    mod.SetValue(100);
    painter.drawImage(z(480), z(230) - 40, mod.grab().toImage());
    painter.drawImage(z(520), z(230) - 40, bend.grab().toImage());
    return sheet;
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
