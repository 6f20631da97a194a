// The JACK input of our own: events that pack several messages are split into
// them, an event whose offset JACK 1's libjack broke is read where it lies, and
// a burst of packed events from a real JACK client arrives whole and in order.
// The burst needs a JACK server and skips itself without one.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <jack/jack.h>
#include <jack/midiport.h>
#include <unistd.h>

#include "SimProcess.h"
#include "midi/JackMidiInput.h"
#include "midi/MidiStream.h"

namespace {
using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;

std::vector<Bytes> Split(const std::vector<Bytes>& events, std::vector<bool>* sysex = nullptr) {
    std::vector<Bytes> messages;
    bool inSysex = false;
    for (const Bytes& event : events)
        inSysex = MidiStream::SplitMessages(event, inSysex, [&](MidiStream::Block message, bool isSysex) {
            messages.emplace_back(message.begin(), message.end());
            if (sysex) sysex->push_back(isSysex);
        });
    return messages;
}

TEST(JackEvents, EachEventIsSplitIntoItsMessages) {
    const struct {
        const char* name;
        std::vector<Bytes> events;
        std::vector<Bytes> messages;
    } cases[] = {
        {"bank select and program change", {{0xB0, 0x20, 0x00, 0xC0, 0x05}}, {{0xB0, 0x20, 0x00}, {0xC0, 0x05}}},
        {"an NRPN under running status", {{0xB0, 99, 0, 98, 40, 6, 0, 38, 9}},
         {{0xB0, 99, 0}, {0xB0, 98, 40}, {0xB0, 6, 0}, {0xB0, 38, 9}}},
        {"a clock between status and data", {{0x90, 0xF8, 60, 100}}, {{0xF8}, {0x90, 60, 100}}},
        {"System Exclusive between two messages", {{0xC0, 1, 0xF0, 0x7D, 0xF7, 0xC0, 2}},
         {{0xC0, 1}, {0xF0, 0x7D, 0xF7}, {0xC0, 2}}},
        {"System Exclusive over three events, a clock inside", {{0xF0, 1, 2}, {3, 0xF8, 4}, {5, 0xF7, 0xC0, 3}},
         {{0xF0, 1, 2}, {3}, {0xF8}, {4}, {5, 0xF7}, {0xC0, 3}}},
        {"a status byte ends System Exclusive", {{0xF0, 1, 2}, {0xC0, 4, 5}}, {{0xF0, 1, 2}, {0xC0, 4}, {0xC0, 5}}},
        {"cut off or without status", {{0x90, 60}, {60, 100}, {0xB0, 7, 0xC0, 1}}, {{0xC0, 1}}},
    };
    for (const auto& c : cases) EXPECT_EQ(Split(c.events), c.messages) << c.name;

    std::vector<bool> sysex;
    Split({{0xF0, 1, 0xF8, 2, 0xF7, 0xC0, 1}}, &sysex);
    EXPECT_EQ(sysex, (std::vector<bool>{true, false, true, false}));
}

// A port buffer as JACK 1 lays it out is not needed: only where the event's
// bytes are said to lie, and what the buffer holds there.
TEST(JackEvents, AnEventIsReadOnlyInsideTheBufferOrWhereABrokenOffsetKeptIt) {
    std::uint8_t buffer[2048] = {};
    const std::uint8_t packed[] = {0xB0, 0x20, 0x00, 0xC0, 0x05};
    constexpr std::size_t At = 1267;
    std::memcpy(buffer + At, packed, sizeof packed);
    const auto event = [&](std::int64_t offset, std::size_t size) {
        jack_midi_event_t e{};
        e.size = size;
        e.buffer = reinterpret_cast<jack_midi_data_t*>(reinterpret_cast<std::uintptr_t>(buffer) + offset);
        return e;
    };
    const auto bytes = [&](const jack_midi_event_t& e) {
        const MidiStream::Block block = JackMidiInput::EventBytes(e, buffer, sizeof buffer);
        return Bytes(block.begin(), block.end());
    };
    const Bytes whole(packed, packed + sizeof packed);
    // The first byte, B0, written over the offset's top byte; libjack adds it signed.
    const std::int64_t broken = static_cast<std::int32_t>(0xB0000000u | At);
    EXPECT_EQ(bytes(event(At, 5)), whole);
    EXPECT_EQ(bytes(event(broken, 5)), whole);
    EXPECT_EQ(bytes(event(static_cast<std::uint32_t>(broken), 5)), whole);
    EXPECT_EQ(bytes(event(2043, 5)), Bytes(5, 0));  // the last five bytes
    EXPECT_TRUE(bytes(event(2044, 5)).empty());      // one past the end
    EXPECT_TRUE(bytes(event(-1, 1)).empty());
    EXPECT_TRUE(bytes(event(static_cast<std::int32_t>(0xC0000000u | At), 5)).empty());  // not the byte found there
    EXPECT_TRUE(bytes(event(static_cast<std::int32_t>(0xB0000000u | 2044), 5)).empty());
    EXPECT_TRUE(bytes(event(0, 4096)).empty());
}

// A JACK client that sends packed events, bank select and program change in
// each, as many as its port's buffer takes every cycle: with five bytes an
// event, JACK 1's default buffer of 2048 bytes is filled to its last byte, the
// case whose offset libjack breaks.
class PackingSender {
public:
    explicit PackingSender(const std::string& name) {
        client_ = jack_client_open(name.c_str(), JackNoStartServer, nullptr);
        if (!client_) return;
        port_ = jack_port_register(client_, "out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
        jack_set_process_callback(client_, process, this);
        jack_activate(client_);
    }
    ~PackingSender() {
        if (client_) jack_client_close(client_);
    }
    bool Opened() const { return client_ && port_; }
    void Send(int events) { left_ = events; }
    int Left() const { return left_; }
    int FullCycles() const { return fullCycles_; }

private:
    static int process(jack_nframes_t frames, void* self) {
        auto& sender = *static_cast<PackingSender*>(self);
        void* buffer = jack_port_get_buffer(sender.port_, frames);
        jack_midi_clear_buffer(buffer);
        static const jack_midi_data_t event[] = {0xB0, 0x20, 0x00, 0xC0, 0x05};
        for (jack_nframes_t time = 0; time < frames && sender.left_ > 0; ++time) {
            if (jack_midi_max_event_size(buffer) < sizeof event) {
                ++sender.fullCycles_;
                break;
            }
            if (jack_midi_event_write(buffer, time, event, sizeof event) != 0) break;
            --sender.left_;
        }
        return 0;
    }

    jack_client_t* client_ = nullptr;
    jack_port_t* port_ = nullptr;
    std::atomic<int> left_{0};
    std::atomic<int> fullCycles_{0};
};

TEST(JackInput, ABurstOfPackedEventsArrivesWholeAndInOrder) {
    if (!JackServerRuns()) GTEST_SKIP() << "no JACK server reachable";
    setenv("JACK_NO_START_SERVER", "1", 1);
    const std::string pid = std::to_string(::getpid());
    PackingSender sender("zuziv-packing-" + pid);
    ASSERT_TRUE(sender.Opened());

    QueuedPoster poster;
    RtMidiPortService service(poster, RtMidi::UNIX_JACK, "zuziv-packed-in-" + pid);
    std::vector<Bytes> received;
    service.SetReadHandler(MidiPorts::Input::Instrument, [&](const MidiPorts::PacketList& packets) {
        received.insert(received.end(), packets.begin(), packets.end());
    });
    ASSERT_TRUE(service.CreateClient());
    const std::vector<std::string> sources = service.Sources();
    const auto found = std::find(sources.begin(), sources.end(), "zuziv-packing-" + pid + ":out");
    ASSERT_NE(found, sources.end());
    service.ConnectSource(MidiPorts::Input::Instrument, static_cast<int>(found - sources.begin()));

    constexpr int Events = 20000;
    sender.Send(Events);
    EXPECT_TRUE(poster.RunUntil([&] { return received.size() >= 2 * Events; }, 60s));
    EXPECT_EQ(sender.Left(), 0);
    EXPECT_GT(sender.FullCycles(), 0);
    ASSERT_EQ(received.size(), 2u * Events);
    for (std::size_t k = 0; k < received.size(); k += 2) {
        ASSERT_EQ(received[k], (Bytes{0xB0, 0x20, 0x00})) << "message " << k;
        ASSERT_EQ(received[k + 1], (Bytes{0xC0, 0x05})) << "message " << k + 1;
    }
    service.Close();
}
}
