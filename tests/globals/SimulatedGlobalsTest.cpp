// The simulated instrument takes the global settings the editor sends, by its
// own model's numbers, and reports them back in its global dump.
#include <gtest/gtest.h>

#include <set>

#include "GlobalsFixture.h"
#include "globals/GlobalDump.h"
#include "midi/Channel.h"
#include "zuziv_sim/Instrument.h"

namespace {
using GlobalSettings::Values;
using SimulatedGlobals = GlobalsTest;

// Feeds the recorded packets to the simulated instrument one by one, in the order they were sent.
void Deliver(ZuzivSim::Instrument& instrument, const Wire& wire) {
    for (const Bytes& packet : wire) instrument.Receive(packet);
}

// For each global index, the editor's own routine sets the value 100 + index. Only an index in the
// model's set changes; every other global keeps its start value. The sets match the send tables:
// Desktop index 10, for example, sends nothing, so the instrument keeps its value.
TEST_F(SimulatedGlobals, EachModelTakesTheNumbersTheEditorSendsForItAndNoOthers) {
    const std::set<int> desktop = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 14, 20, 21};
    const std::set<int> keyboard = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 20};
    const struct {
        int model;
        void (*change)(int, int);
        const std::set<int>& taken;
    } models[] = {{InstrumentModel::ModelDesktop, GlobalSettings::SetDesktopValue, desktop},
                  {InstrumentModel::ModelKeyboard, GlobalSettings::SetKeyboardValue, keyboard}};
    PlayedNotes::MidiChannel = 5;
    for (const auto& model : models) {
        for (int index = 0; index < ZuzivSim::Instrument::GlobalIndices; ++index) {
            SCOPED_TRACE(std::to_string(model.model) + " index " + std::to_string(index));
            // A fresh instrument each time, so an earlier index's change cannot leak into this
            // check.
            ZuzivSim::Instrument instrument(model.model);
            const auto before = instrument.Globals();
            port.sent.clear();
            model.change(index, 100 + index);
            Deliver(instrument, port.ToInstrument());
            for (int k = 0; k < ZuzivSim::Instrument::GlobalIndices; ++k) {
                const int expected = k == index && model.taken.count(k) ? 100 + index : before[static_cast<std::size_t>(k)];
                ASSERT_EQ(instrument.Globals()[static_cast<std::size_t>(k)], expected) << "global " << k;
            }
        }
    }
}

// Send_NRPN bypasses the editor's tables. 387 and 389 are Keyboard numbers, 405 and 392 are
// Desktop ones, and 410 and 402 belong to neither; each leaves the globals as they were.
TEST_F(SimulatedGlobals, NumbersOfTheOtherModelChangeNothing) {
    const struct {
        int model;
        int number;
    } cases[] = {{InstrumentModel::ModelDesktop, 387}, {InstrumentModel::ModelDesktop, 389}, {InstrumentModel::ModelDesktop, 410},
                 {InstrumentModel::ModelKeyboard, 405}, {InstrumentModel::ModelKeyboard, 392}, {InstrumentModel::ModelKeyboard, 402}};
    for (const auto& c : cases) {
        ZuzivSim::Instrument instrument(c.model);
        const auto before = instrument.Globals();
        port.sent.clear();
        MidiMessages::Send_NRPN(c.number, 1);
        Deliver(instrument, port.ToInstrument());
        EXPECT_EQ(instrument.Globals(), before) << c.model << " " << c.number;
    }
}

// The channel from SetMidiChan lands at global 2 even though the editor is on channel 3. Global 16
// is then set above 127, and the decoded dump must be whole and hold globals 0 to 16, 17 values in
// all.
TEST_F(SimulatedGlobals, TheKeyboardTakesItsNewChannelAndReportsItInItsDump) {
    ZuzivSim::Instrument instrument(InstrumentModel::ModelKeyboard);
    PlayedNotes::MidiChannel = 3;
    GlobalSettings::SetMidiChan(12);
    Deliver(instrument, port.ToInstrument());
    EXPECT_EQ(instrument.Globals()[2], 12);

    instrument.SetGlobal(16, 255);
    const GlobalDump::Result dump = GlobalDump::Decode(instrument.GlobalDump());
    ASSERT_TRUE(dump.Whole()) << dump.reason;
    EXPECT_EQ(dump.values, std::vector<int>(instrument.Globals().begin(), instrument.Globals().begin() + 17));
}
}
