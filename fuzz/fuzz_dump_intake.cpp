// The dump intake, on both roads. The first byte picks the transfer state; the
// rest is one message as the dispatcher would hand it over.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "commands/DumpIntake.h"
#include "core/Declaration_Module.h"
#include "core/Program_Module.h"
#include "midi/MIDI_Module.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    Program_Module::Reset();
    Program_Module::Receive_ON = (data[0] & 1) != 0;
    Program_Module::Transmit_ON = (data[0] & 2) != 0;
    MIDI_Module::Receive_TYPE = data[0] >> 2;
    const std::vector<std::uint8_t> message(data + 1, data + size);
    Program_Module::Sound_Dump(message);
    if (Program_Module::Cur_SBn < 0 || Program_Module::Cur_SBn >= Declaration_Module::BankCount ||
        Program_Module::Cur_SPr < 0 || Program_Module::Cur_SPr >= Declaration_Module::ProgramsPerBank)
        std::abort();
    const std::size_t edit = Declaration_Module::EVL_EDIT.Data().size();
    if (edit != 0 && edit != 256) std::abort();
    return 0;
}
