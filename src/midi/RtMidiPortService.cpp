#include "midi/RtMidiPortService.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <utility>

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

}

// Each RtMidi object is a client of its own, named as it was made: a port is
// ours when the client part of its name ("client:port") is one of ours.
bool RtMidiPortService::Own(const std::string& displayName) const {
    const std::string client = displayName.substr(0, displayName.find(':'));
    if (client == clientName_ || client == clientName_ + InstrumentClient || client == clientName_ + KeyboardClient)
        return true;
    return (virtualSource_ && client == MidiPorts::VirtualSourceName) ||
           (virtualDestination_ && client == MidiPorts::VirtualDestinationName);
}

std::vector<std::string> RtMidiPortService::displayNames(RtMidi* ports) const {
    std::vector<std::string> names;
    if (!ports) return names;
    const unsigned count = ports->getPortCount();
    for (unsigned k = 0; k < count; ++k) {
        std::string name = DisplayNameOf(ports->getPortName(k));
        if (!Own(name)) names.push_back(std::move(name));
    }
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

std::unique_ptr<RtMidiIn> RtMidiPortService::openInput(const std::string& name, PacketInbox& inbox) {
    auto input = std::make_unique<RtMidiIn>(api_, name);
    input->ignoreTypes(false, false, false);  // System Exclusive, clock and sensing all reach the parser
    input->setCallback(onMessage, &inbox);
    return input;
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
            inputs_[0]->setErrorCallback(reportError, &failed);
            inputs_[0]->getPortCount();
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
            virtualDestination_->openVirtualPort(MidiPorts::VirtualDestinationName);
        } catch (const RtMidiError& error) {
            std::cerr << "MIDI: " << error.getMessage() << '\n';
            virtualDestination_.reset();
        }
    }
    virtualSourceWanted_ = virtualDestinationWanted_ = false;
}

std::vector<std::string> RtMidiPortService::Sources() {
    finishOpening();
    lastSources_ = displayNames(inputs_[0].get());
    return lastSources_;
}

std::vector<std::string> RtMidiPortService::Destinations() {
    finishOpening();
    lastDestinations_ = displayNames(output_.get());
    return lastDestinations_;
}

// RtMidi opens ports by their position now; a port that moved since the last
// enumeration is found by its display name.
int RtMidiPortService::currentRow(RtMidi& ports, const std::vector<std::string>& lastNames, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= lastNames.size()) return -1;
    const std::string& wanted = lastNames[static_cast<std::size_t>(index)];
    std::vector<std::string> now;
    const unsigned count = ports.getPortCount();
    for (unsigned k = 0; k < count; ++k) now.push_back(DisplayNameOf(ports.getPortName(k)));
    if (static_cast<std::size_t>(index) < now.size() && now[static_cast<std::size_t>(index)] == wanted) return index;
    return rowOf(now, wanted);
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
            // Reported, never thrown: this runs in an event handler.
            port->setErrorCallback(reportError, &failed_);
        } catch (const RtMidiError& error) {
            std::cerr << "MIDI: " << error.getMessage() << '\n';
            port.reset();
        }
    }
    if (!port) return;
    const int row = currentRow(*port, lastSources_, index);
    if (row >= 0) port->openPort(static_cast<unsigned>(row), clientName_ + " inport");
}

void RtMidiPortService::DisconnectSource(MidiPorts::Input input) {
    finishOpening();
    auto& port = inputs_[input == MidiPorts::Input::Instrument ? 0 : 1];
    if (port) port->closePort();
}

void RtMidiPortService::ConnectDestination(int index) {
    finishOpening();
    if (!output_) return;
    DisconnectDestination();
    const int row = currentRow(*output_, lastDestinations_, index);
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
