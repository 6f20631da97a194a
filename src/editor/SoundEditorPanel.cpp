/*
 * Builds the sound editor panel as a ControlHost with 111 painted controls set up from the current
 * model's catalogue, three envelope editors, two link switches and three labels for the program's
 * name, category and number. Children are placed from fixed zoom-1.0 geometry scaled by ScaleWN,
 * and PlaceChildren runs again whenever ScaleMe changes the zoom. The background paints the
 * section frames, the titles, and a display bezel drawn through an image of its own; PaintOver
 * adds the note box's caption. Right clicks go to the section under the pointer through a handler,
 * and left clicks on the name and category labels become signals.
 */
#include "editor/SoundEditorPanel.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "controls/ControlFaces.h"
#include "controls/ControlMath.h"
#include "controls/EnvelopeEditor.h"
#include "controls/LedSwitch.h"
#include "editor/PanelSections.h"
#include "model/ModelProfile.h"

using ControlFaces::Rgb;
using ControlMath::Scaled;

namespace {
// Reference geometry of the children (left, top, width, height) and the labels' font sizes.
struct Place {
    int left, top, width, height;
};
// One place per envelope editor in Env_ order: filter, VCA, envelope 3. The three graphs share
// left and size and are 163 pixels apart vertically.
constexpr std::array<Place, 3> EnvelopePlaces = {{{348, 175, 218, 80}, {348, 338, 218, 80}, {348, 501, 218, 80}}};
// The number (702-740) and the category (756-851) share top 71; the name below them spans 702-851
// at top 86. All three lie inside DisplayWindow.
constexpr Place NamePlace{702, 86, 149, 20};
constexpr Place CategoryPlace{756, 71, 95, 14};
constexpr Place NumberPlace{702, 71, 38, 14};
constexpr int NameFont = 18;
constexpr int SmallFont = 12;
constexpr Place DisplayWindow{695, 67, 164, 43};
// The bezel the display window sits in, centred on it in the sequencer section's free room.
constexpr Place DisplayBezel{681, 50, 192, 77};
// How far the bezel's lip and edges reach past its place.
constexpr int DisplayOverhang = 2;

// Reference x and y handed to DrawText, scaled first.
struct Title {
    const char* text;
    int x, y;
};
// Titles of both models; the last section's title follows the model.
constexpr std::array<Title, 9> Titles = {{{"LOW PASS FILTER", 21, 181},
                                          {"AMP", 21, 344},
                                          {"ENVELOPE 3", 21, 507},
                                          {"MODULATORS", 595, 181},
                                          {"CONTROLS", 806, 181},
                                          {"LFO", 595, 507},
                                          {"OSCILLATORS", 21, 18},
                                          {" PUSH IT!", 1016, 181},
                                          {"SEQUENCER", 678, 18}}};
// The model's last section, at the same place on both.
constexpr int LastTitleX = 1016;
// PaintedTitles appends this one after the nine fixed titles, with a leading space like " PUSH
// IT!".
constexpr int LastTitleY = 334;

// The caption kind that marks the note box, the control that PaintOver labels.
constexpr int PlayedNote = 111;
constexpr unsigned PanelGround = 0x1E2124;
constexpr unsigned SectionFace = 0x363A3F;  // the controls' own ground
constexpr unsigned SectionEdge = 0x5B6169;
constexpr unsigned TitleRule = 0xD27B08;

// Bold labels start with NameFont and the others with SmallFont at zoom 1.0. PlaceChildren and
// FitName later replace these with scaled fonts.
QLabel* MakeLabel(QWidget* parent, const char* text, unsigned colour, bool bold, const char* tip) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setTextFormat(Qt::PlainText);  // program names and categories are data, never markup
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setFont(ControlFaces::TextFont(bold ? NameFont : SmallFont, bold));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Rgb(colour));
    label->setPalette(palette);
    if (tip) label->setToolTip(QString::fromLatin1(tip));
    return label;
}

