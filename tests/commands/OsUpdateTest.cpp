// The operating-system update: which files are taken, and the sender's send,
// wait and closing inquiry on the fake clock.
#include <gtest/gtest.h>

#include "CommandsTestSupport.h"
#include "TransferFakes.h"
#include "commands/OsUpdate.h"
#include "files/FileFakes.h"

namespace {
using std::chrono::milliseconds;

// Whole seconds come from truncating bytes × 0.352 ms. 2840 bytes give 999.68 ms, so 0; 2841 give
// 1000.032 ms, so 1; 10,000 give 3520 ms, so 3. LargestUpdate, 16,777,216 bytes, gives about
// 5,905,580 ms, so 5905.
TEST(OsUpdateFile, RequiredSecondsAreWholeSecondsAtPoint352MillisecondsAByte) {
    const struct {
        std::size_t bytes;
        int seconds;
    } cases[] = {{0, 0}, {2000, 0}, {2840, 0}, {2841, 1}, {10000, 3}, {100000, 35}, {OsUpdate::LargestUpdate, 5905}};
    for (const auto& c : cases) EXPECT_EQ(OsUpdate::RequiredSeconds(c.bytes), c.seconds) << c.bytes;
}

// The largest case is exactly LargestUpdate bytes, framed by 0xF0 and 0xF7. tooLarge inserts one
// extra byte after its 0xF0, so it stays framed and differs only in length.
TEST(OsUpdateFile, OnlySystemExclusiveUpTo16MiBIsTaken) {
    Bytes largest(OsUpdate::LargestUpdate, 0x10);
    largest.front() = 0xF0;
    largest.back() = 0xF7;
    Bytes tooLarge = largest;
    tooLarge.insert(tooLarge.begin() + 1, 0x10);
    const struct {
        const char* name;
        Bytes data;
        bool taken;
    } cases[] = {
        {"one message", {0xF0, 0x01, 0x02, 0xF7}, true},
        {"several messages", {0xF0, 0x01, 0xF7, 0xF0, 0x02, 0xF7}, true},
        {"16 MiB", largest, true},
        {"one byte over 16 MiB", tooLarge, false},
        {"text", ToBytes("update 1.3\n"), false},
        {"no end", {0xF0, 0x01, 0x02}, false},
        {"a trailing byte", {0xF0, 0x01, 0xF7, 0x0A}, false},
        {"empty", {}, false},
    };
    // Refusal returns an empty text when the data is taken and a reason otherwise, so its
    // emptiness is the verdict.
    for (const auto& c : cases) EXPECT_EQ(OsUpdate::Refusal(c.data).empty(), c.taken) << c.name;
}

// Each test gets fake file dialogs, a scripted message asker and a sender wired to three separate
// fake timers, so the start, wire-watch and closing steps can be fired one at a time.
class OsUpdateTest : public CommandsTest {
protected:
    void SetUp() override {
        CommandsTest::SetUp();
        Outlets::FileDialogs.Set(&dialogs);
        Outlets::Messages.Set(&asker);
    }
    // An update file of two messages; the first fills one piece exactly, so
    // the pause after it holds the second back.
    static Bytes Update(std::size_t length) {
        // The length counts the whole file, so it must be at least 256. Update(10000) is a
        // 256-byte message followed by one of 9744 bytes.
        Bytes data = SysexOfLength(256);
        const Bytes rest = SysexOfLength(length - 256);
        data.insert(data.end(), rest.begin(), rest.end());
        return data;
    }
    void Choose(const Bytes& file) {
        // The file is really written, and its path is queued as the next dialog answer; with
        // nothing queued, the dialog ends as cancelled.
        folder.Write("update.syx", file);
        dialogs.answers.push_back(folder.File("update.syx"));
    }

