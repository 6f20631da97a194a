/*
 * Keeps endpoints and listeners in two maps keyed by ids from one counter starting at 1, so 0
 * never names anything and the port service uses it for none. Each destination and each listener
 * owns a PacketInbox whose receiver runs later through the poster. Remove and Unlisten close those
 * inboxes. LoopbackPortService is one client on top: it lists endpoints minus its own virtual
 * ports, connects its two inputs as listeners, keeps one chosen destination and emits through its
 * virtual source.
 */
#include "midi/LoopbackBus.h"

std::shared_ptr<PacketInbox> LoopbackBus::inboxFor(int id, bool listener, Receiver receiver) {
    auto inbox = PacketInbox::Make(poster_);
    // Each packet finds its receiver still there, or goes nowhere: a receiver may
    // disconnect itself, or the bus go away, while a batch is handed over.
    inbox->SetReceiver([weak = std::weak_ptr<LoopbackBus*>(self_), id, listener,
                        receiver = std::move(receiver)](const MidiPorts::PacketList& batch) {
        for (const MidiPorts::Bytes& packet : batch) {
            // Looked up per packet, so a receiver that removes itself, or destroys the bus, while
            // handling one packet gets none of the rest of the batch.
            const auto self = weak.lock();
            if (!self) return;
            const LoopbackBus& bus = **self;
            // A closed id has been erased from its map, so packets already posted to it are
            // dropped here.
            const bool there = listener ? bus.listeners_.contains(id) : bus.endpoints_.contains(id);
            if (!there) return;
            receiver(packet);
        }
    });
    return inbox;
}

int LoopbackBus::AddSource(Endpoint endpoint) {
    const int id = nextId_++;
    endpoints_[id] = {std::move(endpoint), true, nullptr};
    return id;
}

int LoopbackBus::AddDestination(Endpoint endpoint, Receiver receiver) {
    const int id = nextId_++;
    endpoints_[id] = {std::move(endpoint), false, inboxFor(id, false, std::move(receiver))};
    return id;
}

void LoopbackBus::Remove(int id) {
    if (const auto it = endpoints_.find(id); it != endpoints_.end()) {
        if (it->second.inbox) it->second.inbox->Close();
        endpoints_.erase(it);
    }
    // Listeners of a removed id are closed and erased too, so a later Emit on that id finds no
    // one.
    std::erase_if(listeners_, [id](const auto& entry) {
        if (entry.second.source != id) return false;
        entry.second.inbox->Close();
        return true;
    });
}

std::vector<int> LoopbackBus::Sources() const {
    std::vector<int> ids;
    for (const auto& [id, entry] : endpoints_)
        if (entry.source) ids.push_back(id);
    return ids;
}

std::vector<int> LoopbackBus::Destinations() const {
    std::vector<int> ids;
    for (const auto& [id, entry] : endpoints_)
        if (!entry.source) ids.push_back(id);
    return ids;
}

// The pointer stays valid until Remove erases the entry.
const LoopbackBus::Endpoint* LoopbackBus::Find(int id) const {
    const auto it = endpoints_.find(id);
    return it == endpoints_.end() ? nullptr : &it->second.endpoint;
}

int LoopbackBus::Listen(int source, Receiver receiver) {
    const int id = nextId_++;
    listeners_[id] = {source, inboxFor(id, true, std::move(receiver))};
    return id;
}

void LoopbackBus::Unlisten(int listener) {
    if (const auto it = listeners_.find(listener); it != listeners_.end()) {
        it->second.inbox->Close();
        listeners_.erase(it);
    }
}

void LoopbackBus::Emit(int source, const MidiPorts::Bytes& packet) {
    for (const auto& [id, listener] : listeners_)
        if (listener.source == source) listener.inbox->Deliver(packet);
}

void LoopbackBus::SendTo(int destination, const MidiPorts::Bytes& packet) {
    const auto it = endpoints_.find(destination);
    if (it != endpoints_.end() && !it->second.source) it->second.inbox->Deliver(packet);
}

