#pragma once
// The About window: the splash picture, the version, and the editor's web
// address, which opens its page in the browser when clicked. It has no close
// box; its "OK" closes it.
#include <QDialog>

class PictureButton;
class QLabel;

class AboutWindow : public QDialog {
    Q_OBJECT
public:
    AboutWindow();

    QWidget* Canvas1 = nullptr;
    QLabel* Labver = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText2 = nullptr;
    PictureButton* PictureButton1 = nullptr;

    void StaticText2_MouseDown();
    void PictureButton1_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
