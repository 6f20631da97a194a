// The offline banks' readers on outside bytes: the bank file splitter, the
// bank loader and the path list. None may crash; a bank holds only whole
// programs, and a path list read and written again keeps its paths in order.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Session.h"
#include "files/BankFile.h"
#include "params/ParameterRouting.h"
#include "phantom/OfflineBanks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        InstrumentModel::Current = InstrumentModel::ModelDesktop;
        Session::BuildSysexHeader(InstrumentModel::ModelDesktop);
        return true;
    }();
    (void)ready;
    const std::span<const std::uint8_t> bytes(data, size);

    if (const auto blocks = FileFormats::Split_Bank_File(bytes)) {
        if (blocks->size() != 128) std::abort();
        for (const auto& block : *blocks)
            if (!block.empty() && block.size() != 256) std::abort();
    }
    const int bank = static_cast<int>(size % OfflineBanks::BankRows);
    OfflineBanks::Load_Phantom_Bank(bytes, bank, "/fuzz/bank.syx");
    for (int slot = 0; slot < OfflineBanks::Slots; ++slot) {
        const auto& program = OfflineBanks::Banks[static_cast<std::size_t>(bank)][static_cast<std::size_t>(slot)];
        if (!program.Data().empty() && !program.OK()) std::abort();
    }

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> paths = OfflineBanks::ReadPathList(text);
    if (paths.size() > static_cast<std::size_t>(OfflineBanks::BankRows)) std::abort();
    std::array<OfflineBanks::BankRow, OfflineBanks::BankRows> rows{};
    std::vector<std::string> kept;
    for (std::size_t row = 0; row < paths.size(); ++row) {
        if (paths[row].find_first_of("\r\n") != std::string::npos) std::abort();
        rows[row].path = paths[row];
        if (!paths[row].empty()) kept.push_back(paths[row]);
    }
    if (OfflineBanks::ReadPathList(OfflineBanks::WritePathList(rows)) != kept) std::abort();
    return 0;
}
