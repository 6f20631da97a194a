#pragma once
// A flat painted push button: face, one-pixel bevel and caption. A click released
// on it sends its command code and the release point to the command dispatcher;
// a disabled button shows a grey caption and takes no click.
#include <QColor>
#include <QFont>
#include <QRectF>
#include <QWidget>
#include <string>

class ControlListener;

class PushButton : public QWidget {
    Q_OBJECT
public:
    explicit PushButton(QWidget* parent = nullptr);

    void SetListener(ControlListener* listener) { listener_ = listener; }

    void SetMe(const std::string& caption, int commandFlag, unsigned backColor, unsigned backColorDn,
               unsigned foreColor, unsigned upFrame, unsigned dnFrame, int style);
    void SetJustific(int justific, int fontSize, int leftOffset, int topOffset);
    void SetCaption(const std::string& caption);
    void SetValue(bool value, unsigned backColorOn, unsigned foreColorOn);
    void setBounds(int left, int top, int width, int height) { setGeometry(left, top, width, height); }

    // Where the caption starts (left end of the baseline) in the current look.
    QPoint CaptionOrigin() const;
    // The caption's pixel size: FontSize, or with FittedCaption the largest up
    // to FontSize whose text fits inside the bevel with a margin (at least 1).
    int CaptionPixels() const;
    // The font the caption is drawn in.
    QFont CaptionFont() const;
    // The box the caption fills in the released look.
    QRectF CaptionBox() const;

    int Index = 0;  // index in the host's array of buttons, sent with every click
    int CommandFlag = 0;
    QImage BackG;   // picture of style 9
    unsigned UpFrame = 0, DnFrame = 0;
    unsigned BackColor = 0, BackColorDn = 0, BackColorOn = 0;
    unsigned ForeColor = 0, ForeColorOn = 0;
    int Style = 0;
    int FontSize = 0;
    int leftOffset = 0, topOffset = 0;
    int Justific = 0;
    // The caption bold, as large as fits up to FontSize, centred by its
    // measured width and cap height; off, it is placed by estimate.
    bool FittedCaption = false;
    bool Value = false;
    std::string Caption;
    bool Down = false;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void PaintMe(QPainter& painter);
    ControlListener* listener_ = nullptr;
};
