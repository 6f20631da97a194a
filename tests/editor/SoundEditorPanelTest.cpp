/*
 * Checks SoundEditorPanel for each model. It covers layout from the model's catalogue, zoom
 * through ScaleMe, fitting the program name's font, and routing right-clicks to the section flash
 * handler. It also checks that showing a value differs from sending one, and that painting only
 * what changed still gives the pixels of a freshly made panel. The fixture gives each panel a
 * RecordingListener to catch proposals. It also sets a flash handler that appends each section
 * number, so a test can compare the sections opened in order.
 */
#include <gtest/gtest.h>

#include <QBackingStore>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <map>

#include "controls/ControlFaces.h"
#include "controls/ControlMath.h"
#include "controls/EnvelopeEditor.h"
#include "controls/LedSwitch.h"
#include "controls/RecordingListener.h"
#include "core/Random.h"
#include "editor/PanelSections.h"
#include "editor/SoundEditorPanel.h"
#include "editor/ValueCaptions.h"
#include "model/ModelProfile.h"
#include "support/PictureChecks.h"
#include "support/SharedState.h"

namespace {
// One geometry type, so painted controls and real widgets can be compared the same way.
struct Rect {
    int left, top, width, height;
    bool operator==(const Rect&) const = default;
};
Rect Of(const PaintedControl& c) { return {c.Left, c.Top, c.Width, c.Height}; }
Rect Of(const QWidget& w) { return {w.x(), w.y(), w.width(), w.height()}; }

class SoundEditorPanelTest : public SharedStateTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        SharedStateTest::SetUp();
        // The model is set before the panel is built, because the panel builds from that model's
        // catalogue.
        InstrumentModel::Current = GetParam();
        services.listener = &listener;
        panel = std::make_unique<SoundEditorPanel>(services);
        panel->SetFlashHandler([this](int section, SoundEditorPanel&) { sections.push_back(section); });
    }
    void TearDown() override {
        // Destroys the panel before the base fixture tears down the shared state the panel was
        // built against.
        panel.reset();
        SharedStateTest::TearDown();
    }

    RecordingListener listener;
    ControlServices services;
    std::unique_ptr<SoundEditorPanel> panel;
    std::vector<int> sections;
};

// The panel builds its controls from the catalogue and publishes nothing:
// start-up publishes the tables.
TEST_P(SoundEditorPanelTest, BuildsTheModelsCatalogue) {
    const auto& catalogue = ModelProfile::For(GetParam())->catalogue;
    ASSERT_EQ(panel->ControlCount(), 111);
    EXPECT_EQ(Of(*panel), (Rect{0, 0, 1150, 670}));
    for (const auto& row : catalogue.rows) {
        const PaintedControl& c = *panel->Control(row.index);
        // A catalogue row that is not laid out leaves its control not set up and zero wide.
        if (!row.laidOut) {
            EXPECT_FALSE(c.IsSetUp()) << row.index;
            EXPECT_EQ(c.Width, 0) << row.index;
            continue;
        }
        EXPECT_EQ(c.Caption, row.caption) << row.index;
        // A control's top sits 16 above its catalogue row's top. For example, Osc 1 Freq appears
        // at y 26, so its row top is 42.
        EXPECT_EQ(Of(c), (Rect{row.left, row.top - 16, row.width, row.height})) << row.index;
        // A row without an NRPN gives the control 0.
        EXPECT_EQ(c.NRPN, row.nrpn.value_or(0)) << row.index;
        EXPECT_EQ(c.Param, row.captionKind) << row.index;
    }
    // Building the panel leaves the shared parameter labels untouched.
    EXPECT_EQ(SharedState::ParameterLabels[0], "");
    EXPECT_EQ(Of(*panel->ParSyncO), (Rect{522, 9, 100, 15}));
    EXPECT_EQ(Of(*panel->ParSyncE), (Rect{240, 362, 100, 15}));
    EXPECT_EQ(Of(panel->Env(2)), (Rect{348, 501, 218, 80}));
    // These are the same model-dependent bytes that ProgramDisplay sends to the third envelope.
    EXPECT_EQ(panel->Env(2).Par1, GetParam() == InstrumentModel::ModelDesktop ? 65 : 66);
    EXPECT_EQ(panel->CurSndT->text(), "Untitled");
    EXPECT_EQ(panel->CurSndC->text(), "---------");
    EXPECT_EQ(panel->CurSndN->text(), "A:001");
}