    TempFolder folder;
    FakeDialogs dialogs;
    ScriptedAsker asker;
    FakeTimer start;
    FakeTimer wire;
    FakeTimer closing;
    CountingView view;
    // The sender reads the fixture's now through this clock, so moving now moves the sender's time
    // since the send.
    OsUpdate::Sender sender{view, start, wire, closing, [this] { return OutputQueue::Clock::time_point(now); }};
};

TEST_F(OsUpdateTest, TheChosenFileBecomesTheUpdateUnlessItIsRefused) {
    // A marker value: a case that is not taken must leave it unchanged.
    MidiMessages::OsUpdateBytes = {0xF0, 0x7F, 0xF7};
    const Bytes good = Update(2000);
    const struct {
        const char* name;
        std::optional<Bytes> file;
        bool taken;
        std::size_t notices;
    } cases[] = {
        {"cancelled", std::nullopt, false, 0},
        {"empty", Bytes{}, false, 0},
        {"not System Exclusive", ToBytes("OS image 1.3"), false, 1},
        {"good", good, true, 0},
        {"too short for the file readers", Bytes{0xF0, 0xF7}, true, 0},
    };
    for (const auto& c : cases) {
        asker.notices.clear();
        // A cancelled case queues no answer, but the dialog is still shown, which is why five
        // dialogs are counted below.
        if (c.file) Choose(*c.file);
        EXPECT_EQ(OsUpdate::OpenUpdate(), c.taken) << c.name;
        // Only the text case gets a notice; an empty file and a cancel are refused without one.
        EXPECT_EQ(asker.notices.size(), c.notices) << c.name;
        if (c.taken) EXPECT_EQ(MidiMessages::OsUpdateBytes, *c.file) << c.name;
        else EXPECT_EQ(MidiMessages::OsUpdateBytes, Bytes({0xF0, 0x7F, 0xF7})) << c.name;
    }
    ASSERT_EQ(dialogs.shown.size(), 5u);
    EXPECT_EQ(dialogs.shown[0].title, "Load Raw Sysex Data");
    EXPECT_TRUE(Wire().empty());
}

TEST_F(OsUpdateTest, AFileOver16MiBIsRefusedWithAMessageBeforeAnythingIsSent) {
    Bytes huge(OsUpdate::LargestUpdate + 1, 0x00);
    huge.front() = 0xF0;
    huge.back() = 0xF7;
    Choose(huge);
    // 16,777,217 bytes, one over LargestUpdate, framed as System Exclusive, so only its size
    // refuses it.
    EXPECT_FALSE(OsUpdate::OpenUpdate());
    EXPECT_EQ(asker.notices, std::vector<std::string>{"The file is too large for an update (16777217 bytes, at most "
                                                      "16777216)."});
    EXPECT_TRUE(MidiMessages::OsUpdateBytes.empty());
    EXPECT_TRUE(Wire().empty());
}

// A file of 10,000 bytes needs 3 seconds: the closing delay starts once the
// queue has handed everything over and 3 seconds have passed since the send.
TEST_F(OsUpdateTest, TheUpdateGoesOutAsItStandsThenTheWaitThenTheInquiry) {
    MidiMessages::OsUpdateBytes = Update(10000);
    // Starting only changes the display and arms the start timer at 500 ms; nothing reaches the
    // port until that timer fires.
    sender.StartCom_Action();
    EXPECT_EQ(sender.Shown().status, "Transmitting OS... DO NOT TURN OFF POWER! ");
    EXPECT_FALSE(sender.Shown().startEnabled);
    EXPECT_FALSE(sender.Shown().cancelVisible);
    EXPECT_TRUE(sender.Busy());
    EXPECT_EQ(start.period, milliseconds(500));
    EXPECT_TRUE(port.sent.empty());

    // SendOS queues the update and starts the wire-watch timer.
    start.Fire([&] { sender.SendOS(); });
    ASSERT_TRUE(wire.running);
    Advance(milliseconds(100));  // both messages handed over, pauses kept
    EXPECT_EQ(MidiMessages::Output().Pending(), 0u);
    std::vector<std::size_t> pieces;
    Bytes sent;
    for (const Bytes& piece : port.ToInstrument()) {
        pieces.push_back(piece.size());
        sent.insert(sent.end(), piece.begin(), piece.end());
    }
    EXPECT_EQ(sent, MidiMessages::OsUpdateBytes);
    // 10,000 bytes split into 39 pieces of 256 plus one of 16.
    EXPECT_EQ(pieces.size(), 40u);  // pieces of 256 bytes, the last of 16
    EXPECT_EQ(pieces.back(), 16u);

    // Right after the send, the 3 seconds RequiredSeconds(10000) asks for have not passed, so no
    // closing delay starts.
    wire.Fire([&] { sender.WireLooked(); });
    EXPECT_FALSE(closing.running);
    // With the 100 ms already advanced, adding 2899 ms makes 2999 ms since the send, still short
    // of 3 s. The next millisecond reaches 3000 ms, which stops the watch and starts the 2000 ms
    // closing delay.
    now += milliseconds(2899);
    wire.Fire([&] { sender.WireLooked(); });
    EXPECT_FALSE(closing.running);
    now += milliseconds(1);
    wire.Fire([&] { sender.WireLooked(); });
    EXPECT_FALSE(wire.running);
    ASSERT_TRUE(closing.running);
    EXPECT_EQ(closing.period, milliseconds(2000));

    port.sent.clear();
    // The closing step sends the MIDI universal identity request, sets the setup status to not
    // connected, closes the view and clears Busy.
    closing.Fire([&] { sender.TimerE_Action(); });
    EXPECT_EQ(port.ToInstrument(), std::vector<Bytes>{Bytes({0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7})});
    EXPECT_EQ(host.setupStatus, std::vector<std::string>{"Not Connected"});
    EXPECT_EQ(view.closed, 1);
    EXPECT_FALSE(sender.Busy());
}

TEST_F(OsUpdateTest, AShortUpdateWaitsOnlyForTheWire) {
    // RequiredSeconds(2000) is 0, so once the queue is empty, the first wire look starts the
    // closing delay.
    MidiMessages::OsUpdateBytes = Update(2000);
    sender.StartCom_Action();
    start.Fire([&] { sender.SendOS(); });
    // The first message is out; its pause holds the second.
    EXPECT_GT(MidiMessages::Output().Pending(), 0u);
    EXPECT_FALSE(closing.running);
    Advance(milliseconds(50));
    wire.Fire([&] { sender.WireLooked(); });
    EXPECT_TRUE(closing.running);
}
}
