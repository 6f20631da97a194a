#pragma once
// The sequencer pop-up: a plain frameless window holding a complete sequencer
// panel of its own at zoom 1.0, moved so that one track's row shows through.
// While it is open (registered as the sequencer pop-up) the routing keeps its
// panel in step; activating the main window hides it again.
#include <QWidget>

#include "sequencer/SequencerPanel.h"

class SequencerPopup : public QWidget {
    Q_OBJECT
public:
    // The one pop-up, made hidden on first use; its panel proposes through the
    // services given then.
    static SequencerPopup& Get(const ControlServices& services);
    // The pop-up once it was made, else null.
    static SequencerPopup* Find();
    static void Destroy();

    explicit SequencerPopup(const ControlServices& services);
    ~SequencerPopup() override;

    SequencerPanel& SQ() { return *SQ_; }
    // Title, panel offset and window size of track number 1-4, then shows and
    // activates it; another number changes nothing.
    void ShowMe(int trackNumber);
    // The pop-up is followed by the routing from now on.
    void Event_Activate();

protected:
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    SequencerPanel* SQ_;
};
