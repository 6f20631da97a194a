// Single program files, bank files, the all-banks file and the bank data file.
#include <algorithm>

#include "core/Asker.h"
#include "core/BankQueue.h"
#include "core/DataFolderFiles.h"
#include "core/Resources.h"
#include "core/Session.h"
#include "core/SharedState.h"
#include "core/Sysex.h"
#include "core/WholeFile.h"
#include "files/BankFile.h"
#include "files/FileFormats.h"
#include "files/FileLinks.h"
#include "model/InstrumentModel.h"
#include "model/ModelProfile.h"

namespace FileFormats {
namespace {
// LoadBankData takes the saved banks only from a file of at least 100 bytes whose body is at least
// 1001 bytes; anything smaller starts from the factory banks.
constexpr std::size_t StartUpMinimumFile = 100;
constexpr std::size_t StartUpMinimumBody = 1001;

// Offset of the first occurrence, or npos when the marker is absent.
std::size_t FindMarker(ByteView data, std::string_view marker) {
    const auto found = std::search(data.begin(), data.end(), marker.begin(), marker.end());
    return found == data.end() ? std::string_view::npos : static_cast<std::size_t>(found - data.begin());
}


void RefreshBankRows(int bank, int slot) { Outlets::FilePrograms->BankList(bank, slot); }

// Every block takes exactly its 256 bytes, so one damaged program cannot move
// all the programs after it.
void AppendAllBlocks(Bytes& out) {
    for (int bank = 0; bank < SharedState::BankCount; ++bank)
        for (int slot = 0; slot < SharedState::ProgramsPerBank; ++slot) {
            const auto& block = SharedState::Slot(bank, slot).Data();
            // A longer block is cut and a shorter one is padded with zeros, so a 250-byte block
            // adds its 250 bytes and 6 zeros. Blocks go bank by bank, with all slots of bank 0
            // first.
            const std::size_t taken = std::min(block.size(), Zuziv_program::BlockSize);
            out.insert(out.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(taken));
            out.resize(out.size() + Zuziv_program::BlockSize - taken, 0);
        }
}
}


// Empty when the message does not parse as a program dump.
Bytes UnpackProgramDump(ByteView message) {
    Sysex::Parsed<Sysex::ProgramDump> dump = Sysex::ParseProgramDump(message);
    return dump ? std::move(dump.value->block) : Bytes{};
}

std::string OtherModelNote(int model) {
    const int running = Session::HeaderModel();
    const ModelProfile* other = model == running ? nullptr : ModelProfile::For(model);
    // Empty when model is the running one or when either model has no profile.
    if (!other || !ModelProfile::For(running)) return {};
    // "Zuziv Keyboard" gives "Keyboard".
    const std::string_view name = other->name.substr(other->name.rfind(' ') + 1);
    return std::string(name) + " programs loaded as they stand";
}

Sysex::Parsed<FileProgram> Load_Program_Single_File(ByteView data) {
    using Result = Sysex::Parsed<FileProgram>;
    // The length is checked before any marker search, so a file of any other size is refused with
    // its length in the reason.
    constexpr std::size_t accepted[] = {256, 257, 298, 299, 300, 301};
    if (std::find(std::begin(accepted), std::end(accepted), data.size()) == std::end(accepted))
        return Result::Fail("it is " + std::to_string(data.size()) +
                            " bytes long; a program file holds one 298-byte or 300-byte dump");
    const Bytes inner = MarkedBody(SysexStart, SysexEnd, data);
    if (inner.empty()) return Result::Fail("it holds no System Exclusive message");
    // The markers are put back so that the message length below decides which kind of dump it is.
    Bytes message{0xF0};
    message.insert(message.end(), inner.begin(), inner.end());
    message.push_back(0xF7);

    FileProgram read;
    if (message.size() == Sysex::EditBufferDumpSize) {
        auto dump = Sysex::ParseEditBufferDump(message);
        if (!dump) return Result::Fail(dump.reason);
        read.program.SetData(dump->block);
        read.model = dump->model;
    } else if (message.size() == Sysex::ProgramDumpSize) {
        auto dump = Sysex::ParseProgramDump(message);
        if (!dump) return Result::Fail(dump.reason);
        read.program.SetData(dump->block);
        read.model = dump->model;
    } else if (message.size() == Zuziv_program::BlockSize) {
        read.program.SetData(message);  // a raw block has no header
    } else {
        return Result::Fail("its message of " + std::to_string(message.size()) + " bytes is no program");
    }
    return Result::Ok(std::move(read));
}

ReadResult Filter_Program_Single(ByteView data) {
    const auto read = Load_Program_Single_File(data);
    if (!read) return ReadResult::Refused(read.reason);
    Outlets::FilePrograms->Send_Edit_Program(read->program);
    return ReadResult::Taken(0, OtherModelNote(read->model));
}

Bytes Save_Program_Bank(int bank) {
    if (bank < 0 || bank >= SharedState::BankCount) return {};
    // The slots' data sizes must add up to exactly BankBytes; otherwise the user is told and the
    // empty result stops the save.
    std::size_t total = 0;
    for (int slot = 0; slot < SharedState::ProgramsPerBank; ++slot) total += SharedState::Slot(bank, slot).Data().size();
    if (total != BankBytes) {
        Outlets::Messages->Notice("Program Bank not complete!");
        return {};
    }
    // The transmit queue keeps the bank's dumps after the save.
    BankQueue::Format_Program_Bank(bank, true);
    Bytes file;
    file.reserve(BankFileSize);
    // The file is the queue's dumps end to end, in queue order.
    for (const auto& dump : BankQueue::Queue) file.insert(file.end(), dump.begin(), dump.end());
    return file;
}

ReadResult Load_Program_Bank(ByteView data, int bank) {
    if (bank < 0 || bank >= SharedState::BankCount) return ReadResult::Refused("there is no bank " + std::to_string(bank));
    const auto messages = Bank_File_Messages(data);
    if (!messages) return ReadResult::Refused(messages.reason);
    std::vector<Bytes> blocks(BankSlots);
    int skipped = 0;
    std::string firstReason;
    std::string note;
    // Each message is parsed on its own. A failing one is counted and only the first reason is
    // kept, and the model note comes from the first good dump.
    for (int slot = 0; slot < BankSlots; ++slot) {
        auto dump = Sysex::ParseProgramDump((*messages)[static_cast<std::size_t>(slot)]);
        if (dump) {
            blocks[static_cast<std::size_t>(slot)] = std::move(dump.value->block);
            if (note.empty()) note = OtherModelNote(dump->model);
        } else {
            ++skipped;
            if (firstReason.empty()) firstReason = dump.reason;
        }
    }
    // The file is refused only when every slot failed. Otherwise the good slots are written, and
    // the failed ones keep the programs they had.
    if (skipped == BankSlots) return ReadResult::Refused(firstReason);
    for (int slot = 0; slot < BankSlots; ++slot) {
        const Bytes& block = blocks[static_cast<std::size_t>(slot)];
        // A failed slot left its block empty, which this size test skips.
        if (block.size() != Zuziv_program::BlockSize) continue;
        SharedState::Slot(bank, slot).SetData(block);
        RefreshBankRows(bank, slot);
    }
    return ReadResult::Taken(skipped, note);
}

// The bare body, without the markers Save_Zuziv_All_Banks puts around it.
Bytes FormatZuziv() {
    Bytes body;
    body.reserve(AllBanksBody);
    AppendAllBlocks(body);
    return body;
}

Bytes Save_Zuziv_All_Banks() {
    Bytes file;
    file.reserve(AllBanksFileSize);
    file.insert(file.end(), DataStart.begin(), DataStart.end());
    AppendAllBlocks(file);
    file.insert(file.end(), DataEnd.begin(), DataEnd.end());
    return file;
}

ByteView AllBanksBodyOf(ByteView data) {
    // Taking the full body by its length first means a program name holding the
    // end marker cannot cut the banks short.
    const std::size_t start = FindMarker(data, DataStart);
    if (start != std::string_view::npos) {
        const std::size_t bodyStart = start + DataStart.size();
        const std::size_t endAt = bodyStart + AllBanksBody;
        if (data.size() >= endAt + DataEnd.size() &&
            std::equal(DataEnd.begin(), DataEnd.end(), data.begin() + static_cast<std::ptrdiff_t>(endAt)))
            return data.subspan(bodyStart, AllBanksBody);
    }
    return RecordBody(DataStart, DataEnd, data, Zuziv_program::BlockSize);
}

std::string AllBanksDamage(ByteView data) {
    const auto found = [data](std::string_view marker) {
        return std::search(data.begin(), data.end(), marker.begin(), marker.end()) != data.end();
    };
    // The tests run in order: no start marker, then a full body (no damage), then no end marker,
    // then a body of the wrong size.
    if (!found(DataStart)) return "it has no start marker";
    const ByteView body = AllBanksBodyOf(data);
    if (body.size() == AllBanksBody) return {};
    if (!found(DataEnd)) return "it has no end marker";
    return "it holds " + std::to_string(body.size()) + " bytes of banks, " + std::to_string(AllBanksBody) +
           " expected";
}

ReadResult Load_Zuziv_All(ByteView data) {
    // Only a file with a full body is taken, so Load_Zuziv_Data never fills slots from the factory
    // banks on this path.
    if (auto damage = AllBanksDamage(data); !damage.empty()) return ReadResult::Refused(damage);
    Load_Zuziv_Data(AllBanksBodyOf(data));
    return ReadResult::Taken();
}

ByteView FactoryBanks(int model) {
    const ModelProfile* profile = ModelProfile::For(model);
    // Empty for a model without a profile.
    return profile ? AllBanksBodyOf(Resources::Get(profile->factoryBanks)) : ByteView{};
}

void Load_Zuziv_Data(ByteView body) {
    // A short body is completed from the running model's factory banks; a full one needs none.
    const ByteView factory = body.size() < AllBanksBody ? FactoryBanks(InstrumentModel::Current) : ByteView{};
    for (int bank = 0; bank < SharedState::BankCount; ++bank)
        for (int slot = 0; slot < SharedState::ProgramsPerBank; ++slot) {
            // Bank 1, slot 2 lies at BankBytes + 2 * 256.
            const std::size_t offset = BankBytes * static_cast<std::size_t>(bank) +
                                       Zuziv_program::BlockSize * static_cast<std::size_t>(slot);
            Zuziv_program program;
            if (offset + Zuziv_program::BlockSize <= body.size())
                program.SetData(body.subspan(offset, Zuziv_program::BlockSize));
            else if (offset + Zuziv_program::BlockSize <= factory.size())
                program.SetData(factory.subspan(offset, Zuziv_program::BlockSize));
            // A slot that neither source covers gets a default-constructed program.
            SharedState::Slot(bank, slot) = program;
        }
    // The rows are refreshed only after every slot is set.
    for (int bank = 0; bank < SharedState::BankCount; ++bank)
        for (int slot = 0; slot < SharedState::ProgramsPerBank; ++slot) RefreshBankRows(bank, slot);
}

void LoadBankData(ByteView contents) {
    if (contents.size() >= StartUpMinimumFile) {
        const ByteView body = AllBanksBodyOf(contents);
        if (body.size() >= StartUpMinimumBody) {
            Load_Zuziv_Data(body);
            return;
        }
    }
    Load_Zuziv_Data(FactoryBanks(InstrumentModel::Current));
}

bool SaveBankData() {
    // One generation back: the file as the last save left it (a held one is no save's).
    const auto previous = WholeFile::Read_File(Session::DataFolderPath + BankDataFileName, LargestAllBanksFile);
    if (previous && !previous.bytes.empty() && !DataFolderFiles::Held(BankDataFileName))
        DataFolderFiles::Save(BankDataBackupName, previous.bytes, "the previous banks");
    // The result reflects only the main save; a failed backup does not stop it.
    return DataFolderFiles::Save(BankDataFileName, Save_Zuziv_All_Banks(), "the banks");
}

}
