#pragma once
// The operating-system update without its windows: the chooser ("Zuziv OS
// Update") loads an update file, the sender ("Raw sysex dumping utility.")
// sends it to the instrument byte for byte as System Exclusive, waits until
// the output queue has handed every piece to the port and the instrument has
// had 0.352 ms a byte (in whole seconds) since the send began, then two
// seconds more, and asks the instrument to identify itself. Nothing blocks:
// the waiting is done by the window's timers.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "commands/WindowTimer.h"
#include "commands/WindowView.h"

namespace OsUpdate {
using Bytes = std::vector<std::uint8_t>;

inline constexpr std::size_t LargestUpdate = std::size_t{16} << 20;  // 16 MiB

// Why the data cannot be an update (too large, or not System Exclusive: it
// must begin with F0 and end with F7), or empty when they may be sent.
std::string Refusal(const Bytes& data);
// The whole seconds the instrument takes for that many bytes, 0.352 ms each.
int RequiredSeconds(std::size_t length);

// "OS Update From File...": the open dialog for raw System Exclusive data. A
// cancelled dialog or an empty file gives false and no message; a refused
// file gives its reason as a notice and false. Otherwise the file becomes
// MidiMessages::OsUpdateBytes and the answer is true: the sender comes next.
bool OpenUpdate();

class Sender {
public:
    using Clock = std::chrono::steady_clock;
    using Now = std::function<Clock::time_point()>;

    static constexpr std::chrono::milliseconds StartDelay{500};
    static constexpr std::chrono::milliseconds CloseDelay{2000};
    // How often the wait looks at the output queue and the clock.
    static constexpr std::chrono::milliseconds WireLook{50};
    static constexpr const char* Sending = "Transmitting OS... DO NOT TURN OFF POWER! ";

    struct Display {
        std::string status = "---";
        bool startEnabled = true;
        bool cancelVisible = true;
    };

    // start: the delay that lets the status line show before the send;
    // wire: the repeating look during the wait; close: the closing delay.
    Sender(WindowView& view, WindowTimer& start, WindowTimer& wire, WindowTimer& close, Now now);

    void StartCom_Action();
    // The start delay passed: sends MidiMessages::OsUpdateBytes and begins the wait.
    void SendOS();
    void WireLooked();
    // The closing delay passed: the device inquiry, then the window closes.
    void TimerE_Action();
    // From Start until the window closes itself, it cannot be closed.
    bool Busy() const { return busy_; }
    // Back to the first state, for the next opening.
    void Reset();

    const Display& Shown() const { return display_; }

private:
    WindowView& view_;
    WindowTimer& start_;
    WindowTimer& wire_;
    WindowTimer& close_;
    Now now_;
    Display display_;
    Clock::time_point sendStart_{};
    int waitSeconds_ = 0;
    bool busy_ = false;
};
}

namespace FileFormats {
// Brings up the "Zuziv OS Update" chooser.
void OpenOsUpdate();
}
