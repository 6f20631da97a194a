// The library load from every file the library takes: only whole programs in
// the categories the store has, and a library file written from what was
// taken reads back the same.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "FuzzStores.h"
#include "files/FileFormats.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fuzz::Library library;
    static Fuzz::Answers answers;
    static Fuzz::Programs programs;
    Fuzz::UseDesktop();
    Outlets::Library.Set(&library);
    Outlets::Messages.Set(&answers);
    Outlets::FilePrograms.Set(&programs);
    library.Clear();
    const FileFormats::ReadResult result = FileFormats::Load_ProgramLibrary({data, size});
    if (result.skipped < 0 || (result.WasTaken() && !result.reason.empty())) std::abort();

    // Categories 0-23 are what a library file keeps.
    for (std::size_t category = 24; category < library.programs.size(); ++category) library.programs[category].clear();
    const auto taken = library.programs;
    const auto file = FileFormats::Save_Library();
    if (file.empty()) return 0;
    library.Clear();
    if (!FileFormats::Load_ProgramLibrary(file) || library.programs != taken) std::abort();
    return 0;
}
