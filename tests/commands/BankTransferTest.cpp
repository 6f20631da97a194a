// The bank receive and transmit logic with the dump intake and the output
// queue on a fake clock; the test plays the instrument and fires the timers.
#include <gtest/gtest.h>

#include <optional>

#include "CommandsTestSupport.h"
#include "TransferFakes.h"
#include "commands/BankTransfer.h"
#include "core/BankQueue.h"
#include "core/SentDumps.h"

namespace {
using std::chrono::milliseconds;
using Request = std::pair<int, int>;  // bank, program

// Fixture playing the instrument. The request and timeout timers are fakes the test fires itself,
// and the asker scripts the answers to questions.
class ReceiveTest : public CommandsTest {
protected:
    void SetUp() override {
        CommandsTest::SetUp();
        FillBanks();
        Outlets::ReceiveWindow.Set(&receive);
        Outlets::Messages.Set(&asker);
    }

    // The program requests sent since the last look, the queue drained.
    std::vector<Request> NewRequests() {
        // A program request is a 7-byte message with 0x05 at byte 3, and bank and program at bytes
        // 4 and 5. seen_ keeps the position reached, so each call returns only requests sent since
        // the last one.
        std::vector<Request> requests;
        const std::vector<Bytes> wire = Wire();
        for (std::size_t k = seen_; k < wire.size(); ++k)
            if (wire[k].size() == 7 && wire[k][3] == 0x05) requests.emplace_back(wire[k][4], wire[k][5]);
        seen_ = wire.size();
        return requests;
    }
    // The instrument answers with a program of its own.
    static Zuziv_program Instruments(int bank, int program) { return Pattern(1000 + bank * 128 + program, "Inst"); }
    // The answer goes through DumpIntake as a bank program dump, as if it arrived from the
    // instrument.
    void Answer(Request request) {
        DumpIntake::TakeDump(SentDumps::Format_Zuziv_Program(Instruments(request.first, request.second),
                                                               request.first, request.second));
    }
    // The selector is set before activation, since Event_Activate builds the window from it.
    void Open(int selector) {
        MidiMessages::TransferBanks = selector;
        receive.Event_Activate();
    }

