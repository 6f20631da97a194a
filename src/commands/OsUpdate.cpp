/*
 * Checks, loads and sends an operating-system update as raw System Exclusive. OpenUpdate reads a
 * file through the user-file dialog and, when Refusal gives no reason against it, leaves the bytes
 * in MidiMessages::OsUpdateBytes for the Sender. The Sender runs as a chain of timer callbacks:
 * StartCom_Action arms the start timer, SendOS sends and starts the repeating wire timer,
 * WireLooked arms the close timer, and TimerE_Action closes the window. Reset stops all three
 * timers.
 */
#include "commands/OsUpdate.h"

#include "commands/ToolWindows.h"
#include "core/Asker.h"
#include "files/FileTypes.h"
#include "files/UserFiles.h"
#include "midi/MidiMessages.h"
#include "midi/MidiStream.h"

namespace OsUpdate {
namespace {
constexpr double SecondsPerByte = 0.000352;
}

std::string Refusal(const Bytes& data) {
    if (data.size() > LargestUpdate)
        return "The file is too large for an update (" + std::to_string(data.size()) + " bytes, at most " +
               std::to_string(LargestUpdate) + ").";
    if (data.empty() || data.front() != MidiStream::SysexStart || data.back() != MidiStream::SysexEnd)
        return "The file holds no System Exclusive data.";
    return {};
}

// Truncates toward zero: 100000 bytes give 35.2, so 35 seconds. Anything under 2841 bytes gives 0,
// leaving only the output queue to wait for.
int RequiredSeconds(std::size_t length) { return static_cast<int>(static_cast<double>(length) * SecondsPerByte); }

bool OpenUpdate() {
    UserFiles::Load(UserFiles::KindRawSysex, "", 0, 0);
    const Bytes& data = UserFiles::DialogBytes;
    if (data.empty()) return false;
    if (const std::string reason = Refusal(data); !reason.empty()) {
        Outlets::Messages->Notice(reason);
        return false;
    }
    MidiMessages::OsUpdateBytes = data;
    return true;
}

Sender::Sender(WindowView& view, WindowTimer& start, WindowTimer& wire, WindowTimer& close, Now now)
    : view_(view), start_(start), wire_(wire), close_(close), now_(std::move(now)) {
    start_.SetPeriod(StartDelay);
    wire_.SetPeriod(WireLook);
    close_.SetPeriod(CloseDelay);
}

void Sender::StartCom_Action() {
    if (busy_) return;
    busy_ = true;
    display_.startEnabled = false;
    display_.cancelVisible = false;
    display_.status = Sending;
    view_.Refresh();
    start_.StartOnce();
}

void Sender::SendOS() {
    sendStart_ = now_();
    const Bytes& data = MidiMessages::OsUpdateBytes;
    waitSeconds_ = RequiredSeconds(data.size());
    MidiMessages::Send_sysex(true, data);
    wire_.StartRepeating();
    WireLooked();
}

void Sender::WireLooked() {
    // A tick arriving after Stop or Reset is ignored.
    if (!wire_.Running()) return;
    if (MidiMessages::Output().Pending() > 0) return;
    if (now_() - sendStart_ < std::chrono::seconds(waitSeconds_)) return;
    wire_.Stop();
    close_.StartOnce();
}

void Sender::TimerE_Action() {
    MidiMessages::Poll();
    busy_ = false;
    view_.CloseWindow();
}

void Sender::Reset() {
    start_.Stop();
    wire_.Stop();
    close_.Stop();
    display_ = Display{};
    busy_ = false;
    waitSeconds_ = 0;
    view_.Refresh();
}
}

namespace FileFormats {
void OpenOsUpdate() { Outlets::Windows->Show(ToolWindows::Window::OsUpdate); }
}