TEST_P(SoundEditorPanelTest, ZoomRescalesEveryChildOnlyWhenTheFactorChanges) {
    panel->ScaleMe(1.0f);
    EXPECT_EQ(panel->ScaleWN(), 1.0f);
    // A zero or negative factor is ignored, and the last good factor of 1.0 stays.
    for (float bad : {0.0f, -1.0f}) {
        panel->ScaleMe(bad);
        EXPECT_EQ(panel->ScaleWN(), 1.0f) << bad;
    }
    panel->ScaleMe(0.5f);
    // Half of (20, 26) is (10, 13), and 65 × 64 becomes 32 × 32, with 32.5 giving 32.
    EXPECT_EQ(Of(*panel->Control(0)), (Rect{10, 13, 32, 32}));  // Osc 1 Freq at (20, 26) 65 x 64
    EXPECT_EQ(Of(panel->Env(0)), (Rect{174, 87, 109, 40}));
    EXPECT_EQ(Of(*panel->ParSyncO), (Rect{261, 4, 50, 7}));
    EXPECT_EQ(Of(*panel->CurSndN), (Rect{351, 35, 19, 7}));
    EXPECT_EQ(panel->CurSndN->font().pixelSize(), 6);
    EXPECT_LE(panel->CurSndT->font().pixelSize(), 9);
    // ScaleMe rescales children only. The panel's own bounds change only through setBounds.
    EXPECT_EQ(Of(*panel), (Rect{0, 0, 1150, 670})) << "only setBounds places the panel";
}

// A program name takes the largest size that fits the display, down to two
// thirds of the full size.
TEST_P(SoundEditorPanelTest, TheNameTakesTheLargestSizeThatFits) {
    // The bounds are 18 and 12 pixels at zoom 1, and 27 and 18 at zoom 1.5. The two checks
    // together require the largest size whose trimmed text fits, or the smallest size when none
    // fits.
    for (const float zoom : {1.0f, 1.5f}) {
        panel->ScaleMe(zoom);
        const int largest = static_cast<int>(18 * zoom), smallest = static_cast<int>(12 * zoom);
        for (const char* name : {"Bass", "Deep Night Bass ", "MMMMMMMMMMMMMMMM", "WWWWWWWWWWWWWWWW", "iiiiiiiiiiiiiiii"}) {
            panel->SetLabels(name, "", "A:001");
            const QLabel& label = *panel->CurSndT;
            const int size = label.font().pixelSize();
            const auto width = [&](int pixels) {
                QFont font = label.font();
                font.setPixelSize(pixels);
                return QFontMetrics(font).horizontalAdvance(label.text().trimmed());
            };
            EXPECT_TRUE(size >= smallest && size <= largest) << name << " at " << zoom << ": " << size;
            if (size > smallest) {
                EXPECT_LE(width(size), label.width()) << name << " at " << zoom;
            }
            if (size < largest) {
                EXPECT_GT(width(size + 1), label.width()) << name << " at " << zoom;
            }
        }
    }
}

// A name shown again, after others and across zooms, still takes the largest
// size that fits.
TEST_P(SoundEditorPanelTest, ANameShownAgainStillTakesTheLargestSizeThatFits) {
    // The second pass shows the names in reverse order. A size chosen for one name must not carry
    // over to the next, including across zooms.
    const char* names[] = {"Bass", "WWWWWWWWWWWWWWWW", "Deep Night Bass ", "iiiiiiiiiiiiiiii"};
    for (int pass = 0; pass < 2; ++pass) {
        for (const float zoom : {1.0f, 1.5f, 0.75f}) {
            panel->ScaleMe(zoom);
            // Bounds come from ControlMath::Scaled and are held at one pixel or more.
            const int largest = std::max(1, ControlMath::Scaled(18, zoom));
            const int smallest = std::max(1, ControlMath::Scaled(12, zoom));
            for (int k = 0; k < 4; ++k) {
                const char* name = names[pass == 0 ? k : 3 - k];
                panel->SetLabels(name, "", "A:001");
                const QLabel& label = *panel->CurSndT;
                const int size = label.font().pixelSize();
                const auto width = [&](int pixels) {
                    // Widths are measured with ControlFaces::TextFont at the trial size, the font
                    // the panel itself uses.
                    return QFontMetrics(ControlFaces::TextFont(pixels, true)).horizontalAdvance(label.text().trimmed());
                };
                EXPECT_TRUE(size >= smallest && size <= largest) << name << " at " << zoom << ": " << size;
                if (size < largest) {
                    EXPECT_GT(width(size + 1), label.width()) << name << " at " << zoom << ", pass " << pass;
                }
                if (size > smallest) {
                    EXPECT_LE(width(size), label.width()) << name << " at " << zoom << ", pass " << pass;
                }
            }
        }
    }
}

