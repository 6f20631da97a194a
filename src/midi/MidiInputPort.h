#pragma once
// One input of the RtMidi port service: it lists the sources it can listen to,
// listens to one of them or stands as a virtual destination, and hands what
// arrives, a message at a time, to its inbox on the MIDI service's own thread.
#include <string>
#include <vector>

class MidiInputPort {
public:
    virtual ~MidiInputPort() = default;
    // The service's names of the sources present now, in its order.
    virtual std::vector<std::string> SourceNames() = 0;
    // Listens to the source at that row of SourceNames, through a port of that name.
    virtual void Listen(unsigned row, const std::string& portName) = 0;
    // Stands as a virtual destination of that name.
    virtual void OpenVirtual(const std::string& name) = 0;
    // Listens no more.
    virtual void Stop() = 0;
};
