#pragma once
// The port layer over RtMidi: the ALSA sequencer by default on Linux, JACK when
// ZUZIV_MIDI_API=jack (or when asked in the constructor), whose inputs are our
// own (JackMidiInput.h). RtMidi tells us no
// model or connected device, so a display name is the port name RtMidi gives,
// without the numeric "client:port" address ALSA appends (it changes from run to
// run).
#include <functional>
#include <memory>
#include <rtmidi/RtMidi.h>
#include <string>
#include <thread>

#include "midi/MidiInputPort.h"
#include "midi/PacketInbox.h"
#include "midi/PortService.h"
#include "midi/Poster.h"

class RtMidiPortService : public MidiPorts::PortService {
public:
    // The API named by ZUZIV_MIDI_API ("alsa", "jack"); otherwise the ALSA
    // sequencer on Linux and RtMidi's choice elsewhere.
    static RtMidi::Api ApiFromEnvironment();
    // "Midi Through:Midi Through Port-0 14:0" -> "Midi Through:Midi Through Port-0".
    static std::string DisplayNameOf(const std::string& portName);

    RtMidiPortService(Poster& poster, RtMidi::Api api = ApiFromEnvironment(), std::string clientName = "Zuziv");
    ~RtMidiPortService() override;

    void SetReadHandler(MidiPorts::Input input, MidiPorts::ReadHandler handler) override;
    // The output and the instrument's input open on a thread of their own (the
    // first JACK client of a process waits some 20 ms); every other call waits
    // until they are open, and runs what CreateClientThen left for then.
    void OpenAhead() override;
    bool CreateClient() override;
    void CreateClientThen(std::function<void(bool created)> then) override;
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
    // The virtual ports asked for are opened only now.
    void OpenDeferred() override;
    void Close() override;

private:
    std::unique_ptr<MidiInputPort> openInput(const std::string& name, PacketInbox& inbox);
    // Opens the output and the instrument's input; on failure neither is kept.
    void openClient();
    void finishOpening();
    // Whether a listed port belongs to one of this service's clients.
    bool Own(const std::string& displayName) const;
    // The display names of the ports a client lists, without our own.
    std::vector<std::string> listed(const std::vector<std::string>& portNames) const;

    Poster& poster_;
    RtMidi::Api api_;
    std::string clientName_;
    // Set by RtMidi's error callback; it decides only while the client is created.
    bool failed_ = false;
    // Where each input's messages are handed from RtMidi's thread to ours: the
    // instrument, the keyboard, the virtual destination. Declared before the
    // ports: those stop their threads first when destroyed.
    std::shared_ptr<PacketInbox> inboxes_[3];
    std::unique_ptr<RtMidiOut> output_;
    std::unique_ptr<MidiInputPort> inputs_[2];
    std::unique_ptr<RtMidiOut> virtualSource_;
    std::unique_ptr<MidiInputPort> virtualDestination_;
    bool virtualSourceWanted_ = false;
    bool virtualDestinationWanted_ = false;
    std::vector<std::string> lastSources_;
    std::vector<std::string> lastDestinations_;
    // Opening the client ahead: it alone touches output_, inputs_[0] and failed_
    // until it is joined, before any other use of them.
    std::thread opening_;
    bool openedAhead_ = false;
    std::function<void(bool)> then_;
    // What the opening thread posts checks that the service is still there.
    std::shared_ptr<int> alive_ = std::make_shared<int>();
};
