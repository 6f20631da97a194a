#pragma once
// The sound editor panel: the model's 111 painted parameter controls, the three
// envelope editors, the program's name, category and number in the display
// window, and the two link switches, over a drawn background of framed,
// titled sections. Everything is laid out at 1150 x 670 and drawn at the
// panel's zoom. A contextual click on a section asks for the section pop-up.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "controls/ControlHost.h"
#include "controls/PanelMeasures.h"
#include "params/PanelView.h"

class EnvelopeEditor;
class QLabel;
class LedSwitch;

class SoundEditorPanel : public ControlHost, public ParameterRouting::PanelView {
    Q_OBJECT
public:
    static constexpr int ReferenceWidth = 1150;
    static constexpr int ReferenceHeight = 670;

    // Builds the controls of the model in force; they propose through services.listener.
    explicit SoundEditorPanel(const ControlServices& services, QWidget* parent = nullptr);

    // Rescales every child; a factor equal to the current one, or not above 0, changes nothing.
    void ScaleMe(float factor);
    float ScaleWN() const { return ScaleFactor(); }
    void setBounds(int left, int top, int width, int height) { setGeometry(left, top, width, height); }

    struct PanelTitle {
        std::string text;
        int x, y;  // baseline start at zoom 1.0
    };
    // The section titles painted for the model in force.
    static std::vector<PanelTitle> PaintedTitles();
    // What the first layout and faces of the model's controls at a zoom measure.
    static PanelMeasures::Job PanelMeasuresAt(float factor);

    // The section 1-10 under a point in panel pixels, or -1.
    int FindFlash(int x, int y) const;
    // Asks the owner of the section pop-up to open it on a section.
    void FlashMe(int section);
    using FlashHandler = std::function<void(int section, SoundEditorPanel& clicked)>;
    void SetFlashHandler(FlashHandler handler) { flashHandler_ = std::move(handler); }

    using ControlHost::Par_SetValue;
    void SetLabels(const std::string& name, const std::string& category, const std::string& number) override;
    void Par_SetValue(int control, int value) override { Par_SetValue(control, value, false); }
    void Env_SetValue(int graph, int stage, int value) override;
    void SetEnvelope(int graph, const std::array<int, 4>& stages) override;
    ParameterRouting::ControlPlace Place(int control) const override;

    // Graph 0 filter, 1 VCA, 2 envelope 3.
    EnvelopeEditor& Env(int graph) const { return *Env_[static_cast<std::size_t>(graph)]; }
    LedSwitch* ParSyncO = nullptr;
    LedSwitch* ParSyncE = nullptr;
    QLabel* CurSndT = nullptr;
    QLabel* CurSndC = nullptr;
    QLabel* CurSndN = nullptr;

signals:
    // A click on the program name or on its category.
    void RenameRequested();
    void CategoryMenuRequested();

protected:
    void PaintBackground(QPainter& painter) override;
    // The push-it note box's label, which the box has no caption for.
    void PaintOver(QPainter& painter) override;
    // The envelope pictures that are behind.
    std::function<void()> DrawnAlongside() override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The display's bezel, its screws and its window, in panel pixels.
    void PaintDisplay(QPainter& painter, float s);
    void SetInitial(const ControlServices& services);
    void PlaceChildren();
    void FitName();

    std::array<EnvelopeEditor*, 3> Env_{};
    // The push-it note box, labelled by PaintOver; -1 when the model has none.
    int noteBox_ = -1;
    FlashHandler flashHandler_;
};
