// The sequence-template file: whole 82-byte records only, and a file written
// from the records read gives them back exactly.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "FuzzStores.h"
#include "files/FileFormats.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fuzz::Templates templates;
    static Fuzz::Answers answers;
    Outlets::Templates.Set(&templates);
    Outlets::Messages.Set(&answers);
    templates.records.clear();
    templates.exists = false;
    const FileFormats::ReadResult result = FileFormats::Load_Sequence_Templates({data, size});
    if (!result) return 0;
    for (const auto& record : templates.records)
        if (record.size() != FileFormats::TemplateSize) std::abort();
    const auto taken = templates.records;
    const auto file = FileFormats::Save_Sequence_Templates();
    if (taken.empty() != file.empty()) std::abort();
    if (file.empty()) return 0;
    if (!FileFormats::Load_Sequence_Templates(file) || templates.records != taken) std::abort();
    return 0;
}
