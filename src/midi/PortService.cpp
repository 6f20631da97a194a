/*
 * With device "C", model "A" and name "B" give "A:B:C"; without a device they give "A:B".
 */
#include "midi/PortService.h"

namespace MidiPorts {
std::string DisplayName(const std::string& model, const std::string& name, const std::string& device) {
    std::string text = model + ":" + name;
    if (!device.empty()) text += ":" + device;
    return text;
}
}
