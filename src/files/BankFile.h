#pragma once
// The bank file on a given list of programs: 128 program dumps back to back,
// 38,400 bytes. Dump k starts at offset 300 x k and holds slot k:
//   F0 01 <model> 02 <bank> <k> <293 packed bytes> F7
// The model code is the one of Session::SysexHeader when the file is built.
#include <optional>
#include <span>
#include <vector>

#include "core/Zuziv_program.h"
#include "files/FileFormats.h"

namespace FileFormats {
inline constexpr int BankSlots = 128;

// The file of 128 whole programs with this bank byte (masked to 7 bits);
// empty when there are not exactly 128 or one of them is not a whole 256-byte block.
Bytes Format_Bank_File(std::span<const Zuziv_program> programs, int bank);

// The 128 messages a bank file's slots come from: its F0..F7 messages must
// number exactly 128, or 256 of which the first 128 count; else the reason.
Sysex::Parsed<std::vector<ByteView>> Bank_File_Messages(ByteView data);

// The 128 blocks of a bank file: its F0..F7 messages must number exactly 128,
// or 256 of which the first 128 count. Block k is the unpacked program of
// message k when that message is a program dump, and empty otherwise (its slot
// stays as it is). Banks of either model and of any bank number read alike.
// Nothing for any other file.
std::optional<std::vector<Bytes>> Split_Bank_File(ByteView data);
}
