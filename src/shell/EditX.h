#pragma once
// The main editor window.
#include <QMainWindow>

class EditX : public QMainWindow {
    Q_OBJECT
public:
    explicit EditX(QWidget* parent = nullptr);
};
