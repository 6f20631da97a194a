/*
 * Draws and drives the sequencer panel. The panel is a ControlHost holding the catalogue's
 * sequencer controls, one SequencerTrackControl per track, and one PushButton per button kind per
 * track, all placed by SequencerPanelLayout at the current scale. FindControl maps a point to a
 * control index, to FirstTrackTarget plus the track, or to NoTarget. A left press stores the
 * target in CurControl, and drags and the release go to that target while the press holds the
 * gesture. Painting lays down the background frames, then the control pictures, then each track's
 * step images. Seq_SetValue takes a step number counted across all tracks, and SelectSteps with
 * track -1 acts on every track.
 */
#include "sequencer/SequencerPanel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "controls/ControlFaces.h"
#include "controls/PushButton.h"
#include "core/SharedState.h"
#include "editor/MenuModel.h"
#include "model/ModelProfile.h"
#include "shell/PanelCommands.h"
#include "shell/ShellOutlets.h"

using ControlFaces::Rgb;
using SequencerTrack::Scaled;

namespace {
// Colours are packed values handed to ControlFaces::Rgb.
constexpr unsigned PanelGround = 0x1E2124;
constexpr unsigned SectionFace = 0x363A3F;  // the settings controls' own ground
constexpr unsigned SectionEdge = 0x5B6169;
constexpr unsigned GridGround = 0x0E2233;
constexpr unsigned TitleRule = 0xD27B08;
// Button colours: face, face pressed, caption, upper and lower frame.
constexpr unsigned ButtonFace = 0x293047;
constexpr unsigned ButtonFaceDown = 0x202020;
constexpr unsigned ButtonCaption = 0xFFFFFF;
constexpr unsigned ButtonUpFrame = 0x2D8CBA;
constexpr unsigned ButtonDownFrame = 0x000000;

// Frames of the background at zoom 1: each track's row, and the first row's settings.
struct Frame {
    int left, top, width, height;
};
// RowFrame is drawn once per track, moved down by RowHeight times the track. SettingsFrame is
// drawn once, at the first row.
constexpr Frame RowFrame{8, 1, 598, 162};
constexpr Frame SettingsFrame{609, 1, 200, 154};

QRect ToQt(const SequencerTrack::Rect& r) { return {r.left, r.top, r.width, r.height}; }

std::size_t At(int i) { return static_cast<std::size_t>(i); }
std::size_t ButtonRow(SequencerPanelLayout::Button kind) { return static_cast<std::size_t>(kind); }
}

// The order matters. The tracks and buttons exist before SetInitial and PlaceChildren touch them,
// and UpdateCommands runs last so the buttons' enabled state matches the available commands. Each
// track's step callback repaints only that step's rectangle.
SequencerPanel::SequencerPanel(const ControlServices& services, QWidget* parent) : ControlHost(parent), services_(services) {
    setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::PreventContextMenu);
    for (int t = 0; t < SequencerPanelLayout::Tracks; ++t) {
        SeqC_[At(t)] = std::make_unique<SequencerTrackControl>();
        SeqC_[At(t)]->SetStepShown([this](const QRect& place) { update(place); });
    }
    for (SequencerPanelLayout::Button kind : SequencerPanelLayout::Buttons) {
        for (int t = 0; t < SequencerPanelLayout::Tracks; ++t) {
            auto* button = new PushButton(this);
            button->Index = t;
            button->SetListener(services.listener);
            // Every button shares the services' listener and gets its command code from Code(kind,
            // t).
            button->SetMe(std::string(SequencerPanelLayout::Caption(kind)), SequencerPanelLayout::Code(kind, t), ButtonFace, ButtonFaceDown,
                          ButtonCaption, ButtonUpFrame, ButtonDownFrame, 0);
            buttons_[ButtonRow(kind)][At(t)] = button;
        }
    }
    SetInitial(services);
    for (int t = 0; t < SequencerPanelLayout::Tracks; ++t) Track(t).State().SetIndex(t);
    PlaceChildren();
    resize(SequencerPanelLayout::Width, SequencerPanelLayout::Height);
    UpdateCommands();
}

SequencerPanel::~SequencerPanel() = default;

PushButton& SequencerPanel::Button(SequencerPanelLayout::Button kind, int track) const { return *buttons_[ButtonRow(kind)][At(track)]; }