    FakeTimer request;
    FakeTimer timeout;
    CountingView view;
    ScriptedAsker asker;
    // Declared after view and both timers so those exist when receive is constructed with them.
    BankTransfer::Receive receive{view, request, timeout};

private:
    std::size_t seen_ = 0;
};

// Selectors 1 and 3 name banks A and C, and 7 names all banks from 0:0. Selectors 0 and 4 show ":"
// and ask for nothing, yet receiving is still flagged.
TEST_F(ReceiveTest, StartAsksForTheFirstProgramOfTheSelectionOnce) {
    const struct {
        int selector;
        const char* status;
        std::vector<Request> requests;
    } cases[] = {
        {1, "Requesting Program Bank A", {{0, 0}}},
        {3, "Requesting Program Bank C", {{2, 0}}},
        {7, "Requesting All Program Banks ", {{0, 0}}},
        {0, ":", {}},
        {4, ":", {}},
    };
    for (const auto& c : cases) {
        Open(c.selector);
        receive.Start();
        EXPECT_TRUE(CurrentProgram::Receiving) << c.selector;
        EXPECT_EQ(receive.Shown().status, c.status) << c.selector;
        EXPECT_EQ(NewRequests(), c.requests) << c.selector;
        // The first request is never watched: silence asks nothing.
        EXPECT_FALSE(timeout.running) << c.selector;
        EXPECT_FALSE(request.running) << c.selector;
        receive.Event_Close();
    }
    EXPECT_TRUE(asker.questions.empty());
}

// The label is slider × 10 mS and the request period one millisecond more; a move to 0 is held at
// 1, so 0 gives 10 mS and 11 ms. The timeout period is 1200 ms.
TEST_F(ReceiveTest, TheSliderSetsLabelAndPeriodAndIsKeptForTheNextOpening) {
    Open(2);
    EXPECT_EQ(receive.Shown().heading, "Receive Program Banks");
    EXPECT_EQ(receive.Shown().slider, 1);
    EXPECT_EQ(receive.Shown().interval, "10 mS");
    EXPECT_EQ(request.period, milliseconds(11));
    EXPECT_EQ(timeout.period, milliseconds(1200));
    const struct {
        int moved, slider;
        const char* label;
        int period;
    } cases[] = {{5, 5, "50 mS", 51}, {100, 100, "1000 mS", 1001}, {0, 1, "10 mS", 11}, {37, 37, "370 mS", 371}};
    for (const auto& c : cases) {
        receive.IntervalChanged(c.moved);
        EXPECT_EQ(receive.Shown().slider, c.slider) << c.moved;
        EXPECT_EQ(receive.Shown().interval, c.label) << c.moved;
        EXPECT_EQ(request.period, milliseconds(c.period)) << c.moved;
    }
    receive.Event_Close();
    EXPECT_EQ(receive.Shown().heading, ":");
    // The slider is kept across a close, so the reopened window shows 37 again.
    Open(1);
    EXPECT_EQ(receive.Shown().slider, 37);
    EXPECT_EQ(receive.Shown().interval, "370 mS");
    // Without a selection the window shows nothing of it.
    receive.Event_Close();
    Open(0);
    EXPECT_EQ(receive.Shown().heading, ":");
}

// After each answer the request timer is fired once; that must send exactly one new request and
// start the timeout. The requests must run bank by bank, 0:0 to 2:127.
TEST_F(ReceiveTest, AllBanksAreAskedForProgramByProgramUntilTheIntakeCloses) {
    Open(7);
    receive.Start();
    std::vector<Request> asked = NewRequests();
    for (int step = 0; step < 3 * 128; ++step) {
        ASSERT_FALSE(asked.empty()) << step;
        Answer(asked.back());
        // The 384th answer ends the transfer, so there is no request to fire.
        if (step == 3 * 128 - 1) break;
        EXPECT_FALSE(timeout.running) << step;
        request.Fire([&] { receive.RequestDue(); });
        EXPECT_TRUE(timeout.running) << step;
        const std::vector<Request> next = NewRequests();
        ASSERT_EQ(next.size(), 1u) << step;
        asked.push_back(next[0]);
    }
    ASSERT_EQ(asked.size(), 384u);
    for (int k = 0; k < 384; ++k) EXPECT_EQ(asked[static_cast<std::size_t>(k)], Request(k / 128, k % 128));
    for (int bank = 0; bank < 3; ++bank)
        for (int program = 0; program < 128; ++program)
            ASSERT_EQ(Slot(bank, program), Instruments(bank, program)) << bank << ":" << program;
    // The last dump closes the intake, which closes the window once, clears both transfer flags
    // and stops both timers.
    EXPECT_EQ(receive.Shown().status, ":");  // back to the first state once closed
    EXPECT_EQ(view.closed, 1);
    EXPECT_FALSE(CurrentProgram::Receiving);
    EXPECT_EQ(MidiMessages::TransferBanks, 0);
    EXPECT_FALSE(request.running);
    EXPECT_FALSE(timeout.running);
    EXPECT_TRUE(asker.questions.empty());
}

// Receives bank B up to the request for program 3, which stays unanswered.
class TimeOut : public ReceiveTest {
protected:
    // Three answered requests for bank B leave the request for 1:3 outstanding.
    void SetUp() override {
        ReceiveTest::SetUp();
        Open(2);
        receive.Start();
        std::vector<Request> asked = NewRequests();
        for (int program = 0; program < 3; ++program) {
            Answer(asked.back());
            request.Fire([&] { receive.RequestDue(); });
            asked = NewRequests();
        }
        ASSERT_EQ(asked, std::vector<Request>{Request(1, 3)});
    }
};

// Answer 1 repeats the request and watches it again. Answers 2 and 0 send nothing and leave the
// timeout stopped. Each answer is recorded in LastAnswer.
TEST_F(TimeOut, OkAsksAgainAndWatchesAgainOtherAnswersWaitQuietly) {
    const struct {
        int answer;
        std::vector<Request> sent;
        bool watched;
    } cases[] = {{1, {{1, 3}}, true}, {1, {{1, 3}}, true}, {2, {}, false}, {0, {}, false}};
    for (const auto& c : cases) {
        asker.answer = [&] { return c.answer; };
        asker.questions.clear();
        // After a case that stopped the timeout, it is restarted so TimedOut runs as it would when
        // watched.
        if (!timeout.running) timeout.StartOnce();  // as if watched
        timeout.Fire([&] { receive.TimedOut(); });
        EXPECT_EQ(asker.questions, std::vector<std::string>{"Data not received or received incomplete - request again?"});
        EXPECT_EQ(SharedState::LastAnswer, c.answer);
        EXPECT_EQ(NewRequests(), c.sent) << c.answer;
        EXPECT_EQ(timeout.running, c.watched) << c.answer;
        EXPECT_FALSE(request.running);
    }
    // A dump that still comes goes on from the program after it.
    Answer({1, 3});
    request.Fire([&] { receive.RequestDue(); });
    EXPECT_EQ(NewRequests(), std::vector<Request>{Request(1, 4)});
    // The late dump is stored in its slot and the chain goes on with 1:4.
    EXPECT_EQ(Slot(1, 3), Instruments(1, 3));
}

// The dump arrives while the question is open, so answering OK asks again for nothing and the
// request timer goes on to 1:4.
TEST_F(TimeOut, ADumpThatCameWhileTheQuestionWasOpenIsNotAskedForAgain) {
    asker.answer = [&] {
        Answer({1, 3});  // late, while the question is open
        return 1;
    };
    timeout.Fire([&] { receive.TimedOut(); });
    EXPECT_TRUE(NewRequests().empty());
    ASSERT_TRUE(request.running);
    request.Fire([&] { receive.RequestDue(); });
    EXPECT_EQ(NewRequests(), std::vector<Request>{Request(1, 4)});
    EXPECT_TRUE(timeout.running);
}

// The repeat and the late answer both reach the intake. Only the first answer schedules the next
// request, so requests stay one at a time.
TEST_F(TimeOut, TheAnswerToARepeatedRequestStartsNoSecondChain) {
    asker.answer = [] { return 1; };
    timeout.Fire([&] { receive.TimedOut(); });
    EXPECT_EQ(NewRequests(), std::vector<Request>{Request(1, 3)});
    // Both the late answer and the answer to the repeat arrive.
    Answer({1, 3});
    request.Fire([&] { receive.RequestDue(); });
    Answer({1, 3});
    // The second answer to 1:3 leaves the request timer stopped: no second chain begins.
    EXPECT_FALSE(request.running);
    EXPECT_EQ(NewRequests(), std::vector<Request>{Request(1, 4)});
    Answer({1, 4});
    request.Fire([&] { receive.RequestDue(); });
    EXPECT_EQ(NewRequests(), std::vector<Request>{Request(1, 5)});
}

// Once closed, the same dump is no longer stored in bank 1 but lands in the edit buffer.
TEST_F(TimeOut, ClosingEndsTheTransferAndALateDumpTakesTheEditingRoad) {
    receive.Close();
    EXPECT_EQ(view.closed, 1);
    EXPECT_FALSE(timeout.running);
    EXPECT_FALSE(CurrentProgram::Receiving);
    EXPECT_EQ(MidiMessages::TransferBanks, 0);
    Answer({1, 3});
    EXPECT_FALSE(request.running);
    EXPECT_TRUE(NewRequests().empty());
    EXPECT_EQ(SharedState::EditBuffer, Instruments(1, 3));
}

// Closing from inside the question makes its OK ask for nothing and start no timeout.
TEST_F(TimeOut, ClosedWhileTheQuestionIsOpenNothingIsAskedForAgain) {
    asker.answer = [&] {
        receive.Close();
        return 1;
    };
    timeout.Fire([&] { receive.TimedOut(); });
    EXPECT_TRUE(NewRequests().empty());
    EXPECT_FALSE(timeout.running);
}

// The question does not hold the receive up: dumps that come while it is open
// go on asking for the next program, and its answer then asks for nothing.
TEST_F(TimeOut, TheReceiveGoesOnWhileTheQuestionIsOpen) {
    // With defer set, the question stays open in asker.open until the test answers it.
    asker.defer = true;
    timeout.Fire([&] { receive.TimedOut(); });
    ASSERT_EQ(asker.open.size(), 1u);
    Answer({1, 3});
    request.Fire([&] { receive.RequestDue(); });
    EXPECT_EQ(NewRequests(), std::vector<Request>{Request(1, 4)});
    // Timed out again meanwhile: the question already open stands for it.
    timeout.Fire([&] { receive.TimedOut(); });
    EXPECT_EQ(asker.open.size(), 1u);
    Answer({1, 4});
    request.Fire([&] { receive.RequestDue(); });
    EXPECT_EQ(NewRequests(), std::vector<Request>{Request(1, 5)});

    // Answering OK late sends nothing, since 1:3 and 1:4 have already come, but the answer is
    // still recorded.
    asker.open[0](1);
    EXPECT_TRUE(NewRequests().empty());
    EXPECT_EQ(SharedState::LastAnswer, 1);
    EXPECT_EQ(Slot(1, 4), Instruments(1, 4));
}

// Fixture driving a transmit with a fake tick timer and the fake clock, with the bank window open.
class TransmitTest : public CommandsTest {
protected:
    void SetUp() override {
        CommandsTest::SetUp();
        FillBanks();
        SharedState::ProgramBanksOpen = 1;
    }
    void Open(int selector) {
        // OpenTransmit fills BankQueue for the selector and shows the transmit window; activation
        // then reads it.
        BankTransfer::OpenTransmit(selector);
        transmit.Event_Activate();
    }
    // One tick after the pause of the dump before is over.
    void Tick() {
        // The clock is moved on first so the output queue releases what waits behind the pause.
        Advance(milliseconds(50));
        ticks.Fire([&] { transmit.Tick(); });
    }
    // Ticks until the end is shown; the statuses in the order they changed.
    std::vector<std::string> TickUntilTheEnd() {
        std::vector<std::string> shown;
        // The 2000-tick cap ends a transfer that never stops. Each status is recorded only when it
        // changes, so one line stands for each dump.
        for (int tick = 0; tick < 2000 && ticks.running; ++tick) {
            Tick();
            if (shown.empty() || shown.back() != transmit.Shown().status) shown.push_back(transmit.Shown().status);
        }
        return shown;
    }
    std::vector<Bytes> Dumps() {
        std::vector<Bytes> dumps;
        // Program dumps are the 300-byte messages; anything else on the wire is left out.
        for (const Bytes& message : Wire())
            if (message.size() == 300) dumps.push_back(message);
        return dumps;
    }

