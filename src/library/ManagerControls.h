#pragma once
// The bank manager's small controls: the category name and count labels, the
// pop-up arrow beside the category shown, the arrow buttons that move programs
// and the transparency button. Each reports to the window through a callback;
// their pictures are drawn in code.
#include <QAbstractButton>
#include <QLabel>
#include <functional>
#include <string>

// A category's name (CatN): dark blue while the pointer is over it, black
// otherwise; a press shows the category, and it takes dropped programs.
class CategoryLabel : public QLabel {
    Q_OBJECT
public:
    CategoryLabel(int index, QWidget* parent);
    int Index() const { return index_; }
    // The current category's label is bold at 13 pixels, the others plain at 12.
    void ShowAsCurrent(bool current);
    bool Hovered() const { return hovered_; }

    std::function<void(int index)> pressed;
    std::function<void(int index, const std::string& tag)> dropped;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void SetColour(unsigned rgb);
    int index_;
    bool hovered_ = false;
};

// A category's program count (CatNu): a press picks the category as the small
// arrow's target.
class CountLabel : public QLabel {
    Q_OBJECT
public:
    CountLabel(int index, QWidget* parent);
    std::function<void(int index)> pressed;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    int index_;
};

// The pop-up arrow (CatArr) marking the category shown; its release opens the
// category name's editor.
class PopupArrow : public QWidget {
    Q_OBJECT
public:
    explicit PopupArrow(QWidget* parent);
    std::function<void()> released;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool down_ = false;
};

// A bevel button with an arrow picture (SSCommand1); it takes no focus.
class ArrowButton : public QAbstractButton {
    Q_OBJECT
public:
    enum class Picture { Right, Left, RedLeft };
    ArrowButton(Picture picture, QWidget* parent);
    Picture Shown() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Picture picture_;
};

// The round transparency button (ChangeTrans); a press opens the slider.
class TransparencyButton : public QWidget {
    Q_OBJECT
public:
    explicit TransparencyButton(QWidget* parent);
    std::function<void()> pressed;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