void SequencerPanel::SetInitial(const ControlServices& services) {
    // All SequencerControlCount controls are added even when there is no model profile, so
    // Control(k) stays valid. With a profile, catalogue rows fill the controls from index 0 in
    // catalogue order, and a row without an NRPN gets 0.
    for (int k = 0; k < ParameterCatalogue::SequencerControlCount; ++k) AddControl().SetServices(services);
    const ModelProfile* model = ModelProfile::Current();
    if (!model) return;
    int k = 0;
    for (const ParameterCatalogue::CatalogueRow& row : model->catalogue.sequencer) {
        PaintedControl& control = *Control(k++);
        control.InitializeMe(row.index, std::string(row.caption), row.left, row.top, row.width, row.height, row.min,
                             row.max, row.kind, row.captionKind, row.labelWidth);
        control.NRPN = row.nrpn.value_or(0);
    }
}

void SequencerPanel::PlaceChildren() {
    // Every track and button rectangle is recomputed from the current scale, so this is rerun
    // after any scale change.
    const float s = ScaleWN();
    for (int t = 0; t < SequencerPanelLayout::Tracks; ++t) {
        const SequencerTrack::Rect r = SequencerPanelLayout::TrackBounds(t, s);
        Track(t).State().setBounds(r.left, r.top, r.width, r.height);
    }
    for (SequencerPanelLayout::Button kind : SequencerPanelLayout::Buttons) {
        for (int t = 0; t < SequencerPanelLayout::Tracks; ++t) {
            PushButton& button = Button(kind, t);
            button.SetJustific(1, SequencerPanelLayout::CaptionSize(s), 0, 1);
            button.setGeometry(ToQt(SequencerPanelLayout::ButtonBounds(kind, t, s)));
            button.update();
        }
    }
}

void SequencerPanel::ScaleMe(float factor) {
    // The negated test also rejects NaN, since NaN > 0 is false. An unchanged scale returns early
    // and causes no re-layout.
    if (!(factor > 0.0f) || factor == ScaleWN()) return;
    ScaleControls(factor);
    for (int t = 0; t < SequencerPanelLayout::Tracks; ++t) Track(t).State().ScaleMe(factor);
    PlaceChildren();
    update();
}

void SequencerPanel::UpdateCommands() {
    // Rerun on every show, so the buttons follow PanelCommands::CommandAvailable for each button's
    // flag.
    for (const auto& row : buttons_)
        for (PushButton* button : row) button->setEnabled(PanelCommands::CommandAvailable(button->CommandFlag));
}

void SequencerPanel::Seq_SetValue(int step, int value, bool send) {
    // For example, with 16 steps per track, step 37 goes to track 2, step 5.
    if (step < 0 || step >= SequencerPanelLayout::StepCount) return;
    Track(step / SequencerTrack::Steps).State().SetValue(step % SequencerTrack::Steps, value, send);
}

void SequencerPanel::SelectSteps(int track, int from, int to, bool flag) {
    // Track -1 means all tracks; any other invalid track is ignored. Each step of the affected
    // tracks is then reported through StepChanged.
    if (track != -1 && !ValidTrack(track)) return;
    for (int t = 0; t < SequencerPanelLayout::Tracks; ++t) {
        if (track != -1 && t != track) continue;
        Track(t).State().SelectSliders(from, to, flag);
        for (int step = 0; step < SequencerTrack::Steps; ++step) Track(t).StepChanged(step);
    }
}

void SequencerPanel::CloseMe() {
    SelectSteps(-1, 0, SequencerTrack::Steps - 1, false);
    // The functions window is hidden only when the shared flag says it is open.
    if (SharedState::SequencerFunctionsOpen > 0) Outlets::Sequencer->HideFunctions();
}

void SequencerPanel::SelectPenMode(int x, int y) {
    const MenuModel menu = {MenuItem::Choice("Sliders", SequencerTrack::Sliders), MenuItem::Choice("Pen", SequencerTrack::Pen)};
    const int chosen = Outlets::Menus->Show(menu, {x, y});
    // Any other result, such as a dismissed menu, leaves the draw mode unchanged. A valid choice
    // is stored in SharedState and pushed to every track.
    if (chosen != SequencerTrack::Sliders && chosen != SequencerTrack::Pen) return;
    SharedState::SequencerDrawMode = chosen;
    for (int t = 0; t < SequencerPanelLayout::Tracks; ++t) Track(t).State().ChangeDrawMode(chosen);
}

