#include "midi/LoopbackBus.h"

int LoopbackBus::AddSource(Endpoint endpoint) {
    const int id = nextId_++;
    endpoints_[id] = {std::move(endpoint), true, {}};
    return id;
}

int LoopbackBus::AddDestination(Endpoint endpoint, Receiver receiver) {
    const int id = nextId_++;
    endpoints_[id] = {std::move(endpoint), false, std::move(receiver)};
    return id;
}

void LoopbackBus::Remove(int id) {
    endpoints_.erase(id);
    std::erase_if(listeners_, [id](const auto& entry) { return entry.second.source == id; });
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

const LoopbackBus::Endpoint* LoopbackBus::Find(int id) const {
    const auto it = endpoints_.find(id);
    return it == endpoints_.end() ? nullptr : &it->second.endpoint;
}

int LoopbackBus::Listen(int source, Receiver receiver) {
    const int id = nextId_++;
    listeners_[id] = {source, std::move(receiver)};
    return id;
}

void LoopbackBus::Unlisten(int listener) { listeners_.erase(listener); }

void LoopbackBus::Emit(int source, const MidiPorts::Bytes& packet) {
    for (const auto& [id, listener] : listeners_)
        if (listener.source == source) post(id, true, packet);
}

void LoopbackBus::SendTo(int destination, const MidiPorts::Bytes& packet) {
    const auto it = endpoints_.find(destination);
    if (it != endpoints_.end() && !it->second.source) post(destination, false, packet);
}

void LoopbackBus::post(int id, bool listener, const MidiPorts::Bytes& packet) {
    // The receiver is looked up when the task runs: one removed meanwhile gets nothing.
    poster_.Post([weak = std::weak_ptr<LoopbackBus*>(self_), id, listener, packet] {
        const auto self = weak.lock();
        if (!self) return;
        const LoopbackBus& bus = **self;
        Receiver receiver;  // a copy: the receiver may disconnect itself while it runs
        if (listener) {
            if (const auto it = bus.listeners_.find(id); it != bus.listeners_.end()) receiver = it->second.receiver;
        } else {
            if (const auto it = bus.endpoints_.find(id); it != bus.endpoints_.end()) receiver = it->second.receiver;
        }
        if (receiver) receiver(packet);
    });
}

void LoopbackPortService::SetReadHandler(MidiPorts::Input input, MidiPorts::ReadHandler handler) {
    port(input).handler = std::move(handler);
}

bool LoopbackPortService::CreateClient() {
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
    return names(lastSources_);
}

std::vector<std::string> LoopbackPortService::Destinations() {
    lastDestinations_ = bus_.Destinations();
    return names(lastDestinations_);
}

void LoopbackPortService::ConnectSource(MidiPorts::Input input, int index) {
    if (!open_ || index < 0 || static_cast<std::size_t>(index) >= lastSources_.size()) return;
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
    if (virtualSource_ != 0) bus_.Remove(virtualSource_);
    if (virtualDestination_ != 0) bus_.Remove(virtualDestination_);
    virtualSource_ = virtualDestination_ = 0;
    open_ = false;
}
