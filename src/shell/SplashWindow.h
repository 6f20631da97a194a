#pragma once
// The splash window: the splash picture without a frame, cut to its outline,
// centred on the screen, with the version on it. Its 400 ms tick, from when it
// is first shown, drives the rest of the visible start-up (SplashSchedule): the
// category menu on the 2nd tick, the main window built hidden on the 3rd, shown
// and the splash closed on the 6th.
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <future>
#include <memory>

#include "shell/SplashSchedule.h"

class QLabel;

// The tick as a Qt timer.
class QtTicker : public SplashSchedule::Ticker {
public:
    void Start(int periodMs, std::function<void()> tick) override;
    void Stop() override;

private:
    QTimer timer_;
    QMetaObject::Connection connection_;
};

class SplashWindow : public QWidget {
    Q_OBJECT
public:
    // Lays the window out; the tick starts when the caller first shows it. The
    // picture may come drawn ahead (SplashPicture::Picture on the window's
    // ground); else the first painting draws it.
    explicit SplashWindow(SplashSchedule::Ticker& ticks, std::future<QImage> picture = {});
    ~SplashWindow() override;

    QLabel* Labver = nullptr;
    int g3() const { return schedule_.g3(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void InitSplash();
    void Timer3_Action();

    SplashSchedule::Ticker& Timer3_;
    SplashSchedule::Schedule schedule_;
    bool ticking_ = false;
    std::future<QImage> drawing_;
    QImage picture_;
};
