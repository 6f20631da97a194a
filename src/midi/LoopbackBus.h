#pragma once
// An in-process MIDI service: endpoints that carry a model, a name and the name
// of a connected device, as a real service reports them. Tests and the
// simulated instrument use it. Every delivery is posted to the event thread,
// never a direct call into the sender; packets that reach one receiver while a
// delivery to it is posted join that delivery.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "midi/PacketInbox.h"
#include "midi/PortService.h"
#include "midi/Poster.h"

class LoopbackBus {
public:
    struct Endpoint {
        std::string model;
        std::string name;
        std::string device;  // connected external device, empty for none
    };
    using Receiver = std::function<void(const MidiPorts::Bytes&)>;

    explicit LoopbackBus(Poster& poster) : poster_(poster) {}

    // Ids are never reused; a removed endpoint's id leads nowhere.
    int AddSource(Endpoint endpoint);
    int AddDestination(Endpoint endpoint, Receiver receiver);
    void Remove(int id);

    // Sources and destinations present now, in the order they were added.
    std::vector<int> Sources() const;
    std::vector<int> Destinations() const;
    const Endpoint* Find(int id) const;

    // A listener receives every packet the source emits from now on.
    int Listen(int source, Receiver receiver);
    void Unlisten(int listener);

    // Posts the packet to every listener of the source / to the destination.
    void Emit(int source, const MidiPorts::Bytes& packet);
    void SendTo(int destination, const MidiPorts::Bytes& packet);

private:
    struct Entry {
        Endpoint endpoint;
        bool source;
        std::shared_ptr<PacketInbox> inbox;  // destinations only
    };
    struct Listener {
        int source;
        std::shared_ptr<PacketInbox> inbox;
    };
    std::shared_ptr<PacketInbox> inboxFor(int id, bool listener, Receiver receiver);

    Poster& poster_;
    // Tasks still posted when the bus goes away find it expired and do nothing.
    std::shared_ptr<LoopbackBus*> self_ = std::make_shared<LoopbackBus*>(this);
    int nextId_ = 1;
    std::map<int, Entry> endpoints_;
    std::map<int, Listener> listeners_;
};

// The port layer on the loopback bus.
class LoopbackPortService : public MidiPorts::PortService {
public:
    explicit LoopbackPortService(LoopbackBus& bus) : bus_(bus) {}
    ~LoopbackPortService() override { Close(); }

    // Makes CreateClient fail, as a service that refuses clients does.
    void RefuseClient() { refuse_ = true; }

    void SetReadHandler(MidiPorts::Input input, MidiPorts::ReadHandler handler) override;
    bool CreateClient() override;
    void CreateVirtualSource() override;
    void CreateVirtualDestination(MidiPorts::ReadHandler handler) override;
    std::vector<std::string> Sources() override;
    std::vector<std::string> Destinations() override;
    void ConnectSource(MidiPorts::Input input, int index) override;
    void DisconnectSource(MidiPorts::Input input) override;
    void ConnectDestination(int index) override;
    void DisconnectDestination() override;
    void Send(const MidiPorts::Bytes& packet) override;
    void SendVirtual(const MidiPorts::Bytes& packet) override;
    void Close() override;

    // The endpoint ids of this client's virtual ports (0 before they exist).
    int VirtualSource() const { return virtualSource_; }
    int VirtualDestination() const { return virtualDestination_; }

private:
    struct InputPort {
        MidiPorts::ReadHandler handler;
        int listener = 0;
    };
    InputPort& port(MidiPorts::Input input) { return inputs_[input == MidiPorts::Input::Instrument ? 0 : 1]; }
    std::vector<std::string> names(const std::vector<int>& ids) const;

    LoopbackBus& bus_;
    bool refuse_ = false;
    bool open_ = false;
    InputPort inputs_[2];
    MidiPorts::ReadHandler virtualHandler_;
    std::vector<int> lastSources_;
    std::vector<int> lastDestinations_;
    int destination_ = 0;
    int virtualSource_ = 0;
    int virtualDestination_ = 0;
};