QRect ScaledRect(const Place& p, float s) {
    return {Scaled(p.left, s), Scaled(p.top, s), Scaled(p.width, s), Scaled(p.height, s)};
}
}

// The editors, labels and switches must exist before SetInitial and PlaceChildren configure and
// position them. Resizing to the reference size comes last.
SoundEditorPanel::SoundEditorPanel(const ControlServices& services, QWidget* parent) : ControlHost(parent) {
    // Right clicks are handled in mousePressEvent, so Qt's own context-menu event is turned off.
    setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::PreventContextMenu);
    for (std::size_t g = 0; g < Env_.size(); ++g) {
        Env_[g] = new EnvelopeEditor(this);
        Env_[g]->SetListener(services.listener);
        Env_[g]->Open();
    }
    CurSndT = MakeLabel(this, "Untitled", 0x101010, true, "Program name -click to rename");
    CurSndC = MakeLabel(this, "---------", 0x464646, false, "Program category - click to change");
    CurSndN = MakeLabel(this, "A:001", 0x494949, false, nullptr);
    // Only the name and the category take clicks; the number label has no filter and no tooltip.
    CurSndT->installEventFilter(this);
    CurSndC->installEventFilter(this);
    ParSyncO = new LedSwitch(this);
    ParSyncE = new LedSwitch(this);
    ParSyncO->setToolTip("Adjust OSC 1 and OSC 2 parameters in the same time");
    ParSyncE->setToolTip("Adjust all envelopes in the same time");
    SetInitial(services);
    PlaceChildren();
    resize(ReferenceWidth, ReferenceHeight);
}

void SoundEditorPanel::SetInitial(const ControlServices& services) {
    // All 111 controls are added before the model check, so the panel has them even when no model
    // is current.
    for (int i = 0; i < ParameterCatalogue::ControlCount; ++i) AddControl().SetServices(services);
    ParSyncO->SetListener(services.listener);
    ParSyncE->SetListener(services.listener);
    ParSyncO->SetMe("Adj Osc 1+2", 600, 522, 25, 100, 15, 0, 1);
    ParSyncE->SetMe("Adj  All Env", 601, 240, 378, 100, 15, 0, 1);

    const ModelProfile* model = ModelProfile::Current();
    // Without a current model, the controls stay as newly made and the envelope editors stay
    // unwired.
    if (!model) return;
    const ParameterCatalogue::Catalogue& catalogue = model->catalogue;
    for (const ParameterCatalogue::CatalogueRow& row : catalogue.rows) {
        // A control left out of the layout keeps no size, so nothing finds or draws it.
        if (!row.laidOut) continue;
        PaintedControl& control = *Control(row.index);
        control.InitializeMe(row.index, std::string(row.caption), row.left, row.top, row.width, row.height, row.min,
                             row.max, row.kind, row.captionKind, row.labelWidth);
        // A row with no NRPN stores 0. If several rows had the PlayedNote caption kind, the last
        // one would be kept as noteBox_.
        control.NRPN = row.nrpn.value_or(0);
        // The note box is the control whose values are played notes.
        if (row.captionKind == PlayedNote) noteBox_ = row.index;
    }
    for (std::size_t g = 0; g < Env_.size(); ++g) {
        const ParameterCatalogue::EnvelopeWiring& wiring = catalogue.envelopes[g];
        // Each editor gets the parameter indexes it edits and the NRPNs it uses, in attack, decay,
        // sustain, release order.
        Env_[g]->InitializePar(wiring.parameters[0], wiring.parameters[1], wiring.parameters[2],
                               wiring.parameters[3]);
        Env_[g]->InitializeNR(wiring.nrpns[0], wiring.nrpns[1], wiring.nrpns[2], wiring.nrpns[3]);
    }
}

