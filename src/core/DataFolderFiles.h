#pragma once
// The files of the data folder (settings, path list, bank data): read at
// start-up, written at the quit. A file that is there but cannot be read is
// moved aside before anything can write there; one that cannot be moved is
// held and never written in this run. A run that shares its folder with
// another editor reads it and writes, moves and removes nothing in it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/WholeFile.h"

namespace DataFolderFiles {
// The suffix a file that cannot be read is kept aside with (or the next free name after it).
inline constexpr const char* DamagedSuffix = ".bad";

// Another editor has the data folder: nothing of it is written in this run.
void SetShared(bool shared);
bool Shared();

// Why bytes that were read are no file of their kind; empty when they are one.
using DamageCheck = std::function<std::string(const std::vector<std::uint8_t>&)>;

// The file `name` of the data folder (Session::DataFolderPath). When it is
// there but cannot be read, or `damage` finds its bytes damaged, it is kept
// aside as name.bad and the user told, with `consequence` (what the editor
// goes on with); the result then holds the reason. Nothing to read counts as
// missing.
WholeFile::FileRead Read(const std::string& name, std::size_t most, const std::string& consequence,
                     const DamageCheck& damage = {});

// Writes the file `name` of the data folder whole. A failed write is told
// ("Couldn't save <what>: <path> (<reason>)"), and so is a held file. In a
// shared run nothing is written and nothing said (start-up said it). True
// when written.
bool Save(const std::string& name, std::span<const std::uint8_t> data, const std::string& what);
bool Save(const std::string& name, std::string_view text, const std::string& what);
// The file could not be read nor moved aside at start-up: it is not written in this run.
bool Held(const std::string& name);

// Temporaries a killed save left in the folder go, unless the run is shared.
void RemoveStaleTemporaries();

void Reset();
}
