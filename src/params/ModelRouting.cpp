/*
 * Defines the Desktop and Keyboard routing tables and RoutingFor. RoutingFor picks one by model
 * code and gives null for any other code, including the 0 used before a model is known.
 */
#include "params/ModelRouting.h"

#include "params/ModuleNew.h"

namespace ModuleNew {

// The filter and VCA envelopes and the NRPN numbers are the same on both
// models; only envelope 3's indexes differ (62-68 Desktop, 63-69 Keyboard).
static constexpr std::array<EnvelopeSetting, 7> Envelopes(int envelope3Amount) {
    std::array<EnvelopeSetting, 7> settings{};
    for (int s = 0; s < 7; ++s) {
        // Setting s holds member s of each envelope. For example, s 4 on the Desktop is filter
        // {29,24}, VCA {37,34}, envelope 3 {66,62}, graph stage 1 (decay).
        settings[static_cast<std::size_t>(s)] = {
            {{{25 + s, 20 + s}, {33 + s, 30 + s}, {envelope3Amount + s, 58 + s}}},
            s >= 3 ? s - 3 : -1};
    }
    return settings;
}

// Sequencer indexes in field order are tempo 95, clock divide 96, trigger 99, arpeggiator 98,
// sequencer 100 and first destination 101, matching the Desktop sequencer rows. The last list
// gives each control index 0-110 its NRPN, with -1 where none is sent.
const ModelRouting DesktopRouting{
    ModelDesktop,
    108,
    406,
    false,
    Envelopes(62),
    {95, 96, 99, 98, 100, 101},
    {{{40, 0}, {441, 441}, {442, 442}}},
    92,
    {
        0, 1, 2, 3, 4, 114, 5, 6, 7, 8,              // 0-9
        9, 115, 10, 11, 12, 93, 96, 13, 14, 116,     // 10-19
        15, 16, 17, 18, 19, 20, 21, 22, 23, 24,      // 20-29
        25, 26, 27, 30, 31, 32, 33, 34, 35, 36,      // 30-39
        29, 37, 38, 39, 40, 41, 42, 43, 44, 45,      // 40-49
        46, 47, 48, 49, 50, 51, 52, 53, 54, 55,      // 50-59
        56, 57, 58, 59, 60, 61, 62, 63, 64, 98,      // 60-69
        65, 66, 67, 68, 69, 70, 71, 72, 73, 74,      // 70-79
        75, 76, 81, 82, 83, 84, 85, 86, 87, 88,      // 80-89
        89, 90, 111, 112, 113, 91, 92, 97, 100, 94,  // 90-99
        101, 77, 78, 79, 80, 105, 106, 107, 108, -1, // 100-109
        -1,                                          // 110
    },
};

// Differs from the Desktop in the send panel's last control (110), the global range end (410),
// switch coupling, envelope 3's indexes and every sequencer index.
const ModelRouting KeyboardRouting{
    ModelKeyboard,
    110,
    410,
    true,
    Envelopes(63),
    {101, 102, 105, 104, 106, 107},
    {{{400, 400}, {401, 401}, {403, 403}}},
    96,
    {
        // Controls 99 and 100 share NRPN 94 and 101 with 105 and 106.
        0, 1, 2, 3, 4, 114, 5, 6, 7, 8,               // 0-9
        9, 115, 10, 11, 12, 93, 13, 14, 116, 110,     // 10-19
        15, 16, 17, 18, 19, 20, 21, 22, 23, 24,       // 20-29
        25, 26, 27, 30, 31, 32, 33, 34, 35, 36,       // 30-39
        28, 29, 37, 38, 39, 40, 41, 42, 43, 44,       // 40-49
        45, 46, 47, 48, 49, 50, 51, 52, 53, 54,       // 50-59
        55, 56, 57, 58, 59, 60, 61, 62, 63, 64,       // 60-69
        98, 65, 66, 67, 68, 69, 70, 71, 72, 73,       // 70-79
        74, 75, 76, 81, 82, 83, 84, 85, 86, 87,       // 80-89
        88, 89, 90, 95, 96, 99, 111, 112, 113, 94,    // 90-99
        101, 91, 92, 97, 100, 94, 101, 77, 78, 79,    // 100-109
        80,                                           // 110
    },
};

const ModelRouting* RoutingFor(int model) {
    if (model == ModelDesktop) return &DesktopRouting;
    if (model == ModelKeyboard) return &KeyboardRouting;
    return nullptr;
}

}
