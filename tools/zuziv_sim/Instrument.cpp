/*
 * The constructor fills every program slot with a patterned block and seeds the globals. Receive
 * hands complete sysex messages to sysex, which answers inquiries and requests or stores dumps. It
 * hands short messages to shortMessage, which turns NRPN controllers into edit-buffer or global
 * changes. The NRPN numbers and the data high byte are members, so the four controllers may arrive
 * over separate calls.
 */
#include "zuziv_sim/Instrument.h"

#include <string>

#include "core/Packing.h"
#include "core/Sysex.h"
#include "globals/GlobalTable.h"
#include "model/ModelProfile.h"

namespace ZuzivSim {
namespace {
// Offset in a block where the 16-byte program name is written.
constexpr std::size_t NameStart = 184;

Bytes patterned(int bank, int number) {
    Bytes block(Packing::BlockSize);
    // Each byte is (i*7 + bank*31 + number*3) kept to 7 bits; for bank 1, program 2, byte 10 is
    // 70+31+6 = 107.
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<std::uint8_t>((i * 7 + static_cast<std::size_t>(bank) * 31 +
                                              static_cast<std::size_t>(number) * 3) & 0x7F);
    // Bank 0, program 5 gives "Sim A5", padded with spaces to 16 bytes.
    std::string name = "Sim " + std::string(1, static_cast<char>('A' + bank)) + std::to_string(number);
    name.resize(16, ' ');
    for (std::size_t k = 0; k < name.size(); ++k) block[NameStart + k] = static_cast<std::uint8_t>(name[k]);
    return block;
}

// The program byte an NRPN number sets: the low numbers through the model's
// NRPN map (tempo and clock divide, for one, live at other indexes), the
// others, the sequencer steps among them, at their own index.
int ProgramIndexOf(int model, int number) {
    const ModelProfile* profile = ModelProfile::For(model);
    // Numbers 0 to NrpnMapLast go through the map; a model with no profile, or a number outside
    // that range, maps to itself, so 300 gives 300.
    if (profile && number >= 0 && number <= ModelProfile::NrpnMapLast)
        return profile->nrpnMap[static_cast<std::size_t>(number)];
    return number;
}

bool inStore(int bank, int number) {
    return bank >= 0 && bank < Instrument::Banks && number >= 0 && number < Instrument::Programs;
}
}

Instrument::Instrument(int model) : model_(model) {
    for (int bank = 0; bank < Banks; ++bank)
        for (int number = 0; number < Programs; ++number)
            banks_[static_cast<std::size_t>(bank)][static_cast<std::size_t>(number)] = patterned(bank, number);
    edit_ = banks_[0][0];
    // Global index k starts with the value k, so index 5 holds 5.
    for (int k = 0; k < GlobalIndices; ++k) globals_[static_cast<std::size_t>(k)] = k;
}

const Bytes& Instrument::Program(int bank, int number) const {
    return banks_.at(static_cast<std::size_t>(bank)).at(static_cast<std::size_t>(number));
}

Bytes Instrument::ProgramDump(int bank, int number) const {
    return Sysex::BuildProgramDump(model_, bank, number, Program(bank, number));
}

Bytes Instrument::EditBufferDump() const { return Sysex::BuildEditBufferDump(model_, edit_); }

Bytes Instrument::GlobalDump() const {
    Bytes values;
    // Each value becomes two bytes of 4 bits, low first: 0x2A gives 0x0A, then 0x02.
    for (std::size_t k = 0; k < GlobalValues; ++k) {  // low nibble first
        const int value = globals_[k];
        values.push_back(static_cast<std::uint8_t>(value & 0x0F));
        values.push_back(static_cast<std::uint8_t>((value >> 4) & 0x0F));
    }
    return Sysex::BuildGlobalDump(model_, values);
}

Bytes Instrument::IdentityReply() const {
    return Sysex::BuildIdentityReply({model_, MainVersion, VoiceMinor, VoiceMajor});
}

void Instrument::Receive(std::span<const std::uint8_t> packet) {
    // The assembler is a member, so whatever it holds carries over from one packet to the next.
    MidiStream::WalkMessages(packet, assembler_, [this](const Bytes& message) { sysex(message); },
                             [this](MidiStream::Block message) { shortMessage(message); });
}

void Instrument::sysex(const Bytes& message) {
    if (Sysex::IsDeviceInquiry(message)) {
        send(IdentityReply());
        return;
    }
    const Sysex::Parsed<Sysex::Kind> kind = Sysex::KindOf(message);
    // Messages that do not parse, and messages for another model, get no reply.
    if (!kind || kind->model != model_) return;
    switch (kind->command) {
    case Sysex::ProgramDumpCommand:  // store in its slot
        if (auto dump = Sysex::ParseProgramDump(message); dump && inStore(dump->bank, dump->program))
            banks_[static_cast<std::size_t>(dump->bank)][static_cast<std::size_t>(dump->program)] =
                std::move(dump.value->block);
        break;
    case Sysex::EditBufferDumpCommand:
        if (auto dump = Sysex::ParseEditBufferDump(message)) edit_ = std::move(dump.value->block);
        break;
    default:
        // Any other command is tried as a request; a request for another command gets no answer.
        if (const auto request = Sysex::ParseRequest(message)) {
            if (request->command == Sysex::ProgramRequestCommand && inStore(request->bank, request->program))
                send(ProgramDump(request->bank, request->program));
            else if (request->command == Sysex::EditBufferRequestCommand)
                send(EditBufferDump());
            else if (request->command == Sysex::GlobalRequestCommand)
                send(GlobalDump());
        }
        break;
    }
}

void Instrument::shortMessage(std::span<const std::uint8_t> message) {
    // Only control changes count, on any channel.
    if ((message[0] & 0xF0) != 0xB0) return;
    switch (message[1]) {
    case 99: nrpnHigh_ = message[2]; break;
    case 98: nrpnLow_ = message[2]; break;
    case 6: dataHigh_ = message[2]; break;
    case 38: {
        // 99 and 98 give the parameter number and 6 gives the high data byte; 38 applies the
        // change. For example, 99=0, 98=10, 6=0, 38=64 sets byte 10 to 64.
        const int parameter = nrpnHigh_ * 128 + nrpnLow_;
        const int value = dataHigh_ * 128 + message[2];
        // Numbers below the edit buffer's size address program bytes; any other number sets every
        // global row that has that number.
        if (parameter < static_cast<int>(edit_.size())) {
            const int index = ProgramIndexOf(model_, parameter);
            if (index >= 0) edit_[static_cast<std::size_t>(index)] = static_cast<std::uint8_t>(value);
        } else if (const GlobalTable::ModelTable* table = GlobalTable::ForModel(model_)) {
            // The numbers the editor sends for its model.
            for (const GlobalTable::Row& row : table->rows)
                if (row.sent == parameter && row.index < GlobalIndices)
                    globals_[static_cast<std::size_t>(row.index)] = value;
        }
        break;
    }
    default: break;
    }
}
}
