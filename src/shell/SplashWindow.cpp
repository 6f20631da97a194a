/*
 * Runs the splash window. The constructor lays out the version label, then masks and centres the
 * window. showEvent starts the ticker once, and paintEvent paints a picture that is either handed
 * over as a future or drawn on demand. Each tick asks the schedule which start-up step to take.
 * QtTicker adapts a QTimer to the Ticker interface.
 */
#include "shell/SplashWindow.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <future>

#include "controls/ControlFaces.h"
#include "shell/MainWindow.h"
#include "shell/SharedMenus.h"
#include "shell/SplashPicture.h"

void QtTicker::Start(int periodMs, std::function<void()> tick) {
    // Dropping the previous connection means a second Start replaces the callback instead of
    // adding another.
    QObject::disconnect(connection_);
    connection_ = QObject::connect(&timer_, &QTimer::timeout, std::move(tick));
    timer_.start(periodMs);
}

void QtTicker::Stop() { timer_.stop(); }

SplashWindow::SplashWindow(SplashSchedule::Ticker& ticks, std::future<QImage> picture)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), Timer3_(ticks), drawing_(std::move(picture)) {
    Labver = new QLabel(this);
    Labver->setGeometry(361, 132, 160, 17);
    Labver->setFont(ControlFaces::TextFont(11));
    QPalette text = Labver->palette();
    text.setColor(QPalette::WindowText, ControlFaces::Rgb(0x000040));
    Labver->setPalette(text);
    Labver->setTextFormat(Qt::PlainText);

    InitSplash();
    Labver->setText("Version " + QCoreApplication::applicationVersion());
}

// Stopping the ticker here keeps a ticker that outlives the window from calling back into it.
SplashWindow::~SplashWindow() { Timer3_.Stop(); }

void SplashWindow::InitSplash() {
    setFixedSize(SplashPicture::Size);
    // The window is cut to the picture's outline: no frame, no corners.
    setMask(SplashPicture::Outline());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Centred in the available area, which excludes task bars; with no primary screen the
        // window keeps its position.
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

void SplashWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The flag lets only the first show start the ticker; later shows after a hide do not restart
    // it.
    if (ticking_) return;
    ticking_ = true;
    Timer3_.Start(SplashSchedule::PeriodMs, [this] { Timer3_Action(); });
}

void SplashWindow::paintEvent(QPaintEvent*) {
    // A future's get can only be called once; valid() is false afterwards, so later paints reuse
    // picture_.
    if (drawing_.valid()) {
        try {
            picture_ = drawing_.get();
        } catch (const std::future_error&) {
            // Never drawn: drawn below.
        }
    }
    // A picture drawn for a different pixel ratio, for example after a move to another screen, is
    // redrawn at the window's ratio.
    if (picture_.isNull() || picture_.devicePixelRatio() != devicePixelRatioF())
        picture_ = SplashPicture::Picture(palette().window(), devicePixelRatioF());
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture_);
}

void SplashWindow::Timer3_Action() {
    switch (schedule_.Tick()) {
    case SplashSchedule::Step::Nothing: break;
    // Get makes the shared menu on its first call; its result is not needed here.
    case SplashSchedule::Step::MakeMenus: SharedMenus::Get(); break;
    case SplashSchedule::Step::BuildMainWindow: MainWindow::Get().PrepareFirstPaint(); break;
    case SplashSchedule::Step::ShowMainWindow:
        MainWindow::Get().show();
        // The ticker stops before close so that no further tick arrives.
        Timer3_.Stop();
        close();
        break;
    }
}
