// SIGTERM and SIGINT end the editor as Quit does: the MIDI settings, the banks
// and the settings written once, without the exit question. A quit while a
// bank transfer runs asks about it first; a signal stops it.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <csignal>
#include <filesystem>

#include "app/ShutdownSignals.h"
#include "commands/BankTransfer.h"
#include "core/BankQueue.h"
#include "core/CurrentProgram.h"
#include "midi/BankReceiveWindow.h"
#include "midi/BankTransmitWindow.h"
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

    // Starts sending all three banks, as fast as the output queue lets them go.
    BankTransmitWindow& StartTransmit() {
        MidiMessages::VirtualSysex = true;  // every dump sent is copied to the virtual source
        window->show();
        BankTransfer::OpenTransmit(BankTransfer::AllBanks);
        auto* transmit = dynamic_cast<BankTransmitWindow*>(application->Windows().Find(ToolWindows::Window::BankTransmit));
        EXPECT_NE(transmit, nullptr);
        transmit->Slider->setValue(0);
        QTest::mouseClick(transmit->StartCom, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return transmit->Logic().Sent() >= 5; }, 5000));
        return *transmit;
    }
    // The program dumps the editor sent, in the order they left.
    std::vector<Bytes> SentDumps() const {
        std::vector<Bytes> dumps;
        Bytes message;
        for (const Bytes& packet : echoed)
            for (const std::uint8_t byte : packet) {
                if (byte == 0xF0) message.clear();
                message.push_back(byte);
                if (byte == 0xF7 && message.size() == 300 && message[3] == 0x02) dumps.push_back(message);
            }
        return dumps;
    }
    // How many programs of banks A, B and C, in that order, the instrument holds
    // as ours; -1 when one of ours comes after one of its own.
    int WrittenIntoInstrument() const {
        int written = 0;
        bool gap = false;
        for (int bank = 0; bank < 3; ++bank)
            for (int slot = 0; slot < 128; ++slot) {
                const bool ours = instrument->Program(bank, slot) == SharedState::Slot(bank, slot).GetData();
                if (ours && gap) return -1;
                gap = gap || !ours;
                written += ours ? 1 : 0;
            }
        return written;
    }
    // The first `count` entries of the bank queue.
    static std::vector<Bytes> Queued(std::size_t count) {
        const auto& queue = BankQueue::Queue;
        return std::vector<Bytes>(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(std::min(count, queue.size())));
    }

    static constexpr const char* Files[] = {"qelzuzmid.ini", "zuziv4.dat", "kestrune.ini"};
};

TEST_P(ShutDown, SigtermRunsTheShutDownOnce) { SignalEndsTheRunOnce(SIGTERM); }
TEST_P(ShutDown, SigintRunsTheShutDownOnce) { SignalEndsTheRunOnce(SIGINT); }

TEST_P(ShutDown, AQuitDuringATransmitAsksAndNoLetsEveryDumpGoOutInOrder) {
    BankTransmitWindow& transmit = StartTransmit();
    messages.exitAnswer = false;
    window->close();
    ASSERT_EQ(messages.confirmations.size(), 1u);
    const std::string& question = messages.confirmations[0];
    EXPECT_EQ(question.rfind("Transmit in progress (", 0), 0u) << question;
    EXPECT_TRUE(question.ends_with(" of 384 programs sent): stop it and quit?")) << question;
    EXPECT_TRUE(window->isVisible()) << "the editor runs on";
    ASSERT_TRUE(QTest::qWaitFor([&] { return transmit.Stat->text() == "Program Banks A-C Sent!"; }, 60000));
    Settle();
    EXPECT_EQ(SentDumps(), Queued(384)) << "all 384 dumps, each once, in order";
    // Nothing runs now: the next quit asks the usual question.
    messages.exitAnswer = true;
    window->close();
    EXPECT_EQ(messages.confirmations.back(), "Are you sure you want to exit?");
}

TEST_P(ShutDown, AQuitDuringATransmitAnsweredYesStopsItAndEnds) {
    BankTransmitWindow& transmit = StartTransmit();
    Remove();
    const int handed = transmit.Logic().Sent();
    window->close();
    ASSERT_EQ(messages.confirmations.size(), 1u);
    EXPECT_EQ(messages.confirmations[0].rfind("Transmit in progress (", 0), 0u);
    EXPECT_FALSE(transmit.Logic().Running());
    EXPECT_FALSE(CurrentProgram::Transmitting);
    EXPECT_FALSE(transmit.isVisible());
    EXPECT_EQ(Present(), 3) << "the editor ended as a quit does";
    // What was queued before the stop reached the instrument, in order; nothing after it.
    QTest::qWait(200);
    EXPECT_EQ(WrittenIntoInstrument(), handed);
}

TEST_P(ShutDown, ASignalDuringATransmitStopsItWithoutAQuestion) {
    BankTransmitWindow& transmit = StartTransmit();
    const ShutdownSignals quitOnSignals([this] { application->Quit(); });
    std::raise(SIGTERM);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !transmit.Logic().Running(); }, 2000));
    EXPECT_TRUE(messages.confirmations.empty());
    QTest::qWait(200);
    const int written = WrittenIntoInstrument();
    EXPECT_GE(written, 5);
    EXPECT_LT(written, 384);
}

TEST_P(ShutDown, AQuitDuringAReceiveAsksWithTheReceiveWording) {
    window->show();
    BankTransfer::OpenReceive(2);
    auto* receive = dynamic_cast<BankReceiveWindow*>(application->Windows().Find(ToolWindows::Window::BankReceive));
    ASSERT_NE(receive, nullptr);
    QTest::mouseClick(receive->StartCom, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return receive->Logic().Shown().progress >= 3; }, 5000));
    messages.exitAnswer = false;
    window->close();
    EXPECT_EQ(messages.confirmations, std::vector<std::string>{"Receive in progress: stop it and quit?"});
    EXPECT_TRUE(CurrentProgram::Receiving) << "no lets it go on";
    messages.exitAnswer = true;
    window->close();
    EXPECT_EQ(messages.confirmations.back(), "Receive in progress: stop it and quit?");
    EXPECT_FALSE(CurrentProgram::Receiving);
    EXPECT_EQ(MidiMessages::TransferBanks, 0);
}

INSTANTIATE_TEST_SUITE_P(Desktop, ShutDown, ::testing::Values(InstrumentModel::ModelDesktop));
}
