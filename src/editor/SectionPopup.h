#pragma once
// The section pop-up: a plain frameless window holding a complete sound editor
// panel of its own at zoom 1.0, moved so that one section shows through. While
// it is open (registered as the sound pop-up) the routing keeps its panel in
// step; activating the main window (a click on it) or Escape hides it again.
#include <QWidget>

#include "editor/SoundEditorPanel.h"

// Top-left of a pop-up of a size opened at a click: at the click, moved in so
// that it stays on the screen; at the screen's top-left when larger than it.
QPoint PopUpPlace(QPoint click, QSize size, const QRect& screen);
// Moves a pop-up to the pointer, kept on the screen the pointer is on.
void MoveToPointer(QWidget& popup);

class SectionPopup : public QWidget {
    Q_OBJECT
public:
    // The one pop-up, made hidden on first use; its panel proposes through the
    // services given then.
    static SectionPopup& Get(const ControlServices& services);
    // The pop-up once it was made, else null.
    static SectionPopup* Find();
    static void Destroy();

    explicit SectionPopup(const ControlServices& services);
    ~SectionPopup() override;

    SoundEditorPanel& EA() { return *EA_; }
    // Title, panel offset and window size of section 1-10, then shows it at the
    // pointer and activates it.
    void ShowMe(int section);
    // The pop-up is followed by the routing from now on.
    void Event_Activate();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    SoundEditorPanel* EA_;
};
