/*
 * Runs the transfer windows' logic around shared globals. MidiMessages::TransferBanks chooses what
 * moves, CurrentProgram::Receiving and CurrentProgram::Transmitting mark a running transfer, and
 * BankQueue::Queue holds the dumps to send. The Open functions set the selector and show a window.
 * The window then calls Event_Activate, Start or StartCom_Click, and its timers call RequestDue,
 * TimedOut or Tick, until Event_Close resets everything. Receive pairs a request timer with a
 * timeout and counts request chains, so a stale question cannot repeat an old request. File-scope
 * pointers let quit handling reach the live objects.
 */
#include "commands/BankTransfer.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "commands/ProgramCommands.h"
#include "core/Asker.h"
#include "core/BankQueue.h"
#include "core/CurrentProgram.h"
#include "core/SharedState.h"
#include "core/Sysex.h"
#include "midi/InstrumentProtocol.h"
#include "midi/MidiMessages.h"

namespace BankTransfer {
namespace {
constexpr int MaximumPerBank = SharedState::ProgramsPerBank;

char bankLetter(int bank) { return static_cast<char>('A' + bank); }

// "B001 " and the name as stored.
std::string label(int bank, int number, const std::string& name) {
    // "%03d" gives three digits for numbers 1-128, and the buffer leaves room for longer ones. For
    // example, label(1, 5, "Pad") gives "B005 Pad".
    char digits[8];
    std::snprintf(digits, sizeof digits, "%03d", number);
    return std::string(1, bankLetter(bank)) + digits + " " + name;
}

// Example: a value of 3 shows "30 mS" and sets a 31 ms period; a value of 0 shows "0 mS" and sets
// 1 ms.
std::string intervalText(int value) { return std::to_string(10 * value) + " mS"; }
std::chrono::milliseconds period(int value) { return std::chrono::milliseconds(10 * value + 1); }

// The windows' logic while it exists; each window has one.
Receive* receiving = nullptr;
Transmit* transmitting = nullptr;
}

bool IsSelector(int selector) { return (selector >= 1 && selector <= 3) || selector == AllBanks; }

void OpenReceive(int selector) {
    MidiMessages::TransferBanks = selector;
    Outlets::Windows->Show(ToolWindows::Window::BankReceive);
}

void OpenTransmit(int selector) {
    MidiMessages::TransferBanks = selector;
    // The queue is cleared first so that formatting appends to an empty queue. With selector 7,
    // banks are added from 0 upward. Any other invalid selector leaves the queue empty and still
    // shows the window.
    BankQueue::Queue.clear();
    if (selector == AllBanks)
        for (int bank = 0; bank < SharedState::BankCount; ++bank) BankQueue::Format_Program_Bank(bank, false);
    else if (IsSelector(selector))
        BankQueue::Format_Program_Bank(selector - 1, false);
    Outlets::Windows->Show(ToolWindows::Window::BankTransmit);
}

void OpenTransmit(int selector, std::vector<std::vector<std::uint8_t>> dumps) {
    MidiMessages::TransferBanks = selector;
    // The given dumps replace the queue whole; nothing from memory is added.
    BankQueue::Queue = std::move(dumps);
    Outlets::Windows->Show(ToolWindows::Window::BankTransmit);
}

std::string QuitQuestion() {
    // Example text: "Transmit in progress (12 of 128 programs sent): stop it and quit?"
    if (transmitting && transmitting->Running())
        return "Transmit in progress (" + std::to_string(transmitting->Sent()) + " of " +
               std::to_string(BankQueue::Queue.size()) + " programs sent): stop it and quit?";
    if (receiving && receiving->Running()) return "Receive in progress: stop it and quit?";
    return {};
}

void StopForQuit() {
    if (transmitting && transmitting->Running()) transmitting->Close();
    if (receiving && receiving->Running()) receiving->Close();
}

std::string DumpLabel(const std::vector<std::uint8_t>& dump) {
    const Sysex::Parsed<Sysex::ProgramDump> parsed = Sysex::ParseProgramDump(dump);
    // A message that fails to parse, or names a slot outside the store, gets an empty label. Tick
    // then names it by its place in the queue.
    if (!parsed || !SharedState::InStore(parsed->bank, parsed->program)) return {};
    Zuziv_program program;
    program.SetData(parsed->block);
    // The dump's program number starts at 0 but is shown from 1: bank 1, program 0 gives "B001 "
    // and the name.
    return label(parsed->bank, parsed->program + 1, program.Name());
}

// --- receive ---

Receive::Receive(WindowView& view, WindowTimer& request, WindowTimer& timeout)
    : view_(view), request_(request), timeout_(timeout) {
    // The timeout period is fixed here; the request period is set by IntervalChanged.
    timeout_.SetPeriod(TimeOut);
    receiving = this;
}

Receive::~Receive() {
    if (receiving == this) receiving = nullptr;
}

bool Receive::Running() const { return CurrentProgram::Receiving && IsSelector(MidiMessages::TransferBanks); }

void Receive::Event_Activate() {
    // The stored interval is raised before the selector check, so it is fixed even when no valid
    // selector is set.
    if (SharedState::ReceiveInterval < SliderFirst) SharedState::ReceiveInterval = SliderFirst;
    if (!IsSelector(MidiMessages::TransferBanks)) return;
    display_.heading = "Receive Program Banks";
    IntervalChanged(SharedState::ReceiveInterval);
}

void Receive::IntervalChanged(int value) {
    if (!IsSelector(MidiMessages::TransferBanks)) return;
    value = std::clamp(value, SliderFirst, SliderLast);
    SharedState::ReceiveInterval = value;
    display_.slider = value;
    display_.interval = intervalText(value);
    request_.SetPeriod(period(value));
    refresh();
}

void Receive::Start() {
    CurrentProgram::Receiving = true;
    const int selector = MidiMessages::TransferBanks;
    if (!IsSelector(selector)) return;
    // A new chain: the request in hand no longer stands for one on its way.
    inHand_ = InHand::None;
    // Bumping the chain makes the answer to any open question stale, so that answer cannot resend
    // an older request.
    ++chain_;
    display_.maximum = MaximumPerBank;
    // With all banks selected, the first request is for bank A; later requests arrive from the
    // intake through Fire_Req.
    const int bank = selector == AllBanks ? 0 : selector - 1;
    display_.status = selector == AllBanks ? "Requesting All Program Banks "
                                           : "Requesting Program Bank " + std::string(1, bankLetter(bank));
    refresh();
    InstrumentProtocol::SendRequest(InstrumentProtocol::RequestProgram, bank, 0);
}

void Receive::Fire_Req(int request, int bank, int program) {
    // Example: two answers lead to Fire_Req(r, 0, 5) twice. The second call sees the same triple
    // while a request is in hand and returns, so only one request timer runs.
    if (inHand_ != InHand::None && request == FireReq && bank == FireHH && program == FireLL) return;
    FireReq = request;
    FireHH = bank;
    FireLL = program;
    inHand_ = InHand::Waiting;
    // The timeout stops because the previous request was answered; RequestDue starts it again when
    // this request leaves.
    ++chain_;
    request_.StartOnce();
    timeout_.Stop();
}

void Receive::RequestDue() {
    // The watch starts before the send and is marked Sent, so a timeout covers this exact request.
    timeout_.StartOnce();
    inHand_ = InHand::Sent;
    InstrumentProtocol::SendRequest(FireReq, FireHH, FireLL);
}

void Receive::TimedOut() {
    timeout_.Stop();
    // The question already open answers for this request too.
    if (asking_) return;
    asking_ = true;
    // Asked without waiting: dumps go on being taken in while it is up.
    Outlets::Messages->AskWithoutWaiting(
        Question, [this, alive = std::weak_ptr<int>(alive_), chain = chain_](int answer) {
            if (alive.lock()) answered(answer, chain);
        });
}

void Receive::answered(int answer, unsigned chain) {
    asking_ = false;
    SharedState::LastAnswer = answer;
    // Closed, or the transfer ended, while the question was open.
    if (!CurrentProgram::Receiving) return;
    if (chain != chain_) {
        // A late dump answered and its chain goes on; watch its request.
        if (inHand_ == InHand::Sent) timeout_.StartOnce();
        return;
    }
    // Only answer 1 resends. Any other answer starts no timer, and the receive waits for a dump or
    // a close.
    if (answer != 1) return;
    InstrumentProtocol::SendRequest(FireReq, FireHH, FireLL);
    timeout_.StartOnce();
}

void Receive::Event_Close() {
    request_.Stop();
    timeout_.Stop();
    CurrentProgram::Receiving = false;
    MidiMessages::TransferBanks = 0;
    // The next opening starts from the window's first state.
    display_ = Display{};
    // The request triple is zeroed, so the first Fire_Req of the next transfer is never mistaken
    // for a duplicate.
    FireReq = FireHH = FireLL = 0;
    inHand_ = InHand::None;
    ++chain_;
    // A question still up answers for a receive no more.
    asking_ = false;
    refresh();
}

void Receive::SetProgress(int value) {
    // Example: with maximum 128, a value of 130 shows as 128 and -1 shows as 0.
    display_.progress = std::clamp(value, 0, display_.maximum);
    refresh();
}

void Receive::SetStatus(const std::string& text) {
    display_.status = text;
    refresh();
}

void Receive::Close() {
    Event_Close();
    view_.CloseWindow();
}

// --- transmit ---

Transmit::Transmit(WindowView& view, WindowTimer& ticks) : view_(view), ticks_(ticks) { transmitting = this; }

Transmit::~Transmit() {
    if (transmitting == this) transmitting = nullptr;
}

void Transmit::stopTicks() {
    ticks_.Stop();
    sending_ = false;
}

void Transmit::Event_Activate() {
    // Raised to at least 1 on activation, while IntervalChanged accepts 0 from the slider.
    if (SharedState::TransmitInterval < 1) SharedState::TransmitInterval = 1;
    if (!IsSelector(MidiMessages::TransferBanks)) return;
    display_.heading = "Transmit Program Banks";
    IntervalChanged(SharedState::TransmitInterval);
}

void Transmit::IntervalChanged(int value) {
    if (!IsSelector(MidiMessages::TransferBanks)) return;
    value = std::clamp(value, SliderFirst, SliderLast);
    SharedState::TransmitInterval = value;
    display_.slider = value;
    display_.interval = intervalText(value);
    ticks_.SetPeriod(period(value));
    refresh();
}

void Transmit::StartCom_Click() {
    CurrentProgram::Transmitting = true;
    // Restarts at the queue's first dump. With waiting_ at 0, the first tick queues only once the
    // output queue is empty.
    TRNINcR = 1;
    waiting_ = 0;
    display_.status = "Check MIDI Communication";
    display_.maximum = static_cast<int>(BankQueue::Queue.size()) + 1;
    display_.progress = 0;
    display_.startEnabled = false;
    sending_ = true;
    ticks_.StartRepeating();
    refresh();
}

void Transmit::Tick() {
    const int selector = MidiMessages::TransferBanks;
    if (!IsSelector(selector)) return;
    // Example: the last dump took 3 packets. A tick with 4 pending returns; with 3 pending, the
    // dump before it has left and the next one is queued.
    const std::size_t pending = MidiMessages::Output().Pending();
    // Two dumps wait already.
    if (pending > waiting_) return;
    const auto& queue = BankQueue::Queue;
    const int count = static_cast<int>(queue.size());
    // Past the last dump, nothing more is queued. The end is reported only once the output queue
    // is empty.
    if (TRNINcR > count) {
        if (pending > 0) return;  // not all on the wire yet
        stopTicks();
        display_.startEnabled = true;
        display_.status = selector == AllBanks
                              ? "Program Banks A-C Sent!"
                              : "Program Bank " + std::string(1, bankLetter(selector - 1)) + " Sent!";
        display_.progress = 0;
        refresh();
        return;
    }
    const std::vector<std::uint8_t>& dump = queue[static_cast<std::size_t>(TRNINcR - 1)];
    const int sent = display_.progress;
    std::string shown = DumpLabel(dump);
    if (shown.empty()) {
        // No program dump: named by its place in the queue, as the bank in memory holds it.
        const int bank = selector == AllBanks ? std::min(sent / MaximumPerBank, 2) : selector - 1;
        const int slot = selector == AllBanks ? sent - bank * MaximumPerBank : sent;
        shown = label(bank, slot + 1,
                      SharedState::InStore(bank, slot) ? SharedState::Slot(bank, slot).Name() : "");
    }
    display_.status = "Transmiting Program: " + shown;
    // A parsed dump updates the bank list entry for its bank and program before it is sent.
    if (const auto parsed = Sysex::ParseProgramDump(dump)) ProgramCommands::BankList(parsed->bank, parsed->program);
    MidiMessages::Send_sysex(true, dump);
    // Ceiling division: a dump one byte longer than two pieces counts as 3 packets.
    waiting_ = (dump.size() + MidiMessages::SysexPieceSize - 1) / MidiMessages::SysexPieceSize;
    display_.progress = sent + 1;
    ++TRNINcR;
    // If the transmit flag has been cleared, ticking stops after this dump and Start is enabled
    // again.
    if (!CurrentProgram::Transmitting) {
        stopTicks();
        display_.startEnabled = true;
    }
    refresh();
}

void Transmit::Event_Close() {
    stopTicks();
    CurrentProgram::Transmitting = false;
    MidiMessages::TransferBanks = 0;
    // Resets what the window shows, so the next opening starts from its first state.
    display_ = Display{};
    TRNINcR = 1;
    waiting_ = 0;
    refresh();
}

void Transmit::Close() {
    Event_Close();
    view_.CloseWindow();
}
}
