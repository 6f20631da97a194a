#include "midi/RtMidiPortService.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <utility>

#include "midi/JackMidiInput.h"

namespace {
constexpr int VirtualInbox = 2;

// RtMidi reports trouble here instead of throwing once a callback is set. A JACK
// client that finds no server only warns, so that warning counts as a failure too.
void reportError(RtMidiError::Type type, const std::string& text, void* failed) {
    const bool warning = type == RtMidiError::WARNING || type == RtMidiError::DEBUG_WARNING;
    if (!warning || text.find("JACK server") != std::string::npos) *static_cast<bool*>(failed) = true;
    std::cerr << "MIDI: " << text << '\n';
}

// Runs on RtMidi's own thread. The one hop to the event thread: the inbox copies
// the bytes and hands them over in batches; nothing here touches shared state.
void onMessage(double /*deltaTime*/, std::vector<unsigned char>* message, void* userData) {
    if (!message || message->empty()) return;
    static_cast<PacketInbox*>(userData)->Deliver(message->data(), message->size());
}

// The input clients' names after the client's own.
constexpr const char* InstrumentClient = " In";
constexpr const char* KeyboardClient = " Keyboard In";

int rowOf(const std::vector<std::string>& names, const std::string& name) {
    for (std::size_t k = 0; k < names.size(); ++k)
        if (names[k] == name) return static_cast<int>(k);
    return -1;
}

std::vector<std::string> portNames(RtMidi& ports) {
    std::vector<std::string> names;
    const unsigned count = ports.getPortCount();
    for (unsigned k = 0; k < count; ++k) names.push_back(ports.getPortName(k));
    return names;
}

std::vector<std::string> displayNames(const std::vector<std::string>& portNames) {
    std::vector<std::string> names;
    for (const std::string& name : portNames) names.push_back(RtMidiPortService::DisplayNameOf(name));
    return names;
}

// RtMidi opens ports by their position now; a port that moved since the last
// enumeration is found by its display name.
int currentRow(const std::vector<std::string>& portNames, const std::vector<std::string>& lastNames, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= lastNames.size()) return -1;
    const std::string& wanted = lastNames[static_cast<std::size_t>(index)];
    const std::vector<std::string> now = displayNames(portNames);
    if (static_cast<std::size_t>(index) < now.size() && now[static_cast<std::size_t>(index)] == wanted) return index;
    return rowOf(now, wanted);
}

// RtMidi's input, for every API but JACK: ALSA hands over a message at a time.
class RtMidiInputPort : public MidiInputPort {
public:
    RtMidiInputPort(RtMidi::Api api, const std::string& clientName, PacketInbox& inbox, bool& failed)
        : input_(api, clientName) {
        input_.ignoreTypes(false, false, false);  // System Exclusive, clock and sensing all reach the parser
        input_.setCallback(onMessage, &inbox);
        // Reported, never thrown: some of the calls run in event handlers.
        input_.setErrorCallback(reportError, &failed);
    }
    std::vector<std::string> SourceNames() override { return portNames(input_); }
    void Listen(unsigned row, const std::string& portName) override { input_.openPort(row, portName); }
    void OpenVirtual(const std::string& name) override { input_.openVirtualPort(name); }
    void Stop() override { input_.closePort(); }

private:
    RtMidiIn input_;
};
}

// Each client is named as it was made: a port is ours when the client part of
// its name ("client:port") is one of ours.
bool RtMidiPortService::Own(const std::string& displayName) const {
    const std::string client = displayName.substr(0, displayName.find(':'));
    if (client == clientName_ || client == clientName_ + InstrumentClient || client == clientName_ + KeyboardClient)
        return true;
    return (virtualSource_ && client == MidiPorts::VirtualSourceName) ||
           (virtualDestination_ && client == MidiPorts::VirtualDestinationName);
}

std::vector<std::string> RtMidiPortService::listed(const std::vector<std::string>& portNames) const {
    std::vector<std::string> names;
    for (std::string& name : displayNames(portNames))
        if (!Own(name)) names.push_back(std::move(name));
    return names;
}

