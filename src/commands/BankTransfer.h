#pragma once
// The bank receive ("Receive") and bank transmit ("Transmit") windows' work,
// without the windows. The receive asks for one program at a time and watches
// for silence; the dump intake (DumpIntake.h) stores each program dump that
// comes and asks, through Fire_Req, for the next. The transmit sends the bank
// queue (BankQueue::Queue) one dump per tick. Each window gives its logic
// timers and a view; the logic keeps what the window shows.
//
// Both read the transfer selector MidiMessages::TransferBanks (1-3 bank A-C,
// 7 all three banks) and act only for those values; closing either window
// clears the selector and its transfer flag.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "commands/ToolWindows.h"
#include "commands/WindowTimer.h"
#include "commands/WindowView.h"

namespace BankTransfer {
inline constexpr int AllBanks = 7;
// 1, 2, 3 or 7.
bool IsSelector(int selector);

// Opens the "Receive" window for bank A-C (selector 1-3) or all banks (7).
void OpenReceive(int selector);
// Fills the bank queue from memory (that bank's 128 dumps, or 384 for all
// banks, A first) and opens the "Transmit" window.
void OpenTransmit(int selector);
// Opens the "Transmit" window on dumps made elsewhere (an offline bank); they
// replace the bank queue.
void OpenTransmit(int selector, std::vector<std::vector<std::uint8_t>> dumps);

// What a transfer window shows.
struct Display {
    std::string heading = ":";
    std::string status = ":";
    std::string interval = ":";  // the slider's label
    int slider = 0;
    int progress = 0;
    int maximum = 128;
    bool startEnabled = true;
};

// The "Receive" window's logic; the dump intake reaches it as the bank
// receive window.
class Receive : public ToolWindows::BankReceiveView {
public:
    static constexpr std::chrono::milliseconds TimeOut{1200};
    static constexpr int SliderFirst = 1;
    static constexpr int SliderLast = 100;
    static constexpr const char* Question = "Data not received or received incomplete - request again?";

    // request: the interval between a stored program and the next request;
    // timeout: the watch on each request after the first.
    Receive(WindowView& view, WindowTimer& request, WindowTimer& timeout);
    ~Receive() override;
    Receive(const Receive&) = delete;
    Receive& operator=(const Receive&) = delete;

    void Event_Activate();
    // The interval slider moved (1-100): 10 x value ms shown, 10 x value + 1 ms used.
    void IntervalChanged(int value);
    // Sets the transfer flag and sends the transfer's first request at once;
    // that request is never repeated by the window.
    void Start();
    void RequestDue();
    // Asks, without waiting, whether to request again. "&OK" repeats the
    // request in hand unless a dump came while the question was open: then
    // that dump's request chain goes on alone.
    void TimedOut();
    // The window closes (its close box, Close, or the end of the transfer).
    void Event_Close();

    // From the dump intake. A request already on its way (waiting for the
    // interval or sent and not answered) is not started again: a second answer
    // to an earlier request starts no second chain.
    void Fire_Req(int request, int bank, int program) override;
    void SetProgress(int value) override;
    void SetStatus(const std::string& text) override;
    void Close() override;

    const Display& Shown() const { return display_; }
    // Started and neither ended nor closed.
    bool Running() const;

private:
    enum class InHand { None, Waiting, Sent };
    void refresh() { view_.Refresh(); }
    // The answer to the question asked when the request of that chain timed out.
    void answered(int answer, unsigned chain);

    WindowView& view_;
    WindowTimer& request_;
    WindowTimer& timeout_;
    Display display_;
    int FireReq = 0;
    int FireHH = 0;
    int FireLL = 0;
    InHand inHand_ = InHand::None;
    // Counts the requests handed over; a question compares it before and after.
    unsigned chain_ = 0;
    bool asking_ = false;
    // An answer that comes after this object is gone finds it expired.
    std::shared_ptr<int> alive_ = std::make_shared<int>();
};

// The "Transmit" window's logic. A tick queues the next dump only while no
// more than one dump waits in the output queue: a dump queued before the one
// ahead of it leaves lets the queue time that one's pause exactly, and the
// progress runs at most two dumps ahead of the wire. The end is shown once
// the queue has handed everything to the port.
class Transmit {
public:
    static constexpr int SliderFirst = 0;
    static constexpr int SliderLast = 100;

    Transmit(WindowView& view, WindowTimer& ticks);
    ~Transmit();
    Transmit(const Transmit&) = delete;
    Transmit& operator=(const Transmit&) = delete;

    void Event_Activate();
    // The interval slider moved (0-100): 10 x value ms shown, 10 x value + 1 ms used.
    void IntervalChanged(int value);
    // Sets CurrentProgram::Transmitting and starts sending from the queue's first entry.
    void StartCom_Click();
    void Tick();
    void Event_Close();
    // Closes the window (Event_Close runs).
    void Close();

    const Display& Shown() const { return display_; }
    // Started and neither sent whole nor stopped.
    bool Running() const { return sending_; }
    // Dumps handed to the output queue in this transfer, and the queue's length.
    int Sent() const { return TRNINcR - 1; }

private:
    void refresh() { view_.Refresh(); }
    void stopTicks();

    WindowView& view_;
    WindowTimer& ticks_;
    Display display_;
    bool sending_ = false;
    // 1-based position of the next dump in the queue.
    int TRNINcR = 1;
    // Output-queue packets of the last dump queued: as many may wait at a tick.
    std::size_t waiting_ = 0;
};

// A quit while a window's transfer runs: the question it asks first, empty
// when none runs.
std::string QuitQuestion();
// Ends the running transfer as its window's Close does: nothing more is
// requested or queued; what the output queue holds still leaves.
void StopForQuit();

// "B001 " and the name, for a program dump; the bank and slot come from the
// dump itself. Nothing for a message that is no program dump.
std::string DumpLabel(const std::vector<std::uint8_t>& dump);
}