void SoundEditorPanel::PlaceChildren() {
    // Every child's geometry and font comes from the current ScaleWN, so this must run after any
    // zoom change.
    const float s = ScaleWN();
    for (std::size_t g = 0; g < Env_.size(); ++g) {
        const QRect place = ScaledRect(EnvelopePlaces[g], s);
        Env_[g]->ScaleMe(s);
        Env_[g]->setBounds(place.x(), place.y(), place.width(), place.height());
        Env_[g]->Repaint();
    }
    ParSyncO->ScaleMe(s);
    ParSyncE->ScaleMe(s);
    CurSndN->setGeometry(ScaledRect(NumberPlace, s));
    // std::max keeps the label fonts at least one pixel at very small zooms.
    CurSndN->setFont(ControlFaces::TextFont(std::max(1, Scaled(SmallFont, s))));
    CurSndC->setGeometry(ScaledRect(CategoryPlace, s));
    CurSndC->setFont(ControlFaces::TextFont(std::max(1, Scaled(SmallFont, s))));
    CurSndT->setGeometry(ScaledRect(NamePlace, s));
    // The name's font depends on the label's new width, so it is fitted only after setGeometry.
    FitName();
}

void SoundEditorPanel::FitName() {
    // The full 16 characters are wider than the display in some fonts: the
    // name then steps down in size rather than losing its last letters.
    const int largest = std::max(1, Scaled(NameFont, ScaleWN()));
    // NameFont * 2 / 3 is integer arithmetic: 18 gives 12 before scaling.
    const int smallest = std::max(1, Scaled(NameFont * 2 / 3, ScaleWN()));
    const QString shown = CurSndT->text().trimmed();
    const int room = CurSndT->width();
    const auto width = [&](int size) { return QFontMetrics(ControlFaces::TextFont(size, true)).horizontalAdvance(shown); };
    int size = largest;
    // Only a name too wide at the largest size is shrunk. When smallest equals largest, nothing
    // can change.
    if (const int full = width(largest); full > room && largest > smallest) {
        // Widths grow with the size: start where the width says, then step to
        // the largest size that fits, as few measurements as it takes.
        size = std::clamp(largest * room / std::max(1, full), smallest, largest - 1);
        // The upward loop stops below largest, which is already known to be too wide. The downward
        // loop stops at smallest even if that size still overflows.
        if (width(size) <= room) {
            while (size + 1 < largest && width(size + 1) <= room) ++size;
        } else {
            while (size > smallest && width(size) > room) --size;
        }
    }
    const QFont font = ControlFaces::TextFont(size, true);
    // The font is set only when it changes, so repeated fits with the same result leave the label
    // untouched.
    if (CurSndT->font() != font) CurSndT->setFont(font);
}

void SoundEditorPanel::ScaleMe(float factor) {
    // Non-positive and NaN factors, and the zoom already in force, are ignored. A repeated call
    // therefore does no rescaling or repainting.
    if (!(factor > 0.0f) || factor == ScaleWN()) return;
    ScaleControls(factor);
    PlaceChildren();
    update();
}

// The hit test divides by this panel's ScaleWN, so the point must be in this panel's own
// coordinates.
int SoundEditorPanel::FindFlash(int x, int y) const { return PanelSections::FindFlash(x, y, ScaleWN()); }

void SoundEditorPanel::FlashMe(int section) {
    // The section number goes to the handler together with this panel. With no handler set, the
    // click does nothing.
    if (flashHandler_) flashHandler_(section, *this);
}

void SoundEditorPanel::SetLabels(const std::string& name, const std::string& category, const std::string& number) {
    // The instrument's bytes are shown one character each. A label keeps a text
    // it already shows: setting it again would lay it out and paint it again.
    const auto show = [](QLabel& label, const std::string& text) {
        const QString shown = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
        if (label.text() == shown) return false;
        label.setText(shown);
        return true;
    };
    show(*CurSndC, category);
    show(*CurSndN, number);
    // Only a changed name is fitted again, because its width decides the font.
    if (show(*CurSndT, name)) FitName();
}