int SequencerPanel::FindControl(int x, int y) const {
    // Controls are checked before tracks, so a control overlapping a track wins. StrictlyInside
    // leaves a point on a track's edge unmatched.
    const int control = ControlHost::FindControl(x, y);
    if (control >= 0) return control;
    for (int t = 0; t < SequencerPanelLayout::Tracks; ++t) {
        const SequencerTrack::State& track = Track(t).State();
        if (SequencerPanelLayout::StrictlyInside({track.Left(), track.Top(), track.Width(), track.Height()}, x, y))
            return SequencerPanelLayout::FirstTrackTarget + t;
    }
    return SequencerPanelLayout::NoTarget;
}

int SequencerPanel::FindFlash(int x, int y) const { return SequencerPanelLayout::FindFlash(x, y, ScaleWN()); }

void SequencerPanel::FlashMe(int trackNumber) {
    // Track numbers here are 1-based. FindFlash's result is passed straight in, so a miss outside
    // 1..Tracks is dropped, and no handler means nothing happens.
    if (trackNumber < 1 || trackNumber > SequencerPanelLayout::Tracks) return;
    if (flashHandler_) flashHandler_(trackNumber);
}

bool SequencerPanel::Event_MouseDown(int x, int y) {
    // The target gets the point in its own local coordinates. The return value tells
    // mousePressEvent whether the target took the gesture.
    const int target = FindControl(x, y);
    if (target == SequencerPanelLayout::NoTarget) return false;
    CurControl = target;
    if (target >= SequencerPanelLayout::FirstTrackTarget) {
        SequencerTrack::State& track = Track(target - SequencerPanelLayout::FirstTrackTarget).State();
        return track.MouseDown(x - track.Left(), y - track.Top());
    }
    PaintedControl& control = *Control(target);
    return control.MouseDown(x - control.Left, y - control.Top);
}

void SequencerPanel::Event_MouseDrag(int x, int y) {
    // CurControl is not reset on release; it is only read while gesture_ is set. A null
    // Control(CurControl) makes the drag a no-op.
    if (CurControl >= SequencerPanelLayout::FirstTrackTarget) {
        const int t = CurControl - SequencerPanelLayout::FirstTrackTarget;
        if (!ValidTrack(t)) return;
        SequencerTrack::State& track = Track(t).State();
        track.MouseDrag(x - track.Left(), y - track.Top());
    } else if (PaintedControl* control = Control(CurControl)) {
        control->MouseDrag(x - control->Left, y - control->Top);
    }
}

void SequencerPanel::Event_MouseUp(int x, int y) {
    if (CurControl >= SequencerPanelLayout::FirstTrackTarget) {
        const int t = CurControl - SequencerPanelLayout::FirstTrackTarget;
        if (!ValidTrack(t)) return;
        SequencerTrack::State& track = Track(t).State();
        track.MouseUp(x - track.Left(), y - track.Top());
    } else if (PaintedControl* control = Control(CurControl)) {
        control->MouseUp(x - control->Left, y - control->Top);
    }
}

// The horizontal delta is unused. Tracks get the preferences' wheel step, while controls get the
// raw vertical delta.
bool SequencerPanel::Event_MouseWheel(int x, int y, int, int dy) {
    const int target = FindControl(x, y);
    if (target == SequencerPanelLayout::NoTarget) return false;
    if (target >= SequencerPanelLayout::FirstTrackTarget) {
        SequencerTrack::State& track = Track(target - SequencerPanelLayout::FirstTrackTarget).State();
        return track.MouseWheel(x - track.Left(), y - track.Top(), dy, services_.Prefs().wheelStep);
    }
    return Control(target)->MouseWheel(dy);
}

void SequencerPanel::SeqKnob_SetValue(int knob, int value) {
    // Knob numbers outside the catalogue's sequencer range are ignored.
    if (knob < 0 || knob >= ParameterCatalogue::SequencerControlCount) return;
    Par_SetValue(knob, value, false);
}

bool SequencerPanel::KeyMode(int track) const { return ValidTrack(track) && Track(track).State().KeyMode(); }

void SequencerPanel::SetKeyMode(int track, bool on) {
    if (ValidTrack(track)) Track(track).State().SetKeyMode(on);
}

std::array<int, 16> SequencerPanel::TrackValues(int track) const {
    // An invalid track yields an all-zero array.
    if (!ValidTrack(track)) return {};
    return Track(track).State().Values();
}

void SequencerPanel::SetTrackValues(int track, const std::array<int, 16>& values) {
    if (ValidTrack(track)) Track(track).State().SetValueS(values, false);
}

void SequencerPanel::RefreshSeq(int track) {
    // Repaints only that track's rectangle.
    if (ValidTrack(track)) update(Track(track).Bounds());
}

