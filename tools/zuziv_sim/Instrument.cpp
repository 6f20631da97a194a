#include "zuziv_sim/Instrument.h"

#include <string>

#include "core/VEV_Zip.h"

namespace ZuzivSim {
namespace {
constexpr std::size_t NameStart = 184;

Bytes patterned(int bank, int number) {
    Bytes block(VEV_Zip::BlockSize);
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<std::uint8_t>((i * 7 + static_cast<std::size_t>(bank) * 31 +
                                              static_cast<std::size_t>(number) * 3) & 0x7F);
    std::string name = "Sim " + std::string(1, static_cast<char>('A' + bank)) + std::to_string(number);
    name.resize(16, ' ');
    for (std::size_t k = 0; k < name.size(); ++k) block[NameStart + k] = static_cast<std::uint8_t>(name[k]);
    return block;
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
    for (int k = 0; k < GlobalValues; ++k) globals_[static_cast<std::size_t>(k)] = k;
}

const Bytes& Instrument::Program(int bank, int number) const {
    return banks_.at(static_cast<std::size_t>(bank)).at(static_cast<std::size_t>(number));
}

Bytes Instrument::ProgramDump(int bank, int number) const {
    Bytes dump = {0xF0, 0x01, static_cast<std::uint8_t>(model_), 0x02, static_cast<std::uint8_t>(bank),
                  static_cast<std::uint8_t>(number)};
    const Bytes packed = VEV_Zip::PackData(Program(bank, number));
    dump.insert(dump.end(), packed.begin(), packed.end());
    dump.push_back(0xF7);
    return dump;
}

Bytes Instrument::EditBufferDump() const {
    Bytes dump = {0xF0, 0x01, static_cast<std::uint8_t>(model_), 0x03};
    const Bytes packed = VEV_Zip::PackData(edit_);
    dump.insert(dump.end(), packed.begin(), packed.end());
    dump.push_back(0xF7);
    return dump;
}

Bytes Instrument::GlobalDump() const {
    Bytes dump = {0xF0, 0x01, static_cast<std::uint8_t>(model_), 0x0F};
    for (const int value : globals_) {  // low nibble first
        dump.push_back(static_cast<std::uint8_t>(value & 0x0F));
        dump.push_back(static_cast<std::uint8_t>((value >> 4) & 0x0F));
    }
    dump.push_back(0xF7);
    return dump;
}

Bytes Instrument::IdentityReply() const {
    return {0xF0, 0x7E, 0x00, 0x06, 0x02, 0x01, static_cast<std::uint8_t>(model_), 0x00, 0x00, 0x00,
            MainVersion, VoiceMinor, VoiceMajor, 0x00, 0xF7};
}

void Instrument::Receive(std::span<const std::uint8_t> packet) {
    MidiStream::WalkMessages(packet, assembler_, [this](const Bytes& message) { sysex(message); },
                             [this](MidiStream::Block message) { shortMessage(message); });
}

void Instrument::sysex(const Bytes& message) {
    if (message.size() == 6 && message[1] == 0x7E && message[3] == 0x06 && message[4] == 0x01) {
        send(IdentityReply());
        return;
    }
    if (message.size() < 5 || message[1] != 0x01 || message[2] != model_) return;
    switch (message[3]) {
    case 0x02:  // program dump: store in its slot
        if (message.size() == 300 && inStore(message[4], message[5])) {
            Bytes block = VEV_Zip::UnPackData(std::span(message).subspan(6, VEV_Zip::PackedSize));
            if (!block.empty()) banks_[message[4]][message[5]] = std::move(block);
        }
        break;
    case 0x03:  // edit-buffer dump
        if (message.size() == 298) {
            Bytes block = VEV_Zip::UnPackData(std::span(message).subspan(4, VEV_Zip::PackedSize));
            if (!block.empty()) edit_ = std::move(block);
        }
        break;
    case 0x05:
        if (message.size() == 7 && inStore(message[4], message[5])) send(ProgramDump(message[4], message[5]));
        break;
    case 0x06: send(EditBufferDump()); break;
    case 0x0E: send(GlobalDump()); break;
    default: break;
    }
}

void Instrument::shortMessage(std::span<const std::uint8_t> message) {
    if ((message[0] & 0xF0) != 0xB0) return;
    switch (message[1]) {
    case 99: nrpnHigh_ = message[2]; break;
    case 98: nrpnLow_ = message[2]; break;
    case 6: dataHigh_ = message[2]; break;
    case 38: {
        const int parameter = nrpnHigh_ * 128 + nrpnLow_;
        const int value = dataHigh_ * 128 + message[2];
        if (parameter < static_cast<int>(edit_.size()))
            edit_[static_cast<std::size_t>(parameter)] = static_cast<std::uint8_t>(value);
        else if (parameter >= 384 && parameter < 384 + GlobalValues)
            globals_[static_cast<std::size_t>(parameter - 384)] = value;
        break;
    }
    default: break;
    }
}
}
