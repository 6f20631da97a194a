// What the port service puts off to show the first window sooner is opened once
// the splash has been painted, or a second after start-up should it never be.
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "shell/Intr.h"
#include "shell/EditorFixture.h"

namespace {
class CountingPorts : public LoopbackPortService {
public:
    using LoopbackPortService::LoopbackPortService;
    void OpenDeferred() override { ++opened; }
    int opened = 0;
};

class DeferredPorts : public SharedStateTest {
protected:
    std::unique_ptr<Application> Started() {
        model.model = ModuleNew::ModelDesktop;
        auto application = std::make_unique<Application>(
            PlatformServices{ports, messages, model, dialogs, menus, folder.path().toStdString() + "/"});
        application->Start();
        return application;
    }

    QObject context;
    QTemporaryDir folder;
    QtPoster poster{&context};
    LoopbackBus bus{poster};
    CountingPorts ports{bus};
    AnsweredModel model;
    RecordedMessages messages;
    Files_Module::FileDialogProvider dialogs;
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
            return event->type() == QEvent::Paint && qobject_cast<Intr*>(watched);
        }
    } noPaint;
    qApp->installEventFilter(&noPaint);
    const auto application = Started();
    QTest::qWait(500);
    EXPECT_EQ(ports.opened, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ports.opened == 1; }, 2000));
}
}