void SequencerPanel::PaintBackground(QPainter& painter) {
    const float s = ScaleWN();
    painter.fillRect(rect(), Rgb(PanelGround));
    // The half-pixel offset and the one-pixel-smaller size put the 1px antialiased edge on pixel
    // centres inside the scaled frame. The corner radius never drops below 1.
    const auto scaled = [s](const Frame& f, int down) {
        return QRectF(Scaled(f.left, s) + 0.5, Scaled(f.top + down, s) + 0.5, Scaled(f.width, s) - 1.0,
                      Scaled(f.height, s) - 1.0);
    };
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Rgb(SectionEdge), 1.0));
    painter.setBrush(Rgb(SectionFace));
    const double radius = std::max(1.0, 5.0 * s);
    for (int t = 0; t < SequencerPanelLayout::Tracks; ++t)
        painter.drawRoundedRect(scaled(RowFrame, SequencerPanelLayout::RowHeight * t), radius, radius);
    painter.drawRoundedRect(scaled(SettingsFrame, 0), radius, radius);
    // Antialiasing is switched off before filling the grids, so their ground has hard edges over
    // the frames.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int t = 0; t < SequencerPanelLayout::Tracks; ++t) painter.fillRect(Track(t).Bounds(), Rgb(GridGround));

    // The rule under each title starts 3 scaled pixels below the baseline, is 2 scaled pixels tall
    // (at least 1), and is as wide as the title measured in the same font.
    const QFont font = ControlFaces::TextFont(std::max(1, Scaled(12, s)), true);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    for (int t = 0; t < SequencerPanelLayout::Tracks; ++t) {
        const std::string title(SequencerPanelLayout::Title(t));
        const int x = Scaled(SequencerPanelLayout::TitleLeft, s);
        const int y = Scaled(SequencerPanelLayout::TitleBaseline + SequencerPanelLayout::RowHeight * t, s);
        ControlFaces::DrawText(painter, x, y, title, Rgb(0xFFFFFF));
        const QString shown = QString::fromLatin1(title.data(), static_cast<qsizetype>(title.size()));
        const int rule = metrics.horizontalAdvance(shown);
        painter.fillRect(x, y + std::max(1, Scaled(3, s)), rule, std::max(1, Scaled(2, s)), Rgb(TitleRule));
    }
}

void SequencerPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintBackground(painter);
    // Controls with a null picture are skipped. The step images are drawn last, so they lie above
    // the frames and the controls.
    for (int k = 0; k < ControlCount(); ++k) {
        PaintedControl& control = *Control(k);
        if (const QImage& picture = control.Picture(); !picture.isNull())
            painter.drawImage(control.Left, control.Top, picture);
    }
    for (int step = 0; step < SequencerTrack::Steps; ++step)
        for (int t = 0; t < SequencerPanelLayout::Tracks; ++t)
            painter.drawImage(Track(t).Place(step).topLeft(), Track(t).SliderP(step));
}

void SequencerPanel::showEvent(QShowEvent* event) {
    // Re-checks command availability each time the panel is shown.
    UpdateCommands();
    ControlHost::showEvent(event);
}

void SequencerPanel::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // Reset on every press, so a right or middle click ends any earlier gesture and later moves
    // are ignored.
    gesture_ = false;
    if (event->button() == Qt::RightButton) {
        // A contextual click opens the pop-up on the row and never edits.
        FlashMe(FindFlash(p.x(), p.y()));
        event->ignore();
        return;
    }
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // Moves and the release are handled only when the press target took the gesture.
    gesture_ = Event_MouseDown(p.x(), p.y());
}

void SequencerPanel::mouseMoveEvent(QMouseEvent* event) {
    if (!gesture_) return;
    const QPoint p = event->position().toPoint();
    Event_MouseDrag(p.x(), p.y());
}

void SequencerPanel::mouseReleaseEvent(QMouseEvent* event) {
    // Only a left release ends the gesture.
    if (!gesture_ || event->button() != Qt::LeftButton) return;
    gesture_ = false;
    const QPoint p = event->position().toPoint();
    Event_MouseUp(p.x(), p.y());
}

void SequencerPanel::wheelEvent(QWheelEvent* event) {
    const QPoint p = event->position().toPoint();
    // A wheel turn outside every target is ignored, so it passes on to the parent.
    if (FindControl(p.x(), p.y()) == SequencerPanelLayout::NoTarget) {
        event->ignore();
        return;
    }
    // Qt's delta is positive for a turn away from the user, which raises the value.
    Event_MouseWheel(p.x(), p.y(), event->angleDelta().x(), event->angleDelta().y());
}
