#include "model/ModelRouting.h"

#include "model/InstrumentModel.h"

namespace InstrumentModel {

// The filter and VCA envelopes and the NRPN numbers are the same on both
// models; only envelope 3's indexes differ (62-68 Desktop, 63-69 Keyboard).
static constexpr std::array<EnvelopeSetting, 7> Envelopes(int envelope3Amount) {
    std::array<EnvelopeSetting, 7> settings{};
    for (int s = 0; s < 7; ++s) {
        settings[static_cast<std::size_t>(s)] = {
            {{{25 + s, 20 + s}, {33 + s, 30 + s}, {envelope3Amount + s, 58 + s}}},
            s >= 3 ? s - 3 : -1};
    }
    return settings;
}

const ModelRouting DesktopRouting{
    ModelDesktop,
    108,
    406,
    false,
    Envelopes(62),
    {95, 96, 99, 98, 100, 101},
    {{{40, 0}, {441, 441}, {442, 442}}},
    92,
};

const ModelRouting KeyboardRouting{
    ModelKeyboard,
    110,
    410,
    true,
    Envelopes(63),
    {101, 102, 105, 104, 106, 107},
    {{{400, 400}, {401, 401}, {403, 403}}},
    96,
};


}
