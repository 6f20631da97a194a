// The global dump decoder and its intake. The first byte picks the model in
// force and whether a settings window is open; the rest is one message as the
// dispatcher would hand it over.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/Declaration_Module.h"
#include "globals/GlobalDump.h"
#include "globals/PGlobals_Module.h"
#include "midi/Channel.h"
#include "params/ModuleNew.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int models[] = {ModuleNew::ModelDesktop, ModuleNew::ModelKeyboard, 0, 0};
    ModuleNew::ZUZIV_MODEL = models[data[0] & 3];
    Declaration_Module::Win_Main = (data[0] >> 2) & 1;
    PGlobals_Module::Reset();
    const std::vector<std::uint8_t> message(data + 1, data + size);

    const GlobalDump::Result result = GlobalDump::Decode(message);
    if (result.values.size() > 17 || (!result.header && !result.values.empty())) std::abort();
    if (result.Whole() && message.size() != 39) std::abort();
    for (std::size_t n = 0; n < result.values.size(); ++n) {
        const std::size_t low = 4 + 2 * n;
        if (low + 1 >= message.size() || message[low] > 0x7F || message[low + 1] > 0x7F ||
            result.values[n] != message[low] + 16 * message[low + 1])
            std::abort();
    }

    const int channel = Key_Piano_Module::MIDI_CH;
    PGlobals_Module::Main_Dump(message);
    for (std::size_t n = 0; n < PGlobals_Module::MAIN_PAR.size(); ++n)
        if (PGlobals_Module::MAIN_PAR[n] != (n < result.values.size() ? result.values[n] : 0)) std::abort();
    if (Key_Piano_Module::MIDI_CH < 0 || Key_Piano_Module::MIDI_CH > 15) std::abort();
    if (Declaration_Module::Win_Main == 0 && Key_Piano_Module::MIDI_CH != channel) std::abort();
    return 0;
}
