// The main window of both models at 100 and 150 per cent, its sequencer page
// and a section pop-up: every control is drawn in its place at the zoom and
// shows another value there and nowhere else, the program's name shows, and
// every step of the sequencer is drawn. The pictures go to the build folder
// too (renders/editx_<model>_<zoom>.png and the rest), for people to look at.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>

#include "EditorFixture.h"
#include "core/Categories.h"
#include "core/Zuziv_program.h"
#include "editor/SectionPopup.h"
#include "editor/SoundEditorPanel.h"
#include "sequencer/SequencerPanel.h"
#include "sequencer/SequencerTrackControl.h"
#include "support/PictureChecks.h"

namespace {
using PictureChecks::Blank;
using PictureChecks::Changed;
using PictureChecks::Grab;

// The part of the widget's picture around a place: room to see a change
// spill out of it.
QImage Around(QWidget& widget, const QRect& place, QRect& area) {
    area = place.adjusted(-12, -12, 12, 12) & widget.rect();
    return widget.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

// Another value changes the picture in the place and nowhere around it.
void ExpectChangeInPlace(QWidget& widget, const QRect& place, const std::function<void()>& change,
                         const std::string& what) {
    QRect area;
    const QImage before = Around(widget, place, area);
    change();
    const QRect changed = Changed(before, Around(widget, place, area)).translated(area.topLeft());
    EXPECT_FALSE(changed.isEmpty()) << what << " does not show another value";
    EXPECT_TRUE(changed.isEmpty() || place.contains(changed)) << what << " changed pixels outside its place";
}

// Every control of a panel that shows in the picture is drawn there and shows
// another value in its own place.
void ExpectControlsDrawn(SoundEditorPanel& panel, const QImage& picture, const QPoint& offset, const std::string& where) {
    int seen = 0;
    for (int i = 0; i < panel.ControlCount(); ++i) {
        const PaintedControl& control = *panel.Control(i);
        const QRect place(control.Left, control.Top, control.Width, control.Height);
        // A control of no kind draws nothing; one off the picture is not seen.
        if (control.CntType == ControlKind::None || place.isEmpty() ||
            !picture.rect().contains(place.translated(offset)))
            continue;
        ++seen;
        const std::string what = where + " control " + std::to_string(i) + " " + control.Caption;
        EXPECT_FALSE(Blank(picture, place.translated(offset))) << what << " is not drawn";
        const int other = control.xValue == control.Max ? control.Min : control.Max;
        if (other == control.xValue) continue;  // one value only
        ExpectChangeInPlace(panel, place, [&] { panel.Par_SetValue(i, other, false); }, what);
    }
    EXPECT_GT(seen, 0) << where;
}

class MainWindowRender : public EditorTest {};

TEST_P(MainWindowRender, EveryControlAndStepIsDrawnInItsPlaceAtBothZooms) {
    ProgramLibrary::CatLabel[3] = "03 Bass";
    SharedState::EditBuffer.SetName("Deep Night Bass ");
    SharedState::EditBuffer.SetCat(3);
    ProgramDisplay::Display(SharedState::EditBuffer);
    QDir().mkpath(ZUZIV_RENDER_DIR);
    const char* model = GetParam() == InstrumentModel::ModelDesktop ? "desktop" : "keyboard";
    SoundEditorPanel& panel = window->EA();
    for (const int percent : {100, 150}) {
        SCOPED_TRACE(std::to_string(percent) + " %");
        window->setSize(MainWindow::ContentWidth * percent / 100, MainWindow::ContentHeight * percent / 100);
        window->show();
        ASSERT_EQ(panel.ScaleWN(), percent / 100.0f);
        const QImage shown = Grab(*window);
        ASSERT_TRUE(shown.save(QString("%1/editx_%2_%3.png").arg(ZUZIV_RENDER_DIR).arg(model).arg(percent)));
        EXPECT_EQ(panel.size(), QSize(SoundEditorPanel::ReferenceWidth * percent / 100, SoundEditorPanel::ReferenceHeight * percent / 100));
        const QLabel& name = *panel.CurSndT;
        EXPECT_EQ(name.text(), "Deep Night Bass ");
        EXPECT_FALSE(Blank(shown, QRect(name.mapTo(window, QPoint(0, 0)), name.size()))) << "the name is not drawn";
        ExpectControlsDrawn(panel, shown, panel.mapTo(window, QPoint(0, 0)), "panel");
    }

    // The sequencer page with the panel as its miniature: every step drawn,
    // and a step's new value shown in its place.
    window->SwitchPanels();
    const QImage sequencer = Grab(*window);
    ASSERT_TRUE(sequencer.save(QString("%1/editx_%2_sequencer.png").arg(ZUZIV_RENDER_DIR).arg(model)));
    SequencerPanel& steps = window->SQ();
    const QPoint origin = steps.mapTo(window, QPoint(0, 0));
    for (int track = 0; track < 4; ++track)
        for (int step = 0; step < 16; ++step) {
            const QRect place = steps.Track(track).Place(step);
            const std::string what = "track " + std::to_string(track + 1) + " step " + std::to_string(step + 1);
            EXPECT_FALSE(Blank(sequencer, place.translated(origin))) << what << " is not drawn";
            const int value = steps.Track(track).State().Value(step);
            ExpectChangeInPlace(steps, place, [&] { steps.Seq_SetValue(16 * track + step, value == 0 ? 100 : 0, false); },
                                what);
        }
    window->SwitchPanels();

    // The section pop-up shows its section's controls.
    window->EA().FlashMe(2);
    SectionPopup* popup = window->Popup();
    ASSERT_NE(popup, nullptr);
    const QImage section = Grab(*popup);
    ASSERT_TRUE(section.save(QString("%1/flashea_%2.png").arg(ZUZIV_RENDER_DIR).arg(model)));
    ExpectControlsDrawn(popup->EA(), section, popup->EA().mapTo(popup, QPoint(0, 0)), "pop-up");
}

INSTANTIATE_TEST_SUITE_P(BothModels, MainWindowRender, ::testing::Values(InstrumentModel::ModelDesktop, InstrumentModel::ModelKeyboard));
}
