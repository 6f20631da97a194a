#pragma once
// A port that records what leaves the output queue, on a fake clock, and a host
// that records what the MIDI layer shows through its outlets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/DumpIntake.h"
#include "core/Asker.h"
#include "core/StatusView.h"
#include "midi/InstrumentProtocol.h"
#include "midi/MidiMessages.h"
#include "midi/MidiOutlets.h"
#include "support/QuietPorts.h"
#include "support/SharedState.h"

using Bytes = std::vector<std::uint8_t>;
using std::chrono::milliseconds;

struct Sent {
    milliseconds at;
    Bytes bytes;
    bool virtualSource;
    friend bool operator==(const Sent&, const Sent&) = default;
};

class RecordingPort : public QuietPorts {
public:
    explicit RecordingPort(const milliseconds& now) : now_(now) {}
    void Send(const Bytes& packet) override { sent.push_back({now_, packet, false}); }
    void SendVirtual(const Bytes& packet) override { sent.push_back({now_, packet, true}); }

    // Packets that went to the instrument, without the copies.
    std::vector<Bytes> ToInstrument() const {
        std::vector<Bytes> packets;
        for (const auto& packet : sent)
            if (!packet.virtualSource) packets.push_back(packet.bytes);
        return packets;
    }
    std::vector<Bytes> ToVirtualSource() const {
        std::vector<Bytes> packets;
        for (const auto& packet : sent)
            if (packet.virtualSource) packets.push_back(packet.bytes);
        return packets;
    }

    std::vector<Sent> sent;

private:
    const milliseconds& now_;
};

// What the MIDI layer reaches through its outlets: the piano, the status
// lines, the drain timer and the notices.
class RecordingHost : public PianoLights, public MidiSetupView, public DrainTimer, public StatusView, public Asker {
public:
    bool PianoOpened() const override { return pianoOpened; }
    void PianoNoteOn(int note) override { piano.push_back("on " + std::to_string(note)); }
    void PianoNoteOff(int note) override { piano.push_back("off " + std::to_string(note)); }
    void Show(const std::string& text) override { editorStatus.push_back(text); }
    void ShowSetupStatus(const std::string& text) override { setupStatus.push_back(text); }
    void Start() override { ++drainTimerStarts; }
    void Notice(const std::string& text) override { notices.push_back(text); }
    // Wires every outlet this host stands for.
    void Wire();

    bool pianoOpened = false;
    std::vector<std::string> piano;
    std::vector<std::string> editorStatus;
    std::vector<std::string> setupStatus;
    std::vector<std::string> notices;
    int drainTimerStarts = 0;
};

// Where the dispatcher's messages land, with the guard as it was at the call:
// "DK" and "KB" for program and edit-buffer dumps by their device byte, "Main"
// for global dumps.
class RecordingTargets {
public:
    struct Call {
        std::string target;
        Bytes message;
        bool guard;
    };
    // Wires the dump outlets to this recorder.
    void Wire();
    std::vector<Call> calls;

private:
    class Sink : public DumpSink {
    public:
        Sink(RecordingTargets& owner, bool global) : owner_(owner), global_(global) {}
        void Take(const Bytes& message) override;

    private:
        RecordingTargets& owner_;
        bool global_;
    };
    Sink dumps_{*this, false};
    Sink globals_{*this, true};
};

// The MIDI layer with a recording port on a fake clock; the timer the queue arms
// is recorded and fired by Advance.
class MidiTest : public SharedStateTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Moves the fake clock on, draining the queue whenever its timer is due.
    void Advance(milliseconds span);

    milliseconds now{0};
    RecordingPort port{now};
    RecordingHost host;
    RecordingTargets targets;
    // Bank select and program change reach the program store as in the editor.
    ProgramChangeIntake programChanges;
    std::vector<milliseconds> timerDue;
};

// Bytes 0..n-1 of a System Exclusive message of the given length: F0, then
// counting data bytes, F7 last.
Bytes SysexOfLength(std::size_t length);
