// What the port service puts off to show the first window sooner is opened once
// the splash has been painted, or a second after start-up should it never be;
// the client is opened ahead of being asked for.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>

#include "shell/EditorFixture.h"
#include "shell/SplashWindow.h"

namespace {
bool SplashSeen() {
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<const SplashWindow*>(window) && window->isVisible()) return true;
    return false;
}

class CountingPorts : public LoopbackPortService {
public:
    using LoopbackPortService::LoopbackPortService;
    void OpenDeferred() override { ++opened; }
    void OpenAhead() override { calls.push_back("ahead"); }
    bool CreateClient() override {
        calls.push_back(SplashSeen() ? "client with the splash seen" : "client");
        return LoopbackPortService::CreateClient();
    }
    int opened = 0;
    std::vector<std::string> calls;
};

class ManualTicks : public SplashSchedule::Ticker {
public:
    void Start(int, std::function<void()>) override { running = true; }
    void Stop() override { running = false; }
    bool running = false;
};

// Notes whether the splash was seen or ticking when a notice came.
class WatchedMessages : public RecordedMessages {
public:
    void Notice(const std::string& text) override {
        RecordedMessages::Notice(text);
        splashSeen.push_back(SplashSeen());
        ticking.push_back(ticks && ticks->running);
    }
    const ManualTicks* ticks = nullptr;
    std::vector<bool> splashSeen;
    std::vector<bool> ticking;
};

class DeferredPorts : public SharedStateTest {
protected:
    std::unique_ptr<Application> Started(SplashSchedule::Ticker* ticks = nullptr) {
        model.model = InstrumentModel::ModelDesktop;
        auto application = std::make_unique<Application>(
            PlatformServices{ports, messages, model, dialogs, menus, folder.path().toStdString() + "/", ticks});
        application->Start();
        return application;
    }

    QObject context;
    QTemporaryDir folder;
    QtPoster poster{&context};
    LoopbackBus bus{poster};
    CountingPorts ports{bus};
    AnsweredModel model;
    WatchedMessages messages;
    UserFiles::FileDialogProvider dialogs;
    ScriptedMenuPresenter menus;
};

TEST_F(DeferredPorts, OpenOnceAfterTheFirstPaint) {
    const auto application = Started();
    QElapsedTimer shown;
    shown.start();
    EXPECT_EQ(ports.opened, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ports.opened == 1; }, 2000));
    EXPECT_LT(shown.elapsed(), 900) << "opened by the paint, not by the fallback";
    application->Splash()->repaint();
    QTest::qWait(1200);
    EXPECT_EQ(ports.opened, 1);
}

TEST_F(DeferredPorts, OpenAtTheLatestASecondAfterStartUp) {
    // A screen that never paints the splash.
    struct NoPaint : QObject {
        bool eventFilter(QObject* watched, QEvent* event) override {
            return event->type() == QEvent::Paint && qobject_cast<SplashWindow*>(watched);
        }
    } noPaint;
    qApp->installEventFilter(&noPaint);
    const auto application = Started();
    QTest::qWait(500);
    EXPECT_EQ(ports.opened, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ports.opened == 1; }, 2000));
}

// The client is opened ahead before it is asked for; one the service gives at
// once is taken before the splash is seen, so that what MIDI has to say comes
// first; the splash ticks only once shown.
TEST_F(DeferredPorts, AClientGivenAtOnceIsTakenBeforeTheSplashIsSeen) {
    ManualTicks ticks;
    messages.ticks = &ticks;
    ports.RefuseClient();
    const auto application = Started(&ticks);
    EXPECT_EQ(ports.calls, (std::vector<std::string>{"ahead", "client"}));
    EXPECT_EQ(messages.notices, std::vector<std::string>{"Couldn't create a MIDI Client..."});
    EXPECT_EQ(messages.splashSeen, std::vector<bool>{false});
    EXPECT_EQ(messages.ticking, std::vector<bool>{false});
    EXPECT_TRUE(application->Splash()->isVisible());
    EXPECT_TRUE(ticks.running);
}
}