// The knob click opens section 1 and reaches no control, so no proposal is made. The click at
// (580, 200) falls between sections and opens nothing. The point (900, 300) opens 7, the envelope
// opens 3, and the name opens 8.
TEST_P(SoundEditorPanelTest, ContextualClickOpensTheSectionAndNoControlSeesIt) {
    panel->show();
    const PaintedControl& knob = *panel->Control(0);
    const QPoint onKnob(knob.Left + knob.Width / 2, knob.Top + knob.Height / 2);
    QTest::mousePress(panel.get(), Qt::RightButton, {}, onKnob);
    QTest::mouseRelease(panel.get(), Qt::RightButton, {}, onKnob);
    QTest::mousePress(panel.get(), Qt::RightButton, {}, QPoint(580, 200));  // between sections
    QTest::mousePress(panel.get(), Qt::RightButton, {}, QPoint(900, 300));
    // Children that do not take the click leave it to the panel: an envelope, the name.
    QTest::mousePress(&panel->Env(1), Qt::RightButton, {}, QPoint(60, 40));
    QTest::mousePress(panel->CurSndT, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(sections, (std::vector<int>{1, 7, 3, 8}));
    EXPECT_TRUE(listener.proposals.empty());

    panel->ScaleMe(0.5f);
    // At half zoom the click is doubled before lookup, and (900, 500) lies in section 6.
    QTest::mousePress(panel.get(), Qt::RightButton, {}, QPoint(450, 250));  // (900, 500) at reference scale
    EXPECT_EQ(sections.back(), 6);
}

TEST_P(SoundEditorPanelTest, ShowingAValueSendsOnlyWhenAsked) {
    // Without the flag, Par_SetValue only moves the control. With true, it also makes one proposal
    // to the listener.
    panel->Par_SetValue(20, 90);
    EXPECT_EQ(panel->Control(20)->xValue, 90);
    EXPECT_TRUE(listener.proposals.empty());
    panel->Par_SetValue(20, 91, true);
    ASSERT_EQ(listener.proposals.size(), 1u);
    EXPECT_EQ(listener.proposals[0], (Proposal{1, 20, 15, 15, 91, true}));
}

TEST_P(SoundEditorPanelTest, LabelsShowDataAsPlainLatin1Text) {
    // Bytes 0xE9 are read as Latin-1 é. Markup stays literal text because the labels use
    // plain-text format, and trailing spaces are kept.
    panel->SetLabels("<b>Lead</b> \xE9t\xE9  ", "<i>x</i>", "C:128");
    EXPECT_EQ(panel->CurSndT->textFormat(), Qt::PlainText);
    EXPECT_EQ(panel->CurSndC->textFormat(), Qt::PlainText);
    EXPECT_EQ(panel->CurSndT->text(), QString::fromUtf8("<b>Lead</b> été  "));
    EXPECT_EQ(panel->CurSndC->text(), "<i>x</i>");
    EXPECT_EQ(panel->CurSndN->text(), "C:128");
}

TEST_P(SoundEditorPanelTest, NameAndCategoryClicksAskForTheirDialogs) {
    panel->show();
    QSignalSpy rename(panel.get(), &SoundEditorPanel::RenameRequested);
    QSignalSpy category(panel.get(), &SoundEditorPanel::CategoryMenuRequested);
    // The name asks for a rename and the category asks for its menu. Clicking the number label
    // raises neither signal.
    QTest::mouseClick(panel->CurSndT, Qt::LeftButton);
    QTest::mouseClick(panel->CurSndC, Qt::LeftButton);
    QTest::mouseClick(panel->CurSndN, Qt::LeftButton);
    EXPECT_EQ(rename.count(), 1);
    EXPECT_EQ(category.count(), 1);
}

// The background is drawn once per size: after a zoom, and back, the panel looks
// as one made at that zoom.
TEST_P(SoundEditorPanelTest, AfterAZoomThePanelLooksAsOneMadeAtIt) {
    // Renders the widget into an image so two panels can be compared pixel by pixel.
    const auto picture = [](SoundEditorPanel& shown) {
        QImage image(shown.size(), QImage::Format_RGB32);
        shown.render(&image);
        return image;
    };
    const QImage atFirst = picture(*panel);
    for (const float zoom : {1.5f, 1.0f}) {
        panel->ScaleMe(zoom);
        // The panel is resized by hand, since ScaleMe does not change its size.
        panel->resize(static_cast<int>(1150 * zoom), static_cast<int>(670 * zoom));
        SoundEditorPanel fresh(services);
        fresh.ScaleMe(zoom);
        fresh.resize(panel->size());
        EXPECT_EQ(picture(*panel), picture(fresh)) << zoom;
    }
    // After going to 1.5 and back, the panel must look exactly as it did when first built.
    EXPECT_EQ(picture(*panel), atFirst);
}

// An envelope shown again with the same stages is not painted again; one
// stage changed is.
TEST_P(SoundEditorPanelTest, AnUnchangedEnvelopeIsNotPaintedAgain) {
    struct PaintCounter : QObject {
        int paints = 0;
        // Counts Paint events without consuming them, so painting still happens.
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) ++paints;
            return false;
        }
    } counter;
    const std::array<int, 4> stages{30, 70, 90, 20};
    panel->SetEnvelope(1, stages);
    panel->show();
    // Waits for the window to be exposed and drains its first paints before the filter is
    // installed, so only later paints count.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    QCoreApplication::processEvents();
    panel->Env(1).installEventFilter(&counter);
    panel->SetEnvelope(1, stages);
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);
    // Changing the third stage from 90 to 91 must repaint the envelope and store the new value.
    panel->SetEnvelope(1, {30, 70, 91, 20});
    QCoreApplication::processEvents();
    EXPECT_GT(counter.paints, 0);
    EXPECT_EQ(panel->Env(1).ValueY[2], 91);
}