    FakeTimer ticks;
    CountingView view;
    // Declared after view and ticks so both exist when transmit is constructed with them.
    BankTransfer::Transmit transmit{view, ticks};
};

// Transmit allows 0 (label "0 mS", period 1 ms) and holds 101 at 100. After the last move to 0, a
// new activation brings the slider back to 1 and 11 ms.
TEST_F(TransmitTest, TheSliderSetsLabelAndPeriodAndZeroLastsOneOpening) {
    Open(1);
    EXPECT_EQ(transmit.Shown().heading, "Transmit Program Banks");
    EXPECT_EQ(transmit.Shown().interval, "10 mS");
    EXPECT_EQ(ticks.period, milliseconds(11));
    const struct {
        int moved, slider;
        const char* label;
        int period;
    } cases[] = {{0, 0, "0 mS", 1}, {100, 100, "1000 mS", 1001}, {101, 100, "1000 mS", 1001}, {0, 0, "0 mS", 1}};
    for (const auto& c : cases) {
        transmit.IntervalChanged(c.moved);
        EXPECT_EQ(transmit.Shown().slider, c.slider) << c.moved;
        EXPECT_EQ(transmit.Shown().interval, c.label) << c.moved;
        EXPECT_EQ(ticks.period, milliseconds(c.period)) << c.moved;
    }
    transmit.Event_Activate();
    EXPECT_EQ(transmit.Shown().slider, 1);
    EXPECT_EQ(ticks.period, milliseconds(11));
}

TEST_F(TransmitTest, ABankGoesOutDumpByDumpAsQueuedAndTheEndIsReported) {
    Open(2);
    ASSERT_EQ(windows.shown, std::vector<ToolWindows::Window>{ToolWindows::Window::BankTransmit});
    // Bank B's queue of 128 dumps is copied so the test can show it goes out in order and is still
    // intact afterwards.
    const std::vector<Bytes> queued = BankQueue::Queue;
    ASSERT_EQ(queued.size(), 128u);
    transmit.StartCom_Click();
    EXPECT_TRUE(CurrentProgram::Transmitting);
    EXPECT_EQ(transmit.Shown().status, "Check MIDI Communication");
    // The maximum is the dump count plus one: 128 + 1 = 129.
    EXPECT_EQ(transmit.Shown().maximum, 129);
    EXPECT_FALSE(transmit.Shown().startEnabled);
    EXPECT_TRUE(ticks.repeating);

    Tick();
    EXPECT_EQ(transmit.Shown().status, "Transmiting Program: B001 Slot 1:0        ");
    EXPECT_EQ(transmit.Shown().progress, 1);
    // Each sent dump also refreshes its row in the bank window.
    EXPECT_EQ(windows.journal.back(), "bank row 1:0 Slot 1:0        |");
    // The first dump is in its pause; two more may wait behind it, no third.
    for (int fire = 0; fire < 3; ++fire) ticks.Fire([&] { transmit.Tick(); });
    EXPECT_EQ(transmit.Shown().progress, 3);
    EXPECT_EQ(MidiMessages::Output().Pending(), 4u);
    // From then on one dump a pause.
    const std::vector<std::string> shown = TickUntilTheEnd();
    // B004 to B128 gives 125 statuses plus the final "Sent!" line, 126 in all.
    ASSERT_EQ(shown.size(), 126u);
    EXPECT_EQ(shown.front(), "Transmiting Program: B004 Slot 1:3        ");
    EXPECT_EQ(shown[shown.size() - 2], "Transmiting Program: B128 Slot 1:127      ");
    EXPECT_EQ(shown.back(), "Program Bank B Sent!");
    EXPECT_EQ(MidiMessages::Output().Pending(), 0u);
    // At the end the progress drops back to 0, Start is enabled again and the tick timer stops;
    // the queue itself is not consumed.
    EXPECT_EQ(transmit.Shown().progress, 0);
    EXPECT_TRUE(transmit.Shown().startEnabled);
    EXPECT_FALSE(ticks.running);
    EXPECT_EQ(Dumps(), queued);
    EXPECT_EQ(BankQueue::Queue, queued);
    // The flag and the selector stay until the window closes.
    EXPECT_TRUE(CurrentProgram::Transmitting);
    EXPECT_EQ(MidiMessages::TransferBanks, 2);

    // Start again sends the same queue from its first entry.
    transmit.StartCom_Click();
    Tick();
    EXPECT_EQ(transmit.Shown().status, "Transmiting Program: B001 Slot 1:0        ");
}

// All three banks: 384 dumps and a maximum of 385, with the bank letter changing at dump 128 and
// 256.
TEST_F(TransmitTest, AllBanksNameEachBankInTurn) {
    Open(7);
    ASSERT_EQ(BankQueue::Queue.size(), 384u);
    transmit.StartCom_Click();
    EXPECT_EQ(transmit.Shown().maximum, 385);
    const std::vector<std::string> shown = TickUntilTheEnd();
    ASSERT_EQ(shown.size(), 385u);
    EXPECT_EQ(shown[0], "Transmiting Program: A001 Slot 0:0        ");
    EXPECT_EQ(shown[128], "Transmiting Program: B001 Slot 1:0        ");
    EXPECT_EQ(shown[383], "Transmiting Program: C128 Slot 2:127      ");
    EXPECT_EQ(shown[384], "Program Banks A-C Sent!");
    EXPECT_EQ(Dumps(), BankQueue::Queue);
}

// An offline bank into bank C keeps only its valid programs: the status names
// each dump's own slot and program.
TEST_F(TransmitTest, AQueueWithGapsNamesTheProgramOfEachDump) {
    // Selector 3 names bank C. Only slots 0, 5 and 9 are queued, so the maximum is 3 + 1 = 4 and
    // the statuses number the slots 1-based: slot 5 is "C006".
    MidiMessages::TransferBanks = 3;
    BankQueue::Queue.clear();
    for (int slot : {0, 5, 9}) BankQueue::Format_Program_Set(Pattern(slot, "Offline " + std::to_string(slot)), 2, slot);
    transmit.Event_Activate();
    transmit.StartCom_Click();
    EXPECT_EQ(transmit.Shown().maximum, 4);
    EXPECT_EQ(TickUntilTheEnd(), (std::vector<std::string>{"Transmiting Program: C001 Offline 0       ",
                                               "Transmiting Program: C006 Offline 5       ",
                                               "Transmiting Program: C010 Offline 9       ", "Program Bank C Sent!"}));
}

// After five ticks the window is closed mid-transfer. That stops the timer and clears both
// transfer flags.
TEST_F(TransmitTest, ClosingInTheMiddleSendsNothingMore) {
    Open(1);
    transmit.StartCom_Click();
    for (int tick = 0; tick < 5; ++tick) Tick();
    const int counted = transmit.Shown().progress;
    transmit.Event_Close();
    EXPECT_FALSE(ticks.running);
    EXPECT_FALSE(CurrentProgram::Transmitting);
    EXPECT_EQ(MidiMessages::TransferBanks, 0);
    // A tick that still arrives after the close must send nothing.
    transmit.Tick();
    // What the window counted as sent still leaves; nothing more.
    EXPECT_EQ(static_cast<int>(Dumps().size()), counted);
}

// With selector 1 and an empty queue, the first tick reports bank A as sent without any dump.
TEST_F(TransmitTest, AnEmptyQueueEndsAtTheFirstTick) {
    MidiMessages::TransferBanks = 1;
    BankQueue::Queue.clear();
    transmit.StartCom_Click();
    Tick();
    EXPECT_EQ(transmit.Shown().status, "Program Bank A Sent!");
    EXPECT_TRUE(Dumps().empty());
}
}
