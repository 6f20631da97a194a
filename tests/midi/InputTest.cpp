// The instrument's input: NRPN pairs, bank and program, notes, and System
// Exclusive collected across packets.
#include <gtest/gtest.h>

#include <random>

#include "MidiTestSupport.h"
#include "core/CurrentProgram.h"
#include "midi/BadMidi.h"
#include "midi/MidiInput.h"

namespace {
using Input = MidiTest;

// Hands each block to SysexFilter as a packet of its own, so state that must survive between
// packets is exercised: parameter halves and an open System Exclusive message.
void feed(std::initializer_list<Bytes> blocks) {
    for (const auto& block : blocks) MidiMessages::SysexFilter(block);
}

// Reads the received queue from front to back without removing anything, so a whole queue can be
// compared in one expectation.
std::vector<std::pair<int, int>> queuedPairs() {
    std::vector<std::pair<int, int>> pairs;
    for (int k = 0; k < MidiMessages::ReceivedQueue.Count(); ++k) pairs.emplace_back(MidiMessages::ReceivedQueue.A(k), MidiMessages::ReceivedQueue.B(k));
    return pairs;
}

using Pairs = std::vector<std::pair<int, int>>;

// Joins two blocks. The left one is taken by value, extended and returned.
Bytes operator+(Bytes left, const Bytes& right) {
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

TEST_F(Input, NrpnControllersQueueOnePairPerControllerThirtyEight) {
    // Parameter 3·128 + 2 = 386 and value 0·128 + 5 = 5. Controllers 99, 98 and 6 only store their
    // halves; only 38 queues the pair and starts the drain timer.
    feed({{0xB0, 99, 3}, {0xB0, 98, 2}, {0xB0, 6, 0}, {0xB0, 38, 5}});
    EXPECT_EQ(queuedPairs(), (Pairs{{386, 5}}));
    EXPECT_EQ(host.drainTimerStarts, 1);

    // Another channel counts the same; a lone 38 reuses the last value high part.
    feed({{0xB7, 6, 1}, {0xB7, 38, 2}, {0xB7, 38, 9}});
    // 130 = 1·128 + 2 comes from controllers 6 and 38 under status B7, and 137 = 1·128 + 9.
    // Parameter 386 set under B0 is used here too, so the halves are not kept per channel.
    EXPECT_EQ(queuedPairs(), (Pairs{{386, 5}, {386, 130}, {386, 137}}));
    EXPECT_EQ(host.drainTimerStarts, 3);
}

TEST_F(Input, DataEntryBeforeAnyParameterNumberUsesTheInitialHalves) {
    MidiMessages::PAR_MSB = MidiMessages::PAR_LSB = 255;  // as the main window leaves them
    feed({{0xB0, 6, 0}, {0xB0, 38, 1}});
    // PAR_MSB·128 + PAR_LSB is used as stored, even at 255: 255·128 + 255 = 32895.
    EXPECT_EQ(queuedPairs(), (Pairs{{32895, 1}}));
}

TEST_F(Input, ControllerBlocksAreReadGroupByGroup) {
    const struct {
        const char* name;
        Bytes block;
        Pairs pairs;
        int timerStarts;
        // This is the expected CurrentProgram::Bank once the block is read, 0 where the block
        // selects none.
        int bank;
    } cases[] = {
        {"12 bytes, one NRPN", {0xB0, 99, 0, 0xB0, 98, 7, 0xB0, 6, 0, 0xB0, 38, 9}, {{7, 9}}, 1, 0},
        {"7 bytes: two groups and a tail", {0xB0, 99, 1, 0xB0, 98, 1, 0xB0}, {}, 0, 0},
        {"bank select second of four", {0xB0, 1, 5, 0xB0, 32, 2, 0xB0, 7, 100, 0xB0, 10, 64}, {}, 0, 2},
        {"a note among controllers is skipped", {0xB0, 98, 4, 0x90, 38, 100, 0xB0, 38, 1}, {{4, 1}}, 1, 0},
    };
    // One fixture serves every case. Shared state is reset and SetUp is run again before each
    // case, and the recording host is replaced after it, so bank, parameter halves and timer
    // counts do not leak into the next case.
    for (const auto& c : cases) {
        ResetSharedState();
        SetUp();
        MidiMessages::SysexFilter(c.block);
        // In the last case the note's bytes 38 100 must not count as controller 38: only the later
        // B0 38 1 queues (4, 1).
        EXPECT_EQ(queuedPairs(), c.pairs) << c.name;
        EXPECT_EQ(host.drainTimerStarts, c.timerStarts) << c.name;
        EXPECT_EQ(CurrentProgram::Bank, c.bank) << c.name;
        host = RecordingHost{};
    }
}

TEST_F(Input, ProgramChangesQueueBehindPairsWithTheBankTheySelected) {
    feed({{0xB0, 0, 1}});  // bank select high part: ignored
    feed({{0xB0, 32, 1}});
    EXPECT_EQ(CurrentProgram::Bank, 1);
    EXPECT_EQ(MidiMessages::ReceivedQueue.Count(), 0);  // a bank select waits for its program change
    feed({{0xB0, 99, 0}, {0xB0, 98, 7}, {0xB0, 6, 0}, {0xB0, 38, 9}});
    // A program change under status C4 queues the pair (bank, program), here (1, 5). It is flagged
    // as a program change and placed behind the NRPN pair already waiting.
    feed({{0xC4, 5}});
    feed({{0xB0, 32, 3}});  // no such bank: ignored
    EXPECT_EQ(CurrentProgram::Bank, 1);
    feed({{0xC4, 6}});
    EXPECT_EQ(CurrentProgram::Number, 6);

    // There are three entries, one NRPN and two program changes, and each of them started the
    // drain timer once.
    ASSERT_EQ(MidiMessages::ReceivedQueue.Count(), 3);
    EXPECT_FALSE(MidiMessages::ReceivedQueue.IsProgramChange(0));
    EXPECT_EQ(queuedPairs(), (Pairs{{7, 9}, {1, 5}, {1, 6}}));
    EXPECT_TRUE(MidiMessages::ReceivedQueue.IsProgramChange(1));
    EXPECT_TRUE(MidiMessages::ReceivedQueue.IsProgramChange(2));
    EXPECT_EQ(host.drainTimerStarts, 3);
}

TEST_F(Input, NotesLightThePianoOnTheEditorsChannelOnceItWasOpened) {
    const struct {
        const char* name;
        bool opened;
        Bytes note;
        std::vector<std::string> piano;
    } cases[] = {
        {"note on", true, {0x92, 60, 100}, {"on 60"}},
        {"velocity 0 is a note-off", true, {0x92, 60, 0}, {"off 60"}},
        {"note off", true, {0x82, 61, 64}, {"off 61"}},
        {"other channel", true, {0x93, 60, 100}, {}},
        {"piano never opened", false, {0x92, 60, 100}, {}},
        {"cut off", true, {0x92, 60}, {}},
    };
    for (const auto& c : cases) {
        host.piano.clear();
        // Channel 2 in the low nibble matches statuses 92 and 82. Status 93 carries channel 3 and
        // is ignored.
        PlayedNotes::MidiChannel = 2;
        host.pianoOpened = c.opened;
        MidiMessages::SysexFilter(c.note);
        EXPECT_EQ(host.piano, c.piano) << c.name;
    }
}

// A dump split into two packets at every position, and into three at every
// pair of positions around the 256th byte, reaches the dispatcher once, whole.
TEST_F(Input, SystemExclusiveSplitAtEveryBoundaryArrivesOnceAndWhole) {
    Bytes dump = SysexOfLength(300);
    // Bytes 1 to 3 choose where the dispatcher sends the message; with 01 25 02 it goes to the
    // target recorded as DK.
    dump[1] = 0x01;
    dump[2] = 0x25;
    dump[3] = 0x02;
    // This covers every cut from 1 to 299. The first piece alone must dispatch nothing, and the
    // second must complete exactly one call carrying all 300 bytes.
    for (std::size_t cut = 1; cut < dump.size(); ++cut) {
        targets.calls.clear();
        MidiMessages::SysexFilter(Bytes(dump.begin(), dump.begin() + static_cast<std::ptrdiff_t>(cut)));
        EXPECT_TRUE(targets.calls.empty()) << cut;
        MidiMessages::SysexFilter(Bytes(dump.begin() + static_cast<std::ptrdiff_t>(cut), dump.end()));
        ASSERT_EQ(targets.calls.size(), 1u) << cut;
        EXPECT_EQ(targets.calls[0].message, dump) << cut;
        EXPECT_EQ(targets.calls[0].target, "DK");
    }
    for (std::size_t first = 200; first < 280; ++first)
        for (std::size_t second = first + 1; second < 299; second += 7) {
            targets.calls.clear();
            const auto at = [&](std::size_t k) { return dump.begin() + static_cast<std::ptrdiff_t>(k); };
            feed({Bytes(dump.begin(), at(first)), Bytes(at(first), at(second)), Bytes(at(second), dump.end())});
            ASSERT_EQ(targets.calls.size(), 1u) << first << " " << second;
            EXPECT_EQ(targets.calls[0].message, dump);
        }
}

TEST_F(Input, SystemExclusiveBlocksThatBreakTheRules) {
    const Bytes edit = [] {
        Bytes message = SysexOfLength(298);
        message[1] = 0x01, message[2] = 0x27, message[3] = 0x03;
        return message;
    }();
    const Bytes head(edit.begin(), edit.begin() + 100);
    const Bytes tail(edit.begin() + 100, edit.end());
    const struct {
        const char* name;
        std::vector<Bytes> blocks;
        std::vector<Bytes> dispatched;
    } cases[] = {
        {"continuation before any F0", {tail}, {}},
        {"continuation after a finished message", {edit, tail}, {edit}},
        {"unfinished message dropped by the next F0", {head, edit}, {edit}},
        {"two messages in one block", {[&] {
             Bytes both = edit;
             both.insert(both.end(), edit.begin(), edit.end());
             return both;
         }()},
         {edit, edit}},
        {"real-time block between two pieces", {head, {0xF8}, tail}, {edit}},
        {"real-time byte inside a block is skipped", {[&] {
             Bytes block = head;
             block.push_back(0xF8);
             block.insert(block.end(), tail.begin(), tail.end());
             return block;
         }()},
         {edit}},
        {"a status byte ends the message unfinished", {head, {0xF0, 0x01, 0x27, 0x06, 0xB0, 1, 2}, tail}, {}},
    };
    for (const auto& c : cases) {
        // Collector and recorded calls are cleared for each case, so a message left open by one
        // case cannot be completed by the next.
        MidiMessages::SysexBeingCollected.Clear();
        targets.calls.clear();
        // In the last case the new F0 drops head, and B0 then cuts the second message short. The
        // tail has no F0 of its own and is dropped too, so nothing is dispatched.
        for (const auto& block : c.blocks) MidiMessages::SysexFilter(block);
        std::vector<Bytes> dispatched;
        for (const auto& call : targets.calls) dispatched.push_back(call.message);
        EXPECT_EQ(dispatched, c.dispatched) << c.name;
    }
}

// Faults seen on the instrument's input: a status byte in a later block must
// end an open message, and a real-time byte may stand between a status byte
// and its data.
TEST_F(Input, StatusAndRealTimeBytesBetweenBlocks) {
    const Bytes edit = [] {
        Bytes message = SysexOfLength(298);
        message[1] = 0x01, message[2] = 0x25, message[3] = 0x03;
        return message;
    }();
    const Bytes head(edit.begin(), edit.begin() + 150);
    const Bytes tail(edit.begin() + 150, edit.end());
    const struct {
        const char* name;
        std::vector<Bytes> blocks;
        std::vector<Bytes> dispatched;
        int parameterHigh;
    } cases[] = {
        {"a controller block ends the open message", {head, {0xB0, 99, 2}, Bytes{0x05, 0x06} + tail}, {}, 2},
        {"a program change block ends it too", {head, {0xC0, 1}, tail}, {}, 0},
        {"a system common block ends it", {head, {0xF2, 1, 2}, tail}, {}, 0},
        {"a real-time block does not", {head, {0xFE}, tail}, {edit}, 0},
        {"clock between status and data", {{0xB0, 0xF8, 99, 2}}, {}, 2},
        {"active sensing between the data bytes", {{0xB0, 99, 0xFE, 3}}, {}, 3},
        {"clock inside a controller group block", {{0xB0, 98, 1, 0xB0, 0xF8, 99, 4}}, {}, 4},
    };
    for (const auto& c : cases) {
        MidiMessages::SysexBeingCollected.Clear();
        // PAR_MSB starts each case at 0. An expected 0 therefore means the case left it untouched,
        // and 2, 3 or 4 shows which data byte controller 99 took despite the byte in its way.
        MidiMessages::PAR_MSB = 0;
        targets.calls.clear();
        for (const auto& block : c.blocks) MidiMessages::SysexFilter(block);
        std::vector<Bytes> dispatched;
        for (const auto& call : targets.calls) dispatched.push_back(call.message);
        EXPECT_EQ(dispatched, c.dispatched) << c.name;
        EXPECT_EQ(MidiMessages::PAR_MSB, c.parameterHigh) << c.name;
        // No case may leave a message open, not even the real-time case, where tail completes the
        // edit.
        EXPECT_FALSE(MidiMessages::SysexBeingCollected.InMessage()) << c.name;
    }
}

TEST_F(Input, AMessagePastTheCapIsDroppedAndTheNextOneArrives) {
    // Opens a message that is never allowed to end. Twenty chunks of 64 KiB add 1,310,720 bytes,
    // past the 1 MiB the status line names, and the pending buffer must stay within Cap after each
    // chunk.
    MidiMessages::SysexFilter(Bytes{0xF0, 0x01, 0x25, 0x02});
    const Bytes chunk(64 * 1024, 0x11);
    for (int k = 0; k < 20; ++k) {
        MidiMessages::SysexFilter(chunk);
        ASSERT_LE(MidiMessages::SysexBeingCollected.Pending().size(), MidiStream::SysexAssembler::Cap);
    }
    // The closing F7 of the overlong message dispatches nothing, yet the collector must still
    // accept the next F0 as a fresh five-byte message.
    MidiMessages::SysexFilter(Bytes{0xF7});
    EXPECT_TRUE(targets.calls.empty());
    MidiMessages::SysexFilter(Bytes{0xF0, 0x01, 0x25, 0x03, 0xF7});
    ASSERT_EQ(targets.calls.size(), 1u);
    EXPECT_EQ(targets.calls[0].message.size(), 5u);
}

// What is dropped on the instrument's input is named on the status line, each
// kind at most once a second.
TEST_F(Input, DroppedSystemExclusiveIsNamedOnceASecondPerKind) {
    const Bytes unknownDevice = [] {
        Bytes message = SysexOfLength(298);
        message[1] = 0x01, message[2] = 0x26, message[3] = 0x03;
        return message;
    }();
    std::vector<Bytes> tooLong{{0xF0, 0x01, 0x25, 0x02}};
    // After the header come 17 chunks of 64 KiB, 1,114,112 bytes, which is more than 1 MiB.
    for (int k = 0; k < 17; ++k) tooLong.emplace_back(64 * 1024, 0x11);
    const struct {
        const char* name;
        std::vector<Bytes> blocks;
        std::string named;
    } cases[] = {
        {"over the cap", tooLong, "Bad dump: System Exclusive longer than 1 MiB"},
        {"never ended", {{0xF0, 0x01, 0x25, 0x03, 1, 2}, {0xF0, 0x01, 0x25, 0x06, 0xF7}},
         "Bad dump: System Exclusive without F7 before the next F0"},
        {"never ended, within a block", {{0xF0, 0x01, 0x25, 0x03, 1, 0xF0, 0x01, 0x25, 0x06, 0xF7}},
         "Bad dump: System Exclusive without F7 before the next F0"},
        {"cut short by a status block", {{0xF0, 0x01, 0x25, 0x02, 1, 2}, {0xB0, 7, 1}},
         "Bad dump: System Exclusive cut short by B0"},
        {"cut short within a block", {{0xF0, 0x01, 0x25, 0x02, 1, 0xC0, 5}},
         "Bad dump: System Exclusive cut short by C0"},
        {"a device that is no Zuziv", {unknownDevice}, "Bad dump: device 26 is no Zuziv"},
    };
    // The clock is replaced by one that returns now, so the test moves time by hand, starting from
    // the clock's epoch.
    BadMidi::Clock::time_point now{};
    BadMidi::SetClock([&] { return now; });
    // Clears the collector after each send, so a message left open cannot run on into the next
    // send and change what is named.
    const auto send = [](const std::vector<Bytes>& blocks) {
        for (const auto& block : blocks) MidiMessages::SysexFilter(block);
        MidiMessages::SysexBeingCollected.Clear();
    };
    for (const auto& c : cases) {
        host.editorStatus.clear();
        send(c.blocks);
        EXPECT_EQ(host.editorStatus, std::vector<std::string>{c.named}) << c.name;
        // At Quiet minus 1 ms after the first naming, the same kind stays silent. One ms later,
        // exactly Quiet after it, the kind is named again.
        now += BadMidi::Quiet - milliseconds(1);
        send(c.blocks);
        EXPECT_EQ(host.editorStatus.size(), 1u) << c.name << ": named again within the second";
        now += milliseconds(1);
        send(c.blocks);
        EXPECT_EQ(host.editorStatus, (std::vector<std::string>{c.named, c.named})) << c.name;
        EXPECT_TRUE(targets.calls.empty()) << c.name << ": dropped, not dispatched";
        // The next kind starts a second later.
        now += BadMidi::Quiet;
    }
    // Another maker's message is none of the editor's business.
    host.editorStatus.clear();
    // Byte 1 here is 3E, not the 01 that the other cases carry.
    send({{0xF0, 0x3E, 0x26, 0x03, 0xF7}});
    EXPECT_TRUE(host.editorStatus.empty());
}

// Seeded random blocks, mostly System Exclusive pieces: nothing crashes and the
// message being collected never passes the cap.
TEST_F(Input, RandomBlocksNeverCrashOrGrowWithoutBound) {
    // The fixed seed gives the same 3000 blocks on every run.
    std::mt19937 random(20261213);
    std::uniform_int_distribution<int> length(0, 600);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> kind(0, 9);
    for (int round = 0; round < 3000; ++round) {
        Bytes block(static_cast<std::size_t>(length(random)));
        // About one byte in ten is drawn from the full range and may be a status byte; the rest
        // are masked to data bytes 00 to 7F.
        for (auto& value : block) value = static_cast<std::uint8_t>(kind(random) == 0 ? byte(random) : byte(random) & 0x7F);
        // About four nonempty blocks in ten begin with F0, so System Exclusive messages are opened
        // often.
        if (!block.empty() && kind(random) < 4) block[0] = 0xF0;
        MidiMessages::SysexFilter(block);
        ASSERT_LE(MidiMessages::SysexBeingCollected.Pending().size(), MidiStream::SysexAssembler::Cap);
    }
    EXPECT_FALSE(Session::SendSuppressed);
}
}
