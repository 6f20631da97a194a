// The global dump decoder and its intake. The first byte picks the model in
// force and whether a settings window is open; the rest is one message as the
// dispatcher would hand it over.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/SharedState.h"
#include "globals/GlobalDump.h"
#include "globals/GlobalSettings.h"
#include "midi/Channel.h"
#include "params/ParameterRouting.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int models[] = {InstrumentModel::ModelDesktop, InstrumentModel::ModelKeyboard, 0, 0};
    InstrumentModel::Current = models[data[0] & 3];
    SharedState::MainWindowOpen = (data[0] >> 2) & 1;
    GlobalSettings::Reset();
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

    const int channel = PlayedNotes::MidiChannel;
    GlobalSettings::TakeDump(message);
    for (std::size_t n = 0; n < GlobalSettings::Values.size(); ++n)
        if (GlobalSettings::Values[n] != (n < result.values.size() ? result.values[n] : 0)) std::abort();
    if (PlayedNotes::MidiChannel < 0 || PlayedNotes::MidiChannel > 15) std::abort();
    if (SharedState::MainWindowOpen == 0 && PlayedNotes::MidiChannel != channel) std::abort();
    return 0;
}
