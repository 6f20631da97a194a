// The dump intake, on both roads. The first byte picks the transfer state; the
// rest is one message as the dispatcher would hand it over.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "commands/DumpIntake.h"
#include "core/CurrentProgram.h"
#include "core/SharedState.h"
#include "midi/MidiMessages.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    CurrentProgram::Reset();
    CurrentProgram::Receiving = (data[0] & 1) != 0;
    CurrentProgram::Transmitting = (data[0] & 2) != 0;
    MidiMessages::TransferBanks = data[0] >> 2;
    const std::vector<std::uint8_t> message(data + 1, data + size);
    DumpIntake::TakeDump(message);
    if (CurrentProgram::Bank < 0 || CurrentProgram::Bank >= SharedState::BankCount ||
        CurrentProgram::Number < 0 || CurrentProgram::Number >= SharedState::ProgramsPerBank)
        std::abort();
    const std::size_t edit = SharedState::EditBuffer.Data().size();
    if (edit != 0 && edit != 256) std::abort();
    return 0;
}
