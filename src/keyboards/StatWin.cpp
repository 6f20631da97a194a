/*
 * One pop-up at a time lives in shownPopup; Get builds it on demand. Link gives other code a
 * NotePopup that forwards each text to Get. ShowText restarts the single-shot timer, whose timeout
 * closes the window. The close clears shownPopup and WA_DeleteOnClose deletes the window, so the
 * next text builds a fresh one.
 */
#include "keyboards/StatWin.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "controls/ControlFaces.h"

namespace {
StatWin* shownPopup = nullptr;

constexpr int PopupWidth = 275;
constexpr int PopupHeight = 20;

class PopupLink : public Key_Piano_Module::NotePopup {
public:
    // Going through Get makes a new pop-up whenever the last one has closed.
    void ShowNotePopup(const std::string& text) override { StatWin::Get().ShowText(QString::fromStdString(text)); }
};
}

StatWin& StatWin::Get() {
    if (!shownPopup) shownPopup = new StatWin();
    return *shownPopup;
}

StatWin* StatWin::Find() { return shownPopup; }

void StatWin::Destroy() { delete shownPopup; }

Key_Piano_Module::NotePopup& StatWin::Link() {
    // One function-local instance for the whole run, made on first use.
    static PopupLink link;
    return link;
}

StatWin::StatWin()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus | Qt::WindowStaysOnTopHint) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(PopupWidth, PopupHeight);
    QPalette ground = palette();
    ground.setColor(QPalette::Window, QColor(51, 51, 51));
    setPalette(ground);
    setAutoFillBackground(true);
    Stat = new QLabel("Label:", this);
    Stat->setGeometry(15, 1, 240, 20);
    Stat->setAlignment(Qt::AlignCenter);
    Stat->setFont(ControlFaces::TextFont(12, true));
    QPalette text = Stat->palette();
    text.setColor(QPalette::WindowText, QColor(128, 255, 0));
    Stat->setPalette(text);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // Centres the window on the primary screen by moving its top-left corner half its size
        // back from the screen centre. With no screen it stays where Qt puts it.
        move(area.center() - QPoint(PopupWidth / 2, PopupHeight / 2));
    }
    Timer1.setSingleShot(true);
    Timer1.setInterval(ShownMs);
    connect(&Timer1, &QTimer::timeout, this, &QWidget::close);
}

StatWin::~StatWin() {
    // Covers Destroy, which deletes the pop-up without a close.
    if (shownPopup == this) shownPopup = nullptr;
}

void StatWin::ShowText(const QString& text) {
    Stat->setText(text);
    // Restarting counts the full 1000 ms again from this text.
    Timer1.start();
    show();
    raise();
}

void StatWin::closeEvent(QCloseEvent* event) {
    // Gone once closed: the next text makes a new pop-up.
    if (shownPopup == this) shownPopup = nullptr;
    event->accept();
}
