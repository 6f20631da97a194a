#pragma once
// A one-line status label: its text is rendered into a picture when it is next
// painted (many texts between two paints render once), and painting only shows
// that picture. A click is reported to the change-message listener.
#include <QImage>
#include <QWidget>
#include <string>

#include "controls/ControlFaces.h"

class ControlListener;

class StatusLabel : public QWidget {
    Q_OBJECT
public:
    explicit StatusLabel(QWidget* parent = nullptr);

    void SetListener(ControlListener* listener) { listener_ = listener; }

    // Makes the picture at the label's present size and renders the first text.
    // The label always writes in its own font, from its left edge, on its own ground,
    // whatever font, justification and ground colour the host names.
    void InitializeMe(const std::string& caption, const std::string& textFont, int fontSize, unsigned foreColor,
                      bool bold, int justif, unsigned backColor);
    // Shows a new text at the next paint.
    void Caption(const std::string& text);
    void setBounds(int left, int top, int width, int height) { setGeometry(left, top, width, height); }

    // The picture of the last text, rendered first if it is behind.
    const QImage& Picture();

    int Index = 0;
    // The look: by default the text 2 pixels from the left edge on the window's
    // orange; a host may set its own ground, an inset frame (dark top and left
    // edges, light bottom and right) with the text centred on the cap height,
    // and the text's distance from the left edge.
    unsigned Ground = 0xD27B08;
    bool Inset = false;
    unsigned InsetDark = 0x000000, InsetLight = 0x5A6270;
    int TextLeft = 2;
    std::string xCaption;
    int FontSize = 0;
    unsigned ForeColor = 0;
    bool Bold = false;
    int OffsetTop = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Render();

    QImage PPP;
    ControlFaces::OwnLine line_;
    bool behind_ = false;
    ControlListener* listener_ = nullptr;
};