// A whole program of new values repaints the controls, not the switches and
// labels that lie over none of them and did not change.
TEST_P(SoundEditorPanelTest, AProgramOfNewValuesLeavesUnchangedChildrenUnpainted) {
    struct PaintCounter : QObject {
        std::map<QObject*, int> paints;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint) ++paints[watched];
            return false;
        }
    } counter;
    panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    QCoreApplication::processEvents();
    // Watches the panel and four children that lie over no control. Setting every control to 1
    // must repaint the panel but none of these children.
    for (QObject* watched : std::initializer_list<QObject*>{panel.get(), panel->ParSyncO, panel->ParSyncE,
                                                             panel->CurSndN, panel->CurSndC})
        watched->installEventFilter(&counter);
    for (int i = 0; i < panel->ControlCount(); ++i) panel->Par_SetValue(i, 1);
    QCoreApplication::processEvents();
    EXPECT_GT(counter.paints[panel.get()], 0);
    for (QObject* child : std::initializer_list<QObject*>{panel->ParSyncO, panel->ParSyncE, panel->CurSndN,
                                                           panel->CurSndC})
        EXPECT_EQ(counter.paints[child], 0) << child->metaObject()->className();
}

// The panel keeps a picture of itself and draws only what changed, into it and
// onto the window: after programs of random values, a zoom and back, and an
// uncovering, the window shows what a panel made afresh with those values shows.
TEST_P(SoundEditorPanelTest, TheWindowShowsWhatAFreshPanelShowsAfterChanges) {
    // Values carry SndValDes captions, so the caption text is part of the compared pixels.
    ControlServices captioned = services;
    captioned.caption = [](int param, int value) { return ValueCaptions::SndValDes(param, value); };
    struct Values {
        std::vector<int> controls;
        std::array<std::array<int, 4>, 3> envelopes{};
    } values;
    const auto show = [](SoundEditorPanel& target, const Values& v) {
        for (int i = 0; i < target.ControlCount(); ++i) target.Par_SetValue(i, v.controls[static_cast<std::size_t>(i)]);
        for (int g = 0; g < 3; ++g) target.SetEnvelope(g, v.envelopes[static_cast<std::size_t>(g)]);
    };
    SoundEditorPanel shown(captioned);
    shown.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
    QCoreApplication::processEvents();
    const auto expectFresh = [&](const char* after) {
        QCoreApplication::processEvents();
        // Reads the pixels actually flushed to the window's backing store, not a fresh render.
        // This catches incremental drawing that left stale areas.
        const auto* window = static_cast<const QImage*>(shown.backingStore()->paintDevice());
        SoundEditorPanel fresh(captioned);
        fresh.ScaleMe(shown.ScaleWN());
        fresh.resize(shown.size());
        show(fresh, values);
        EXPECT_TRUE(PictureChecks::SamePixels(window->copy(shown.rect()), fresh.grab().toImage())) << after;
    };
    // A fixed seed makes the random programs the same on every run.
    Random::SeededGenerator draws(13);
    for (int program = 0; program < 4; ++program) {
        values.controls.clear();
        for (int i = 0; i < shown.ControlCount(); ++i) values.controls.push_back(draws.InRange(0, 127));
        for (auto& stages : values.envelopes)
            for (int& stage : stages) stage = draws.InRange(0, 127);
        show(shown, values);
        expectFresh("a program");
    }
    for (const float zoom : {1.5f, 1.0f}) {
        shown.ScaleMe(zoom);
        shown.resize(static_cast<int>(1150 * zoom), static_cast<int>(670 * zoom));
        expectFresh("a zoom");
        // Flips control 0 between 0 and 1, so one value really changes after the zoom.
        values.controls[0] = values.controls[0] == 0 ? 1 : 0;
        show(shown, values);
        expectFresh("a change after a zoom");
    }
    // Asks for a repaint of one area as an uncovering would, which must redraw it from the kept
    // picture.
    shown.update(QRect(200, 150, 500, 300));
    expectFresh("an uncovering");
}

