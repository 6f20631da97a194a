// Every painted control at 50, 100 and 150 per cent: a panel control draws in
// its own place and nowhere else, no control is blank, and each shows a change
// of its value. The sheets go to the build folder too
// (renders/controls_<zoom>.png), for people to look at.
#include <gtest/gtest.h>

#include <QDir>
#include <QPalette>
#include <functional>
#include <memory>

#include "controls/ControlHost.h"
#include "controls/EnvelopeEditor.h"
#include "controls/LedSwitch.h"
#include "controls/PictureButton.h"
#include "controls/PushButton.h"
#include "controls/SliderWheel.h"
#include "controls/StatusLabel.h"
#include "support/PictureChecks.h"

namespace {
using PictureChecks::Blank;
using PictureChecks::Changed;
using PictureChecks::Grab;

// One panel control: its set-up arguments and the value it is shown with.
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

// Every pixel of the panel outside the controls' places must still be this colour.
const QRgb PanelGround = qRgb(0x36, 0x3A, 0x3F);

// The sheet of every control at one zoom, with the controls at hand.
struct Sheet {
    // The controls below are created with the window as parent, so Qt deletes them with it; the
    // raw pointers own nothing.
    QWidget window;
    ControlHost* panel = nullptr;
    EnvelopeEditor* env = nullptr;
    EnvelopeEditor* held = nullptr;
    LedSwitch* ledOff = nullptr;
    LedSwitch* ledOn = nullptr;
    PushButton* up = nullptr;
    PushButton* on = nullptr;
    StatusLabel* status = nullptr;
    PictureButton* ok = nullptr;
    PictureButton* latched = nullptr;
    SliderWheel* mod = nullptr;
    SliderWheel* bend = nullptr;
};

// Returned through a unique_ptr because the QWidget inside a Sheet can be neither copied nor
// moved.
std::unique_ptr<Sheet> MakeSheet(float zoom) {
    // Truncates, so 65 at 0.5 becomes 32.
    const auto z = [zoom](int v) { return static_cast<int>(v * zoom); };
    auto made = std::make_unique<Sheet>();
    Sheet& s = *made;
    // The zoomed controls on the left; the picture button and the sliders, which
    // keep one size, in a column of their own at the right.
    QWidget& sheet = s.window;
    // The extra 150 pixels hold the fixed-size column; the height stays at least 200 so that
    // column fits at 50 per cent, where z(330) is only 165.
    sheet.resize(z(620) + 150, std::max(z(330), 200));
    QPalette ground = sheet.palette();
    ground.setColor(QPalette::Window, QColor(PanelGround));
    sheet.setPalette(ground);
    sheet.setAutoFillBackground(true);

    s.panel = new ControlHost(&sheet);
    s.panel->resize(z(620), z(150));
    for (const auto& sample : Samples) {
        PaintedControl& control = s.panel->AddControl();
        // Set up at unzoomed places, then scaled once, and only then given values, so each control
        // draws its value at its scaled size.
        control.InitializeMe(sample.index, sample.caption, sample.left, sample.top, sample.width, sample.height,
                             sample.min, sample.max, sample.kind, 0, 0);
    }
    s.panel->ScaleControls(zoom);
    for (const auto& sample : Samples) s.panel->Par_SetValue(sample.index, sample.value, false);

    s.env = new EnvelopeEditor(&sheet);
    s.env->Open();
    s.env->ScaleWN = zoom;
    s.env->setBounds(z(10), z(150), z(218), z(80));
    s.env->SetValueS(30, 70, 80, 60);

    s.held = new EnvelopeEditor(&sheet);
    s.held->Open();
    s.held->ScaleWN = zoom;
    s.held->setBounds(z(240), z(150), z(218), z(80));
    s.held->SetValueS(64, 40, 100, 90);
    // Pressing at the third envelope point, offset by the editor's edges, keeps the readout on
    // show.
    s.held->Press(s.held->XX[2] + s.held->Eleft, s.held->YY[2] + s.held->ETop);  // shows the readout
    s.held->Repaint();

    s.ledOff = new LedSwitch(&sheet);
    s.ledOn = new LedSwitch(&sheet);
    s.ledOff->SetMe("Adj Osc 1+2", 600, 470, 186, 100, 15, 0, 1);
    s.ledOn->SetMe("Adj  All Env", 601, 470, 206, 100, 15, 0, 1);
    // Set directly and scaled afterwards, so the on LED is drawn lit from the start.
    s.ledOn->xValue = 1;
    s.ledOff->ScaleMe(zoom);
    s.ledOn->ScaleMe(zoom);

    // Toolbar buttons, released and on, and the status label.
    s.up = new PushButton(&sheet);
    s.on = new PushButton(&sheet);
    for (PushButton* b : {s.up, s.on}) {
        // Both buttons share colours and differ only in caption.
        b->SetMe(b == s.up ? "Sequencer" : "Program", 98, 0x293047, 0x202020, 0x00FFFF, 0x2D8CBA, 0x000000, 0);
        b->SetJustific(1, z(10), 0, 1);
    }
    s.up->setBounds(z(10), z(245), z(80), z(15));
    s.on->setBounds(z(100), z(245), z(80), z(15));
    // One button is shown on, so the sheet holds both states.
    s.on->SetValue(true, 0x2D8CBA, 0xFFFFFF);

    s.status = new StatusLabel(&sheet);
    s.status->setGeometry(z(10), z(270), z(180), z(14));
    // The label's font size follows the zoom like its place.
    s.status->InitializeMe("Trn", "Arial", z(10), 0xFFFFFF, false, 0, 0);
    s.status->Caption("Trn NRPN Index: 23 Val: 64");

    // The column's controls use unscaled sizes, placed just right of the zoomed panel.
    const int column = z(620) + 10;
    s.ok = new PictureButton(&sheet);
    s.ok->setGeometry(column, 10, 60, 18);
    s.ok->SetCaption("OK");
    s.latched = new PictureButton(&sheet);
    s.latched->setGeometry(column + 70, 10, 60, 18);
    s.latched->SetCaption("OK");
    s.latched->SetValue(true);

    s.mod = new SliderWheel(&sheet);
    s.bend = new SliderWheel(&sheet);
    s.mod->CntType = SliderWheel::SliderType;
    s.bend->CntType = SliderWheel::WheelType;
    for (SliderWheel* p : {s.mod, s.bend}) {
        p->Min = 0;
        p->Max = 127;
        // Min and Max are set before Open.
        p->Open();
    }
    s.mod->move(column + 10, 40);
    s.bend->move(column + 60, 40);
    s.mod->SetValue(100);
    return made;
}

// The control's place as it is now, after scaling.
QRect Place(const PaintedControl& control) { return {control.Left, control.Top, control.Width, control.Height}; }

class ControlRenders : public ::testing::TestWithParam<float> {};

TEST_P(ControlRenders, EachControlDrawsInItsPlaceShowsItsValueAndIsWrittenToTheBuildFolder) {
    const float zoom = GetParam();
    const std::unique_ptr<Sheet> sheet = MakeSheet(zoom);
    const QDir folder(QStringLiteral(ZUZIV_RENDER_DIR));
    // mkpath creates the render folder and any parents if they are missing.
    ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
    // 0.5 gives controls_50.png.
    const QString name = QStringLiteral("controls_%1.png").arg(static_cast<int>(zoom * 100));
    ASSERT_TRUE(sheet->window.grab().save(folder.filePath(name))) << name.toStdString();

    // The panel: each control in its place, nothing drawn between them.
    ControlHost& panel = *sheet->panel;
    const QImage shown = Grab(panel);
    QRegion places;
    for (const auto& sample : Samples) {
        const QRect place = Place(*panel.Control(sample.index));
        EXPECT_FALSE(Blank(shown, place)) << sample.caption << " is not drawn";
        places += place;
    }
    QRect outside;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (!places.contains(QPoint(x, y)) && shown.pixel(x, y) != PanelGround) outside |= QRect(x, y, 1, 1);
    EXPECT_TRUE(outside.isEmpty()) << "drawn outside every control's place: " << outside.x() << "," << outside.y()
                                   << " " << outside.width() << " x " << outside.height();

    // Another value changes the control's own place, and only that.
    for (const auto& sample : Samples) {
        const QImage before = Grab(panel);
        // Uses the top of the range unless already there, e.g. Glide at 127 goes to 0 and Osc 1
        // Freq at 0 goes to 120.
        const int other = sample.value == sample.max ? sample.min : sample.max;
        panel.Par_SetValue(sample.index, other, false);
        const QRect changed = Changed(before, Grab(panel));
        const QRect place = Place(*panel.Control(sample.index));
        EXPECT_FALSE(changed.isEmpty()) << sample.caption << " does not show " << other;
        // An empty change is already reported above, so it passes here.
        EXPECT_TRUE(changed.isEmpty() || place.contains(changed)) << sample.caption << " changed pixels outside its place";
    }

    // The controls that are widgets of their own show their values too.
    Sheet& s = *sheet;
    const struct {
        const char* name;
        QWidget* widget;
        std::function<void()> change;
    } widgets[] = {
        {"envelope", s.env, [&] { s.env->SetValueS(100, 20, 30, 120); }},
        {"envelope with its readout", s.held, [&] { s.held->SetValueS(10, 40, 100, 90); }},
        {"LED", s.ledOff,
         [&] {
             s.ledOff->xValue = 1;
             // xValue alone does not repaint; update schedules it.
             s.ledOff->update();
         }},
        {"toolbar button", s.up, [&] { s.up->SetValue(true, 0x2D8CBA, 0xFFFFFF); }},
        {"status label", s.status, [&] { s.status->Caption("Trn NRPN Index: 24 Val: 0"); }},
        {"picture button", s.ok, [&] { s.ok->SetValue(true); }},
        {"slider", s.mod, [&] { s.mod->SetValue(5); }},
        {"pitch wheel", s.bend, [&] { s.bend->SetValue(127); }},
    };
    for (const auto& w : widgets) {
        const QImage before = Grab(*w.widget);
        // Each widget must draw something before its change and draw differently after it.
        EXPECT_FALSE(Blank(before, before.rect())) << w.name << " is blank";
        w.change();
        EXPECT_FALSE(Changed(before, Grab(*w.widget)).isEmpty()) << w.name << " does not show its new value";
    }
}

INSTANTIATE_TEST_SUITE_P(Zooms, ControlRenders, ::testing::Values(0.5f, 1.0f, 1.5f),
                         [](const ::testing::TestParamInfo<float>& info) {
                             // Gives test names zoom50, zoom100 and zoom150.
                             return "zoom" + std::to_string(static_cast<int>(info.param * 100));
                         });
}