RtMidi::Api RtMidiPortService::ApiFromEnvironment() {
    const char* name = std::getenv("ZUZIV_MIDI_API");
    const RtMidi::Api asked = name ? RtMidi::getCompiledApiByName(name) : RtMidi::UNSPECIFIED;
    if (asked != RtMidi::UNSPECIFIED) return asked;
#ifdef __linux__
    // Left to itself RtMidi takes the first API that has ports, which may be JACK.
    return RtMidi::LINUX_ALSA;
#else
    return RtMidi::UNSPECIFIED;
#endif
}

std::string RtMidiPortService::DisplayNameOf(const std::string& portName) {
    const auto blank = portName.rfind(' ');
    if (blank == std::string::npos) return portName;
    const std::string address = portName.substr(blank + 1);
    const auto colon = address.find(':');
    const auto digits = [](const std::string& text) {
        return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // ALSA names read "client:port client-number:port-number".
    if (colon == std::string::npos || !digits(address.substr(0, colon)) || !digits(address.substr(colon + 1)) ||
        portName.substr(0, blank).find(':') == std::string::npos)
        return portName;
    return portName.substr(0, blank);
}

RtMidiPortService::RtMidiPortService(Poster& poster, RtMidi::Api api, std::string clientName)
    : poster_(poster), api_(api), clientName_(std::move(clientName)) {
    for (auto& inbox : inboxes_) inbox = PacketInbox::Make(poster_);
}

RtMidiPortService::~RtMidiPortService() { Close(); }

void RtMidiPortService::SetReadHandler(MidiPorts::Input input, MidiPorts::ReadHandler handler) {
    inboxes_[input == MidiPorts::Input::Instrument ? 0 : 1]->SetReceiver(std::move(handler));
}

// JACK's input is our own (JackMidiInput.h says why). A JACK input that finds no
// server fails the client as RtMidi's warning does.
std::unique_ptr<MidiInputPort> RtMidiPortService::openInput(const std::string& name, PacketInbox& inbox) {
    if (api_ == RtMidi::UNIX_JACK) {
        auto input = std::make_unique<JackMidiInput>(name, inbox);
        if (!input->Opened()) failed_ = true;
        return input;
    }
    return std::make_unique<RtMidiInputPort>(api_, name, inbox, failed_);
}

// Each RtMidi object is a client of its own on JACK, and opening one takes
// milliseconds: the client opens the output and the instrument's input (both
// needed to list the ports) at once, the keyboard's input when a keyboard port
// is connected, and the two virtual ports when OpenDeferred says the window is up.
void RtMidiPortService::openClient() {
    bool& failed = failed_;
    failed = false;
    try {
        output_ = std::make_unique<RtMidiOut>(api_, clientName_);
        output_->setErrorCallback(reportError, &failed);
        output_->getPortCount();  // JACK connects to its server only now
        if (!failed) {
            inputs_[0] = openInput(clientName_ + InstrumentClient, *inboxes_[0]);
            inputs_[0]->SourceNames();
        }
    } catch (const RtMidiError& error) {
        std::cerr << "MIDI: " << error.getMessage() << '\n';
        failed = true;
    }
    if (failed) {
        output_.reset();
        inputs_[0].reset();
    }
}

void RtMidiPortService::OpenAhead() {
    if (openedAhead_ || output_) return;
    openedAhead_ = true;
    opening_ = std::thread([this, alive = std::weak_ptr<int>(alive_)] {
        openClient();
        // The service waits for this thread before it goes, not for the task.
        poster_.Post([this, alive] {
            if (alive.lock()) finishOpening();
        });
    });
}

void RtMidiPortService::finishOpening() {
    if (opening_.joinable()) opening_.join();
    if (then_) std::exchange(then_, nullptr)(output_ != nullptr);
}

bool RtMidiPortService::CreateClient() {
    finishOpening();
    // What was opened ahead is taken as it is.
    if (!std::exchange(openedAhead_, false)) openClient();
    return output_ != nullptr;
}

void RtMidiPortService::CreateClientThen(std::function<void(bool created)> then) {
    if (!openedAhead_) return then(CreateClient());
    openedAhead_ = false;
    then_ = std::move(then);
    // Already waited for by some other call: nothing more will come.
    if (!opening_.joinable()) finishOpening();
}

void RtMidiPortService::CreateVirtualSource() {
    finishOpening();
    if (output_) virtualSourceWanted_ = true;
}

void RtMidiPortService::CreateVirtualDestination(MidiPorts::ReadHandler handler) {
    finishOpening();
    if (!output_) return;
    inboxes_[VirtualInbox]->SetReceiver(std::move(handler));
    virtualDestinationWanted_ = true;
}

void RtMidiPortService::OpenDeferred() {
    finishOpening();
    if (!output_) return;
    if (virtualSourceWanted_ && !virtualSource_) {
        try {
            virtualSource_ = std::make_unique<RtMidiOut>(api_, MidiPorts::VirtualSourceName);
            virtualSource_->openVirtualPort(MidiPorts::VirtualSourceName);
        } catch (const RtMidiError& error) {
            std::cerr << "MIDI: " << error.getMessage() << '\n';
            virtualSource_.reset();
        }
    }
    if (virtualDestinationWanted_ && !virtualDestination_) {
        try {
            virtualDestination_ = openInput(MidiPorts::VirtualDestinationName, *inboxes_[VirtualInbox]);
            virtualDestination_->OpenVirtual(MidiPorts::VirtualDestinationName);
        } catch (const RtMidiError& error) {
            std::cerr << "MIDI: " << error.getMessage() << '\n';
            virtualDestination_.reset();
        }
    }
    virtualSourceWanted_ = virtualDestinationWanted_ = false;
}

std::vector<std::string> RtMidiPortService::Sources() {
    finishOpening();
    lastSources_ = inputs_[0] ? listed(inputs_[0]->SourceNames()) : std::vector<std::string>{};
    return lastSources_;
}

std::vector<std::string> RtMidiPortService::Destinations() {
    finishOpening();
    lastDestinations_ = output_ ? listed(portNames(*output_)) : std::vector<std::string>{};
    return lastDestinations_;
}

void RtMidiPortService::ConnectSource(MidiPorts::Input input, int index) {
    finishOpening();
    const bool keyboard = input == MidiPorts::Input::Keyboard;
    auto& port = inputs_[keyboard ? 1 : 0];
    if (!output_) return;
    DisconnectSource(input);
    if (!port && keyboard) {
        try {
            port = openInput(clientName_ + KeyboardClient, *inboxes_[1]);
        } catch (const RtMidiError& error) {
            std::cerr << "MIDI: " << error.getMessage() << '\n';
            port.reset();
        }
    }
    if (!port) return;
    const int row = currentRow(port->SourceNames(), lastSources_, index);
    if (row >= 0) port->Listen(static_cast<unsigned>(row), clientName_ + " inport");
}

void RtMidiPortService::DisconnectSource(MidiPorts::Input input) {
    finishOpening();
    auto& port = inputs_[input == MidiPorts::Input::Instrument ? 0 : 1];
    if (port) port->Stop();
}

void RtMidiPortService::ConnectDestination(int index) {
    finishOpening();
    if (!output_) return;
    DisconnectDestination();
    const int row = currentRow(portNames(*output_), lastDestinations_, index);
    if (row >= 0) output_->openPort(static_cast<unsigned>(row), clientName_ + " outport");
}

void RtMidiPortService::DisconnectDestination() {
    finishOpening();
    if (output_) output_->closePort();
}

void RtMidiPortService::Send(const MidiPorts::Bytes& packet) {
    finishOpening();
    if (output_ && output_->isPortOpen()) output_->sendMessage(packet.data(), packet.size());
}

void RtMidiPortService::SendVirtual(const MidiPorts::Bytes& packet) {
    finishOpening();
    if (virtualSource_) virtualSource_->sendMessage(packet.data(), packet.size());
}

void RtMidiPortService::Close() {
    if (opening_.joinable()) opening_.join();
    then_ = nullptr;
    // Inputs first: once closed, RtMidi calls back no more.
    virtualDestination_.reset();
    for (auto& input : inputs_) input.reset();
    virtualSource_.reset();
    output_.reset();
    virtualSourceWanted_ = virtualDestinationWanted_ = openedAhead_ = false;
    for (auto& inbox : inboxes_) inbox->SetReceiver(nullptr);
}
