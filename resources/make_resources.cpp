// Writes our initial programs into resources/ in the form the program reads:
// 5 free bytes, then the 293 packed bytes of the 256-byte block; and our
// factory banks as all-banks containers.
// Usage: zuziv-make-resources <resources folder>
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "FactoryBanks.h"
#include "core/Packing.h"
#include "core/Zuziv_program.h"

namespace {

using Settings = std::vector<std::pair<int, int>>;  // (parameter index, value)

// Bytes both models share: oscillators, mixer, filter and VCA and their envelopes.
const Settings sharedVoice = {
    {0, 36},  {1, 50},  {2, 1},   {3, 0},   {4, 1},  {5, 0},     // osc 1: C3 saw
    {6, 36},  {7, 53},  {8, 1},   {9, 0},   {10, 1}, {11, 0},    // osc 2: C3 saw, a little sharp
    {12, 0},  {13, 0},  {14, 1},  {15, 2},                       // sync off, 2 semitone bend
    {20, 110}, {21, 10}, {22, 64}, {23, 0}, {24, 1},             // filter, 4 pole
    {25, 167}, {26, 0}, {27, 0},  {28, 0},  {29, 60}, {30, 40}, {31, 30},  // filter env
    {32, 0},  {33, 127}, {34, 40}, {35, 0}, {36, 0},  {37, 0},  {38, 127}, {39, 20},  // VCA env
};

// The Desktop's own bytes (its catalogue numbers the later sections from 16 on).
const Settings desktopVoice = {
    {16, 4},  {17, 64}, {18, 0},  {19, 0},    // last-note priority, mix, noise, ext in
    {40, 100},                                // volume
    {41, 80}, {46, 80}, {51, 80}, {56, 80},   // LFO rates
    {62, 127}, {71, 127}, {74, 127}, {77, 127}, {80, 127},      // bipolar amounts at 0
    {82, 127}, {84, 127}, {86, 127}, {88, 127}, {90, 127},
    {93, 100}, {95, 120}, {96, 2},            // push-button velocity, 120 bpm, 8th notes
};

const Settings keyboardVoice = {
    {16, 64}, {17, 0},  {18, 0},  {19, 0},    // mix, noise, feedback
    {41, 100},                                // volume
    {42, 80}, {47, 80}, {52, 80}, {57, 80},   // LFO rates
    {63, 127}, {72, 127}, {75, 127}, {78, 127}, {81, 127},      // bipolar amounts at 0
    {83, 127}, {85, 127}, {87, 127}, {89, 127}, {91, 127},
    {97, 100}, {101, 120}, {102, 2},          // push-button velocity, 120 bpm, 8th notes
};

std::vector<std::uint8_t> block(const Settings& own) {
    Zuziv_program program;
    program.SetData(std::vector<std::uint8_t>(Zuziv_program::BlockSize, 0));
    for (const auto& settings : {sharedVoice, own})
        for (auto [index, value] : settings) program.SetByte(static_cast<std::size_t>(index), static_cast<std::uint8_t>(value));
    // Name characters and the bytes after them are kept printable.
    for (std::size_t i = Zuziv_program::NameStart; i < Zuziv_program::BlockSize; ++i) program.SetByte(i, ' ');
    program.SetName("Basic Program");
    return program.GetData();
}

bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

bool write(const std::string& path, const std::vector<std::uint8_t>& programBlock) {
    std::vector<std::uint8_t> bytes = {'I', 'N', 'I', 'T', ' '};
    const auto packed = Packing::PackData(programBlock);
    bytes.insert(bytes.end(), packed.begin(), packed.end());
    return writeFile(path, bytes);
}

}

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <resources folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const bool ok = write(folder + "/InitialProgramDK.bin", block(desktopVoice)) &&
                    write(folder + "/InitialProgramKB.bin", block(keyboardVoice)) &&
                    writeFile(folder + "/ravezoridaRE.bin", FactoryBanks::Make(0x25)) &&
                    writeFile(folder + "/zuzivbanksKB.bin", FactoryBanks::Make(0x27));
    if (!ok) std::fprintf(stderr, "could not write the initial programs and factory banks into %s\n", folder.c_str());
    return ok ? 0 : 1;
}