void SoundEditorPanel::Env_SetValue(int graph, int stage, int value) {
    // Graph numbers outside 0-2 are ignored.
    if (graph < 0 || graph >= static_cast<int>(Env_.size())) return;
    Env_[static_cast<std::size_t>(graph)]->SetValue(stage, value);
}

ParameterRouting::ControlPlace SoundEditorPanel::Place(int control) const {
    ParameterRouting::ControlPlace place;
    // The window's content, where the panel sits below the toolbar.
    const QWidget* window = parentWidget() ? parentWidget() : this;
    const QPoint origin = window->mapToGlobal(QPoint(0, 0));
    place.windowLeft = origin.x();
    place.windowTop = origin.y();
    place.zoom = ScaleWN();
    // For an index that Control does not find, left, top and height are not set here.
    if (const PaintedControl* c = Control(control)) {
        place.left = c->Left;
        place.top = c->Top;
        place.height = c->Height;
    }
    return place;
}

void SoundEditorPanel::SetEnvelope(int graph, const std::array<int, 4>& stages) {
    if (graph < 0 || graph >= static_cast<int>(Env_.size())) return;
    EnvelopeEditor& env = *Env_[static_cast<std::size_t>(graph)];
    // The same envelope again is not drawn again.
    if (env.Shows(stages[0], stages[1], stages[2], stages[3])) return;
    env.SetValueS(stages[0], stages[1], stages[2], stages[3]);
}

// Gathers every laid-out row's caption, and each knob's caption kind and range, into one measuring
// job. The job has one font entry at the caption size carrying the captions, plus the knob value
// fonts carrying the ranges. With no current model, both lists are empty but the fonts are still
// listed.
PanelMeasures::Job SoundEditorPanel::PanelMeasuresAt(float factor) {
    std::vector<PanelMeasures::Range> values;
    std::vector<std::string> captions;
    if (const ModelProfile* model = ModelProfile::Current())
        for (const ParameterCatalogue::CatalogueRow& row : model->catalogue.rows) {
            if (!row.laidOut) continue;
            captions.emplace_back(row.caption);
            if (row.kind == ControlKind::Knob) values.push_back({row.captionKind, row.min, row.max});
        }
    // The caption first, then the values' own width: every knob needs those.
    const int size = PaintedControl::ValuePixels(factor);
    const std::vector<PanelMeasures::FontSize> valueFonts = ControlFaces::KnobValueFonts(size, size);
    PanelMeasures::Job job;
    job.fonts.push_back({{PaintedControl::CaptionPixels(factor), 100}, {}, captions});
    for (const PanelMeasures::FontSize& font : valueFonts) {
        // A value font equal to the caption font at stretch 100 is merged into the caption entry
        // rather than measured as a second entry.
        if (font.pixelSize == job.fonts.front().size.pixelSize && font.stretch == 100)
            job.fonts.front().values = values;
        else
            job.fonts.push_back({font, values, {}});
    }
    return job;
}

std::vector<SoundEditorPanel::PanelTitle> SoundEditorPanel::PaintedTitles() {
    std::vector<PanelTitle> titles;
    // The model's last title is added with a leading space and is left out when no model is
    // current.
    for (const Title& title : Titles) titles.push_back({title.text, title.x, title.y});
    if (const ModelProfile* model = ModelProfile::Current())
        titles.push_back({" " + std::string(model->lastSectionTitle), LastTitleX, LastTitleY});
    return titles;
}

