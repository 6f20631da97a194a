#pragma once
// The port layer: what the system needs of a MIDI service. zuziv_midi has two
// implementations, RtMidi (real ports) and an in-process loopback.
// Every read handler runs on the event thread: an implementation whose service
// calls back on another thread copies the bytes and posts them (Poster.h).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace MidiPorts {
using Bytes = std::vector<std::uint8_t>;
// What one read event delivers: the packets in arrival order.
using PacketList = std::vector<Bytes>;
using ReadHandler = std::function<void(const PacketList&)>;

// The two input ports of the client.
enum class Input { Instrument, Keyboard };

inline constexpr const char* VirtualSourceName = "Zuziv V-Output Port";
inline constexpr const char* VirtualDestinationName = "Zuziv V-Input Port";

// How every endpoint is listed and found again: model ":" name, then ":" and the
// connected device's name when there is one. Missing texts count as empty.
std::string DisplayName(const std::string& model, const std::string& name, const std::string& device);

class PortService {
public:
    virtual ~PortService() = default;

    // Where the packets of an input port go; set before the client is created.
    virtual void SetReadHandler(Input input, ReadHandler handler) = 0;
    // Starts opening the client so that CreateClient finds it ready: a service
    // whose client takes long to open does it meanwhile on a thread of its own.
    virtual void OpenAhead() {}
    // The client with its output port and the two input ports; false when the
    // service refused it (every later call is then harmless and does nothing).
    virtual bool CreateClient() = 0;
    // CreateClient, then `then` with its answer: at once, or, for a client being
    // opened ahead, on the event thread once it is open, and at the latest at
    // the next call to the service, which first waits for it and runs `then`.
    virtual void CreateClientThen(std::function<void(bool created)> then) { then(CreateClient()); }
    // The virtual source other applications listen to for copies of what is sent.
    virtual void CreateVirtualSource() = 0;
    // The virtual destination; what other applications send to it goes to the handler.
    virtual void CreateVirtualDestination(ReadHandler handler) = 0;

    // One enumeration: the display names of the endpoints present now, in the
    // service's order, without the client's own ports (choosing one would make
    // a loop). Connections below take an index into the last one.
    virtual std::vector<std::string> Sources() = 0;
    virtual std::vector<std::string> Destinations() = 0;

    // An index outside the last enumeration connects nothing.
    virtual void ConnectSource(Input input, int index) = 0;
    virtual void DisconnectSource(Input input) = 0;
    virtual void ConnectDestination(int index) = 0;
    virtual void DisconnectDestination() = 0;

    // One packet to the connected destination; nothing when none is connected.
    virtual void Send(const Bytes& packet) = 0;
    // The same packet to every listener of the virtual source.
    virtual void SendVirtual(const Bytes& packet) = 0;

    // Opens what the service put off so the main window shows sooner (the
    // virtual ports): the application calls it once the window is up. A service
    // that puts nothing off does nothing.
    virtual void OpenDeferred() {}

    // Closes everything; no handler runs afterwards.
    virtual void Close() = 0;
};

// No MIDI service: the client is refused and nothing is sent or received.
class NoPorts final : public PortService {
public:
    void SetReadHandler(Input, ReadHandler) override {}
    bool CreateClient() override { return false; }
    void CreateVirtualSource() override {}
    void CreateVirtualDestination(ReadHandler) override {}
    std::vector<std::string> Sources() override { return {}; }
    std::vector<std::string> Destinations() override { return {}; }
    void ConnectSource(Input, int) override {}
    void DisconnectSource(Input) override {}
    void ConnectDestination(int) override {}
    void DisconnectDestination() override {}
    void Send(const Bytes&) override {}
    void SendVirtual(const Bytes&) override {}
    void Close() override {}
};
}
