#pragma once
// A push button drawn as a resting or pressed face with a centred caption; a
// press and release over it emits Click.
#include <QWidget>
#include <string>

class PictureButton : public QWidget {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent = nullptr);

    const std::string& Caption() const { return mCaption; }
    // Stores the caption and shows the resting look.
    void SetCaption(const std::string& caption);
    // Latches the pressed look (true) or releases it.
    void SetValue(bool value);

    // Left end of the caption's baseline in the resting and pressed looks.
    int CaptionLeft(bool pressed) const;

    bool mValue = false;

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::string mCaption;
    bool pressed_ = false;  // the mouse went down on the button and is held
};
