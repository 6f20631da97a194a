/*
 * Wires a test's recorders into the MIDI layer's outlets and drives the output queue on a fake
 * clock instead of real time. MidiTest::SetUp runs the shared-state setup first, then connects the
 * host and dump recorders, and then points the queue at the recording port, a clock that reads the
 * fixture's now, and a timer that only records when it would fire. Advance is what later fires
 * those recorded timers, so nothing queued moves until a test calls it. Sink::Take labels each
 * dump it receives before appending it to the owner's calls.
 */
#include "MidiTestSupport.h"

#include <algorithm>

#include "core/Session.h"

void RecordingHost::Wire() {
    Outlets::Piano.Set(this);
    Outlets::MidiSetup.Set(this);
    Outlets::ReceiveDrain.Set(this);
    Outlets::Status.Set(this);
    Outlets::Messages.Set(this);
}

void RecordingTargets::Wire() {
    Outlets::ProgramDumps.Set(&dumps_);
    Outlets::GlobalDump.Set(&globals_);
}

void RecordingTargets::Sink::Take(const Bytes& message) {
    // Global sinks always report "Main"; for the other sink, byte 2 picks "DK" when it is 0x25 and
    // "KB" otherwise. The size check sends messages of two bytes or fewer to "KB". SendSuppressed
    // is read at the moment of the call, so each record shows the guard as it stood when the dump
    // arrived.
    const std::string target = global_ ? "Main" : message.size() > 2 && message[2] == 0x25 ? "DK" : "KB";
    owner_.calls.push_back({target, message, Session::SendSuppressed});
}

void MidiTest::SetUp() {
    SharedStateTest::SetUp();
    host.Wire();
    targets.Wire();
    Outlets::ProgramChanges.Set(&programChanges);
    auto& queue = MidiMessages::Output();
    queue.SetPort(&port);
    // The lambda captures the fixture, so every read sees the current value of now rather than a
    // copy taken here.
    queue.SetClock([this] { return OutputQueue::Clock::time_point(now); });
    // Nothing fires here: the due time is only appended, and Advance decides when to drain.
    queue.SetTimer([this](milliseconds delay) { timerDue.push_back(now + delay); });
}

void MidiTest::TearDown() { SharedStateTest::TearDown(); }

void MidiTest::Advance(milliseconds span) {
    const milliseconds end = now + span;
    while (true) {
        // The sort runs on every pass because a Drain can arm a new timer, which lands unsorted at
        // the end. For example, with timerDue {50} at now 0, Advance(49) stops at once because 50
        // > 49, while a later Advance(1) reaches 50 and drains.
        std::sort(timerDue.begin(), timerDue.end());
        if (timerDue.empty() || timerDue.front() > end) break;
        // The clock is set to the due time before draining, so anything sent is stamped with that
        // time and not with the end of the span.
        now = timerDue.front();
        timerDue.erase(timerDue.begin());
        MidiMessages::Output().Drain();
    }
    now = end;
}

Bytes SysexOfLength(std::size_t length) {
    Bytes message(length);
    // i % 0x70 keeps every data byte at or below 0x6F, so none can look like a status byte.
    // Overwriting the ends afterwards makes the message start with F0 and end with F7.
    for (std::size_t i = 0; i < length; ++i) message[i] = static_cast<std::uint8_t>(i % 0x70);
    message.front() = 0xF0;
    message.back() = 0xF7;
    return message;
}