void LoopbackPortService::SetReadHandler(MidiPorts::Input input, MidiPorts::ReadHandler handler) {
    port(input).handler = std::move(handler);
}

bool LoopbackPortService::CreateClient() {
    // Each call opens again unless RefuseClient was called; ConnectSource, ConnectDestination and
    // Send do nothing while open_ is false.
    open_ = !refuse_;
    return open_;
}

void LoopbackPortService::CreateVirtualSource() {
    if (virtualSource_ == 0) virtualSource_ = bus_.AddSource({"", MidiPorts::VirtualSourceName, ""});
}

void LoopbackPortService::CreateVirtualDestination(MidiPorts::ReadHandler handler) {
    if (virtualDestination_ != 0) return;
    virtualHandler_ = std::move(handler);
    virtualDestination_ = bus_.AddDestination({"", MidiPorts::VirtualDestinationName, ""},
                                              [this](const MidiPorts::Bytes& packet) {
                                                  // Each posted packet reaches the handler as a
                                                  // one-packet list.
                                                  if (virtualHandler_) virtualHandler_({packet});
                                              });
}

std::vector<std::string> LoopbackPortService::names(const std::vector<int>& ids) const {
    std::vector<std::string> list;
    for (const int id : ids) {
        const auto* endpoint = bus_.Find(id);
        list.push_back(MidiPorts::DisplayName(endpoint->model, endpoint->name, endpoint->device));
    }
    return list;
}

std::vector<std::string> LoopbackPortService::Sources() {
    lastSources_ = bus_.Sources();
    // The own virtual source is left out, and the ids are kept so the rows later passed to
    // ConnectSource index this listing, not the bus as it is then: bus sources 1, 3, 5 with
    // virtual source 3 list as 1, 5, and row 1 connects to 5.
    std::erase(lastSources_, virtualSource_);
    return names(lastSources_);
}

std::vector<std::string> LoopbackPortService::Destinations() {
    lastDestinations_ = bus_.Destinations();
    std::erase(lastDestinations_, virtualDestination_);
    return names(lastDestinations_);
}

void LoopbackPortService::ConnectSource(MidiPorts::Input input, int index) {
    if (!open_ || index < 0 || static_cast<std::size_t>(index) >= lastSources_.size()) return;
    // Dropping the old listener first keeps one listener per input, so a reconnect never delivers
    // a packet twice.
    DisconnectSource(input);
    InputPort& target = port(input);
    target.listener = bus_.Listen(lastSources_[static_cast<std::size_t>(index)],
                                  [&target](const MidiPorts::Bytes& packet) {
                                      if (target.handler) target.handler({packet});
                                  });
}

void LoopbackPortService::DisconnectSource(MidiPorts::Input input) {
    InputPort& target = port(input);
    if (target.listener != 0) bus_.Unlisten(target.listener);
    target.listener = 0;
}

void LoopbackPortService::ConnectDestination(int index) {
    if (!open_ || index < 0 || static_cast<std::size_t>(index) >= lastDestinations_.size()) return;
    // Only the id is kept; nothing reaches the bus until Send.
    destination_ = lastDestinations_[static_cast<std::size_t>(index)];
}

void LoopbackPortService::DisconnectDestination() { destination_ = 0; }

void LoopbackPortService::Send(const MidiPorts::Bytes& packet) {
    if (open_ && destination_ != 0) bus_.SendTo(destination_, packet);
}

void LoopbackPortService::SendVirtual(const MidiPorts::Bytes& packet) {
    if (virtualSource_ != 0) bus_.Emit(virtualSource_, packet);
}

void LoopbackPortService::Close() {
    DisconnectSource(MidiPorts::Input::Instrument);
    DisconnectSource(MidiPorts::Input::Keyboard);
    DisconnectDestination();
    // Removing the virtual ports also closes other clients' listeners on the virtual source, and
    // zeroing the ids lets the Create calls make them again.
    if (virtualSource_ != 0) bus_.Remove(virtualSource_);
    if (virtualDestination_ != 0) bus_.Remove(virtualDestination_);
    virtualSource_ = virtualDestination_ = 0;
    open_ = false;
}
