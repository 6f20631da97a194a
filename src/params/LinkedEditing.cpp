// Linked editing: one edit moves the same setting of the linked members by the
// same amount. The delta is taken against the edit buffer, and each member is
// clamped on its own, so a member cut at a limit loses its distance.
#include <algorithm>
#include <array>
#include <cstddef>

#include "core/SharedState.h"
#include "params/RoutingSteps.h"

namespace ParameterRouting {
namespace {
struct OscillatorPair {
    InstrumentModel::LinkMember osc1;
    InstrumentModel::LinkMember osc2;
};

// Freq, Fine, Shape/PW, Glide, Sub Osc; the same on both models. The
// oscillators' "Keyboard" switches (4 and 10) are not linked.
constexpr std::array<OscillatorPair, 5> OscillatorPairs{{
    {{0, 0}, {6, 5}},
    {{1, 1}, {7, 6}},
    {{2, 2}, {8, 7}},
    {{3, 3}, {9, 8}},
    {{5, 114}, {11, 115}},
}};

int Stored(int index) { return SharedState::EditBuffer.Byte(static_cast<std::size_t>(index)); }

int ClampToRange(int index, int value) {
    return std::min(std::max(value, 0), SharedState::ParameterMax[static_cast<std::size_t>(index)]);
}

const OscillatorPair* FindPair(int index) {
    for (const OscillatorPair& pair : OscillatorPairs) {
        if (pair.osc1.index == index || pair.osc2.index == index) return &pair;
    }
    return nullptr;
}

// Every member moves by the edit's delta, the edited one to the value itself.
template <std::size_t N>
std::array<int, N> MovedValues(const std::array<InstrumentModel::LinkMember, N>& members, int edited, int value) {
    const int delta = value - Stored(edited);
    std::array<int, N> values{};
    for (std::size_t k = 0; k < N; ++k) {
        const int index = members[k].index;
        values[k] = ClampToRange(index, index == edited ? value : Stored(index) + delta);
    }
    return values;
}
}

bool IsLinkedOscillator(int index) { return FindPair(index) != nullptr; }

void SYNC_OSC(int index, int value) {
    const OscillatorPair* pair = FindPair(index);
    if (!pair) return;
    const std::array<InstrumentModel::LinkMember, 2> members{pair->osc1, pair->osc2};
    const std::array<int, 2> values = MovedValues(members, index, value);
    for (Panel role : {Panel::Sound, Panel::SoundPopup}) {
        for (std::size_t k = 0; k < 2; ++k) Panels::Of(role).Par_SetValue(members[k].index, values[k]);
    }
    for (std::size_t k = 0; k < 2; ++k) StoreByte(members[k].index, values[k]);
    for (std::size_t k = 0; k < 2; ++k) Transmit(members[k].nrpn, values[k], Transmission::UnlessGuarded);
}

void SYNC_ENV(const InstrumentModel::EnvelopeSetting& setting, int member, int value) {
    const int edited = setting.members[static_cast<std::size_t>(member)].index;
    const std::array<int, 3> values = MovedValues(setting.members, edited, value);
    for (Panel role : {Panel::Sound, Panel::SoundPopup}) {
        PanelView& panel = Panels::Of(role);
        if (setting.stage >= 0) {
            // Graph k shows envelope k.
            for (std::size_t k = 0; k < 3; ++k) panel.Env_SetValue(static_cast<int>(k), setting.stage, values[k]);
        }
        for (std::size_t k = 0; k < 3; ++k) panel.Par_SetValue(setting.members[k].index, values[k]);
    }
    for (std::size_t k = 0; k < 3; ++k) StoreByte(setting.members[k].index, values[k]);
    for (std::size_t k = 0; k < 3; ++k) Transmit(setting.members[k].nrpn, values[k], Transmission::UnlessGuarded);
}
}
