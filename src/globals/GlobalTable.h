#pragma once
// The instrument's global settings per model: global index, the NRPN number the
// editor sends for it, the number it maps back when received, and the kind of
// control the settings windows show it with. One table per model; the editor and
// the simulated instrument both read these rows.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace GlobalTable {
// A column entry the model does not have.
inline constexpr int NoNrpn = -1;

// Global dump F0 01 <model> 0F <17 values as two nibbles, low first> F7.
inline constexpr std::size_t DumpHeaderSize = 4;
inline constexpr int DumpValues = 17;
inline constexpr std::size_t DumpSize = DumpHeaderSize + 2 * DumpValues + 1;  // 39

// The global index of the MIDI channel; its value is 0 for all channels, 1-16 a channel.
inline constexpr int ChannelIndex = 2;
inline constexpr int ChannelValueLast = 16;

enum class Control { Slider, PopUp, CheckBox };

struct Row {
    int index;     // global index, the element of the window's control arrays
    int sent;      // NRPN number the editor sends, NoNrpn for none
    int received;  // NRPN number mapped back to the index, NoNrpn for none
    Control control;
    int offset;    // a slider shows its value minus this; 0 for the other kinds
    bool visible;  // shown in the model's window and filled when it opens
};

struct ModelTable {
    int model;
    // In ascending global index.
    std::span<const Row> rows;
};

extern const ModelTable Desktop;
extern const ModelTable Keyboard;

// The table of a model code, nullptr for an unknown model.
const ModelTable* ForModel(int model);
// The row of a global index, nullptr when the model has none.
const Row* RowOfIndex(const ModelTable& table, int index);
// The row an NRPN received from the instrument maps to, nullptr when ignored.
const Row* RowOfReceived(const ModelTable& table, int nrpn);

// The value text beside a slider: "-12" ... "12".
std::string SliderText(const Row& row, int value);
}
