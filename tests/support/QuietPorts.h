/*
 * A port service for tests that does nothing: each call succeeds or is ignored, no read handler is
 * ever called, and the port lists are empty, so a subclass overrides only the calls it watches.
 */
#pragma once
// A port service that takes everything and does nothing: tests and benchmarks
// override only what they watch.
#include <string>
#include <vector>

#include "midi/PortService.h"

class QuietPorts : public MidiPorts::PortService {
public:
    void SetReadHandler(MidiPorts::Input, MidiPorts::ReadHandler) override {}
    // Always reports success, so client creation never fails here.
    bool CreateClient() override { return true; }
    void CreateVirtualSource() override {}
    void CreateVirtualDestination(MidiPorts::ReadHandler) override {}
    // Empty lists mean there is never a port index to connect to.
    std::vector<std::string> Sources() override { return {}; }
    std::vector<std::string> Destinations() override { return {}; }
    void ConnectSource(MidiPorts::Input, int) override {}
    void DisconnectSource(MidiPorts::Input) override {}
    void ConnectDestination(int) override {}
    void DisconnectDestination() override {}
    void Send(const MidiPorts::Bytes&) override {}
    void SendVirtual(const MidiPorts::Bytes&) override {}
    void Close() override {}
};