void SoundEditorPanel::PaintBackground(QPainter& painter) {
    const float s = ScaleWN();
    // Each frame is inset half a pixel so its one-pixel edge falls on pixel centres under
    // antialiasing. The -1 keeps it inside the section's scaled bounds.
    painter.fillRect(rect(), Rgb(PanelGround));
    painter.setRenderHint(QPainter::Antialiasing);
    for (const PanelSections::Section& section : PanelSections::Sections) {
        const QRectF frame(Scaled(section.left, s) + 0.5, Scaled(section.top, s) + 0.5,
                           Scaled(section.width, s) - 1.0, Scaled(section.height, s) - 1.0);
        painter.setPen(QPen(Rgb(SectionEdge), 1.0));
        painter.setBrush(Rgb(SectionFace));
        // The corner radius grows with zoom but never drops below one pixel.
        const double radius = std::max(1.0, 5.0 * s);
        painter.drawRoundedRect(frame, radius, radius);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);

    // The same font is measured for each title's rule, so the rule matches the drawn text's width.
    QFont font = ControlFaces::TextFont(std::max(1, Scaled(12, s)), true);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    auto drawTitle = [&](const std::string& text, int titleX, int titleY) {
        const int x = Scaled(titleX, s);
        const int y = Scaled(titleY, s);
        ControlFaces::DrawText(painter, x, y, text, Rgb(0xFFFFFF));
        // A short rule under the title, as wide as its text.
        const int rule = metrics.horizontalAdvance(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
        // The rule starts 3 reference pixels below the title's y and is 2 thick; each value is
        // kept to at least one pixel.
        painter.fillRect(x, y + std::max(1, Scaled(3, s)), rule, std::max(1, Scaled(2, s)), Rgb(TitleRule));
    };
    for (const PanelTitle& title : PaintedTitles()) drawTitle(title.text, title.x, title.y);

    // The display is drawn into a picture of its own, then copied: its
    // gradients come out the same wherever the painter's device starts (the
    // window's buffer below the toolbar, or the panel's own picture).
    const QRect area = ScaledRect(DisplayBezel, s).adjusted(-DisplayOverhang, -DisplayOverhang, DisplayOverhang,
                                                            DisplayOverhang);
    // The image is made at the device's pixel ratio so it matches the target's resolution. Without
    // a device, the ratio is 1.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    QImage display((QSizeF(area.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    display.setDevicePixelRatio(ratio);
    // Filled transparent, so the areas outside the bezel's rounded shape leave the section ground
    // visible when the image is copied.
    display.fill(Qt::transparent);
    {
        QPainter onDisplay(&display);
        // Translating by the area's corner lets PaintDisplay draw in panel coordinates inside the
        // smaller image.
        onDisplay.translate(-area.topLeft());
        PaintDisplay(onDisplay, s);
    }
    painter.drawImage(area.topLeft(), display);
}

void SoundEditorPanel::PaintDisplay(QPainter& painter, float s) {
    // The display's bezel: a recessed plate with a lit lower lip, held by four screws.
    const QRectF bezel = QRectF(ScaledRect(DisplayBezel, s)).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient plate(bezel.topLeft(), bezel.bottomLeft());
    plate.setColorAt(0.0, Rgb(0x141618));
    plate.setColorAt(1.0, Rgb(0x2A2E33));
    painter.setPen(QPen(Rgb(0x0B0C0D), std::max(1.0, 1.0 * s)));
    painter.setBrush(plate);
    painter.drawRoundedRect(bezel, 6.0 * s, 6.0 * s);
    painter.setPen(QPen(Rgb(0x5B6169), std::max(1.0, 1.0 * s)));
    // The lit lip is a line along the bottom edge that stops 6 scaled pixels short of each end,
    // the same as the corner radius.
    painter.drawLine(QPointF(bezel.left() + 6.0 * s, bezel.bottom() + 0.5), QPointF(bezel.right() - 6.0 * s, bezel.bottom() + 0.5));
    // The screw radius is 3 scaled pixels, never below 1.5.
    const double screw = std::max(1.5, 3.0 * s);
    // The screw heads sit 7 scaled pixels in from each corner. Each gradient's centre is offset up
    // and left of its head, and the slot is a diagonal line across it.
    for (const QPointF& corner : {bezel.topLeft() + QPointF(7 * s, 7 * s), bezel.topRight() + QPointF(-7 * s, 7 * s),
                                  bezel.bottomLeft() + QPointF(7 * s, -7 * s), bezel.bottomRight() + QPointF(-7 * s, -7 * s)}) {
        QRadialGradient head(corner - QPointF(screw / 3, screw / 3), screw * 1.5);
        head.setColorAt(0, Rgb(0x8A9098));
        head.setColorAt(1, Rgb(0x3A3E44));
        painter.setPen(QPen(Rgb(0x0B0C0D), std::max(0.5, 0.5 * s)));
        painter.setBrush(head);
        painter.drawEllipse(corner, screw, screw);
        painter.setPen(QPen(Rgb(0x1E2124), std::max(0.6, 0.7 * s)));
        painter.drawLine(corner + QPointF(-screw * 0.6, screw * 0.6), corner + QPointF(screw * 0.6, -screw * 0.6));
    }
    painter.setRenderHint(QPainter::Antialiasing, false);

    // The display window behind the program's name, category and number.
    const QRect lcd = ScaledRect(DisplayWindow, s);
    QLinearGradient glass(lcd.topLeft(), lcd.bottomLeft());
    glass.setColorAt(0.0, Rgb(0xC9D6A8));
    glass.setColorAt(1.0, Rgb(0xA6B887));
    painter.setRenderHint(QPainter::Antialiasing);
    // The glass outline is twice the scale, at least one pixel.
    painter.setPen(QPen(Rgb(0x0E0F10), std::max(1.0, 2.0 * s)));
    painter.setBrush(glass);
    painter.drawRoundedRect(QRectF(lcd).adjusted(0.5, 0.5, -0.5, -0.5), 3.0 * s, 3.0 * s);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

// Returns a callback that draws the visible envelope editors reporting Behind(), or an empty
// function when there are none, so a caller can test it first. The pointers are copied into the
// callback, so it must run while these editors still exist.
std::function<void()> SoundEditorPanel::DrawnAlongside() {
    std::vector<EnvelopeEditor*> behind;
    for (EnvelopeEditor* env : Env_)
        if (env->isVisible() && env->Behind()) behind.push_back(env);
    if (behind.empty()) return {};
    return [behind] {
        for (EnvelopeEditor* env : behind) env->Draw();
    };
}

// Draws the word Note on the note box. Nothing is drawn when Control finds no box, when the box
// has no width (a control left out of the layout), or when the painter's clip misses the box.
void SoundEditorPanel::PaintOver(QPainter& painter) {
    const PaintedControl* box = Control(noteBox_);
    if (!box || box->Width <= 0) return;
    const float s = ScaleWN();
    // The baseline sits 29 scaled pixels below the box's top.
    const int baseline = box->Top + Scaled(29, s);
    const QRectF room(box->Left, box->Top, box->Width, box->Height);
    if (painter.hasClipping() && !painter.clipBoundingRect().intersects(room)) return;
    const ControlFaces::FittedText label = ControlFaces::FitText(Scaled(11, s), room, baseline, "Note", true);
    ControlFaces::DrawFittedText(painter, label, baseline, "Note", Rgb(0xFFFFFF));
}

void SoundEditorPanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        // A contextual click belongs to the sections, never to a control.
        const QPoint p = event->position().toPoint();
        const int section = FindFlash(p.x(), p.y());
        // FindFlash returns -1 off every section, so only sections 1-10 are flashed.
        if (section >= 0) FlashMe(section);
        // The press is left unaccepted, so Qt may pass it on to the parent.
        event->ignore();
        return;
    }
    // Every other button reaches the controls through ControlHost.
    ControlHost::mousePressEvent(event);
}

bool SoundEditorPanel::eventFilter(QObject* watched, QEvent* event) {
    // Presses of other buttons return false here and are not swallowed.
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        return press->button() == Qt::LeftButton;  // taken, so the release follows
    }
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // The action fires on release, not on press. A left release on another watched object is
        // consumed without a signal.
        if (watched == CurSndT) emit RenameRequested();
        else if (watched == CurSndC) emit CategoryMenuRequested();
        return true;
    }
    return ControlHost::eventFilter(watched, event);
}
