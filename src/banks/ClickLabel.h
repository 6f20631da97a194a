#pragma once
// A static text that runs a command when the mouse is pressed on it (the
// dialogs' category labels).
#include <QLabel>
#include <QMouseEvent>
#include <functional>

class ClickLabel : public QLabel {
public:
    ClickLabel(const QString& text, QWidget* parent, std::function<void()> pressed)
        : QLabel(text, parent), pressed_(std::move(pressed)) {
        setTextFormat(Qt::PlainText);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        event->accept();
        if (pressed_) pressed_();
    }

private:
    std::function<void()> pressed_;
};