// Each section shows one title, inside it, naming what its pop-up is titled.
TEST_P(SoundEditorPanelTest, EverySectionCarriesItsOwnTitle) {
    const auto titles = SoundEditorPanel::PaintedTitles();
    for (int section = 1; section <= PanelSections::Count; ++section) {
        const auto& area = PanelSections::Sections[static_cast<std::size_t>(section - 1)];
        int inside = 0;
        for (const auto& title : titles) {
            // A title counts only when it lies strictly inside the section's area. Each section
            // must hold exactly one title, and that title must contain Title for the section and
            // model.
            if (title.x <= area.left || title.x >= area.left + area.width || title.y <= area.top ||
                title.y >= area.top + area.height)
                continue;
            ++inside;
            EXPECT_NE(title.text.find(PanelSections::Title(section, GetParam())), std::string::npos)
                << title.text << " in section " << section;
        }
        EXPECT_EQ(inside, 1) << "section " << section;
    }
}

// The push-it note box has no caption of its own; the panel labels it.
TEST_P(SoundEditorPanelTest, ThePushItNoteBoxIsLabelled) {
    const PaintedControl* box = nullptr;
    for (int i = 0; i < panel->ControlCount(); ++i)
        if (panel->Control(i)->Param == 111) box = panel->Control(i);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Caption, "");
    const QImage picture = panel->grab().toImage();
    int lit = 0;
    // Counts bright pixels from 19 rows below the box's top down to its bottom. More than ten of
    // them shows that a label was drawn inside the box.
    for (int y = box->Top + 19; y < box->Top + box->Height; ++y)
        for (int x = box->Left; x < box->Left + box->Width; ++x)
            if (qGray(picture.pixel(x, y)) > 200) ++lit;
    EXPECT_GT(lit, 10);
}

// Every test above runs once for each model.
INSTANTIATE_TEST_SUITE_P(BothModels, SoundEditorPanelTest,
                         ::testing::Values(InstrumentModel::ModelDesktop, InstrumentModel::ModelKeyboard));
}
