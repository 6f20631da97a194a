// SIGTERM and SIGINT end the editor as Quit does: the MIDI settings, the banks
// and the settings written once, without the exit question.
#include <gtest/gtest.h>

#include <QTest>
#include <csignal>
#include <filesystem>

#include "app/ShutdownSignals.h"
#include "shell/EditorFixture.h"

namespace {
namespace fs = std::filesystem;

class ShutDown : public EditorTest {
protected:
    int Present() const {
        int count = 0;
        for (const char* name : Files) count += fs::exists(folder.filePath(name).toStdString()) ? 1 : 0;
        return count;
    }
    void Remove() const {
        for (const char* name : Files) fs::remove(folder.filePath(name).toStdString());
    }

    void SignalEndsTheRunOnce(int signal) {
        window->show();
        Remove();
        const ShutdownSignals quitOnSignals([this] { application->Quit(); });
        std::raise(signal);
        EXPECT_TRUE(QTest::qWaitFor([&] { return Present() == 3; }, 2000));
        EXPECT_TRUE(messages.confirmations.empty());

        // A second signal, and the end of the application, write nothing more.
        Remove();
        std::raise(signal);
        QTest::qWait(50);
        window = nullptr;
        application.reset();
        EXPECT_EQ(Present(), 0);
    }

    static constexpr const char* Files[] = {"qelzuzmid.ini", "zuziv4.dat", "kestrune.ini"};
};

TEST_P(ShutDown, SigtermRunsTheShutDownOnce) { SignalEndsTheRunOnce(SIGTERM); }
TEST_P(ShutDown, SigintRunsTheShutDownOnce) { SignalEndsTheRunOnce(SIGINT); }

INSTANTIATE_TEST_SUITE_P(Desktop, ShutDown, ::testing::Values(ModuleNew::ModelDesktop));
}
