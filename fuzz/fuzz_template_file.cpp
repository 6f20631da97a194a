// The sequence-template file: whole 82-byte records only, and a file written
// from the records read gives them back exactly.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "FuzzStores.h"
#include "files/VEV_FileL_Module.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fuzz::Templates templates;
    static Fuzz::Answers answers;
    Outlets::Templates.Set(&templates);
    Outlets::Messages.Set(&answers);
    templates.records.clear();
    templates.exists = false;
    const VEV_FileL_Module::ReadResult result = VEV_FileL_Module::Load_Sequence_Templates({data, size});
    if (!result) return 0;
    for (const auto& record : templates.records)
        if (record.size() != VEV_FileL_Module::TemplateSize) std::abort();
    const auto taken = templates.records;
    const auto file = VEV_FileL_Module::Save_Sequence_Templates();
    if (taken.empty() != file.empty()) std::abort();
    if (file.empty()) return 0;
    if (!VEV_FileL_Module::Load_Sequence_Templates(file) || templates.records != taken) std::abort();
    return 0;
}
