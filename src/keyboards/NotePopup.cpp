/*
 * Shows short text in a single frameless pop-up that never takes focus. The pop-up is centred on
 * the primary screen and closes itself after ShownMs through a single-shot timer. Get creates it
 * on demand into shownPopup. Because it deletes itself on close, closeEvent and the destructor
 * clear that pointer, and the next text builds a fresh pop-up. The PopupLink that Link returns
 * implements NotePopupView by passing each text to Get().ShowText.
 */
#include "keyboards/NotePopup.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "controls/ControlFaces.h"

namespace {
NotePopup* shownPopup = nullptr;

constexpr int PopupWidth = 275;
constexpr int PopupHeight = 20;

class PopupLink : public PlayedNotes::NotePopupView {
public:
    void ShowNotePopup(const std::string& text) override { NotePopup::Get().ShowText(QString::fromStdString(text)); }
};
}

NotePopup& NotePopup::Get() {
    if (!shownPopup) shownPopup = new NotePopup();
    return *shownPopup;
}

NotePopup* NotePopup::Find() { return shownPopup; }

void NotePopup::Destroy() { delete shownPopup; }

PlayedNotes::NotePopupView& NotePopup::Link() {
    // A function-local static: one link for the whole run, made on first use.
    static PopupLink link;
    return link;
}

NotePopup::NotePopup()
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
        // Centre minus half the size, 137 × 10 pixels.
        move(area.center() - QPoint(PopupWidth / 2, PopupHeight / 2));
    }
    Timer1.setSingleShot(true);
    Timer1.setInterval(ShownMs);
    connect(&Timer1, &QTimer::timeout, this, &QWidget::close);
}

NotePopup::~NotePopup() {
    // Clears the pointer only when it still names this pop-up.
    if (shownPopup == this) shownPopup = nullptr;
}

void NotePopup::ShowText(const QString& text) {
    Stat->setText(text);
    // Restarting the timer gives each new text a full interval on screen.
    Timer1.start();
    show();
    raise();
}

void NotePopup::closeEvent(QCloseEvent* event) {
    // Gone once closed: the next text makes a new pop-up.
    if (shownPopup == this) shownPopup = nullptr;
    event->accept();
}
