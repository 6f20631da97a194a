/*
 * Builds a fixed-size About dialog out of child widgets placed at fixed pixel positions: a widget
 * that draws the splash picture, labels for the version and web address, and an OK button. The
 * dialog filters events of the web-address label, so a press on it opens the web page through
 * Outlets::Browser and is consumed; the OK button's Click signal closes the dialog.
 */
#include "shell/AboutWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>

#include "controls/ControlFaces.h"
#include "controls/PictureButton.h"
#include "core/WebSite.h"
#include "shell/SplashPicture.h"

namespace {
using ControlFaces::Rgb;
using ControlFaces::TextFont;

class Picture : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // The splash picture is drawn anew on every repaint; nothing is cached.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        SplashPicture::Draw(painter);
    }
};

QLabel* label(QWidget* parent, const QRect& box, const QString& text, const QFont& font, unsigned colour,
              Qt::Alignment alignment) {
    auto* made = new QLabel(text, parent);
    made->setGeometry(box);
    made->setFont(font);
    // Vertical centring is always added to the alignment the caller passes.
    made->setAlignment(alignment | Qt::AlignVCenter);
    // Plain text stops the label from treating its text as rich text.
    made->setTextFormat(Qt::PlainText);
    QPalette palette = made->palette();
    palette.setColor(QPalette::WindowText, Rgb(colour));
    made->setPalette(palette);
    return made;
}
}

// Without WindowCloseButtonHint among these flags the title bar shows no close button, so OK is
// the way out.
AboutWindow::AboutWindow() : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QString());
    setFixedSize(550, 356);
    QPalette ground = palette();
    ground.setColor(QPalette::Window, Rgb(0x00003C));
    setPalette(ground);
    // Without this the palette's Window colour would not be painted behind the children.
    setAutoFillBackground(true);

    Canvas1 = new Picture(this);
    Canvas1->setGeometry(0, 0, 550, 263);
    // The version comes from QCoreApplication::applicationVersion, which is empty unless the
    // application sets it.
    Labver = label(this, {15, 273, 240, 20}, "Kestrune Version: " + QCoreApplication::applicationVersion(),
                   TextFont(12, true), 0xEFAE8F, Qt::AlignLeft);
    StaticText1 = label(this, {297, 272, 257, 21}, "For software help and updates visit:", TextFont(12), 0xFFFFFF,
                        Qt::AlignHCenter);
    StaticText2 = label(this, {276, 290, 299, 21}, WebSite::WebAddress, TextFont(14, true), 0x00FFFF,
                        Qt::AlignHCenter);
    StaticText2->setCursor(Qt::PointingHandCursor);
    StaticText2->installEventFilter(this);

    PictureButton1 = new PictureButton(this);
    PictureButton1->setGeometry(408, 323, 60, 18);
    PictureButton1->SetCaption("OK");
    connect(PictureButton1, &PictureButton::Click, this, &AboutWindow::PictureButton1_Click);
}

bool AboutWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == StaticText2 && event->type() == QEvent::MouseButtonPress) {
        StaticText2_MouseDown();
        // Returning true consumes the press, so the label does nothing further with it; all other
        // events take the dialog's default filtering.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void AboutWindow::StaticText2_MouseDown() { Outlets::Browser->Open(WebSite::WebPage()); }

void AboutWindow::PictureButton1_Click() { close(); }
