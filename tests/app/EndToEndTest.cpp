// The editor started as the application starts, against the simulated
// instrument on the loopback bus: dumps requested and received, a program
// selected, and changes made on the instrument landing in the edit buffer.
#include <gtest/gtest.h>

#include "app/Lifecycle.h"
#include "commands/DumpIntake.h"
#include "commands/ProgramCommands.h"
#include "commands/ProgramListCommands.h"
#include "commands/ReceiveDrain.h"
#include "core/CurrentProgram.h"
#include "files/FileFakes.h"
#include "midi/LoopbackBus.h"
#include "midi/MidiMessages.h"
#include "midi/MidiOutlets.h"
#include "midi/PortSetup.h"
#include "params/NrpnMap.h"
#include "support/SharedState.h"
#include "zuziv_sim/SimPorts.h"

namespace {
using namespace std::chrono_literals;

// The drain timer on the test's event loop: the drain runs 10 ms after an
// arrival, and goes on at the next turn when it ran out of time.
class LoopDrainTimer : public DrainTimer {
public:
    explicit LoopDrainTimer(QueuedPoster& poster) : poster_(poster) {}
    // Each Start posts one drain to run 10 ms later on the test's poster, so it only runs while
    // the poster is turned.
    void Start() override { poster_.PostAfter(10ms, [this] { drain(); }); }
    void DrainNow() override { ReceiveDrain::DrainAll(); }

private:
    void drain() {
        // A false result means the drain stopped before the queue was empty; the rest runs at the
        // next posted turn, so the poster is never blocked by a loop.
        if (!ReceiveDrain::PArMIDITimer_Action()) poster_.Post([this] { drain(); });
    }
    QueuedPoster& poster_;
};

class Desktop : public Lifecycle::ModelAsker {
public:
    // Answers the start-up model question without a dialog, always with the Desktop model.
    int SelectModel() override { return InstrumentModel::ModelDesktop; }
};

class EndToEnd : public SharedStateTest {
protected:
    void SetUp() override {
        SharedStateTest::SetUp();
        // The stored ports are found again by name at start-up.
        folder.Write("qelzuzmid.ini", ToBytes("0\n0\n0\nZuziv:MIDI Out\n\nZuziv:MIDI In\n"));
        // The outlets are set before Event_Open so that start-up finds the loopback service, the
        // test's intakes and the drain timer.
        Outlets::ReceiveDrain.Set(&drainTimer);
        Outlets::Ports.Set(&service);
        Outlets::ProgramDumps.Set(&dumps);
        Outlets::ProgramChanges.Set(&programChanges);
        // Output drains on the test's poster, so messages only leave while the poster is run.
        MidiMessages::Output().SetTimer(
            [this](std::chrono::milliseconds delay) { poster.PostAfter(delay, [] { MidiMessages::Output().Drain(); }); });
        app.Event_Open(folder.Path().string() + "/");
        ASSERT_EQ(MidiMessages::MIDI_IN_NUMBER, 0);
        ASSERT_EQ(MidiMessages::MIDI_OUT_NUMBER, 0);
    }
    void TearDown() override {
        // Event_Close runs the editor's shut-down before the shared state is reset.
        app.Event_Close();
        SharedStateTest::TearDown();
    }
    // Runs posted work until done holds or 3 s pass; the result says which happened.
    bool RunUntil(const std::function<bool()>& done) { return poster.RunUntil(done, 3000ms); }
    static const Zuziv_program& Slot(int bank, int program) {
        return SharedState::Banks[static_cast<std::size_t>(bank)][static_cast<std::size_t>(program)];
    }

    TempFolder folder;
    QueuedPoster poster;
    LoopbackBus bus{poster};
    // Members are built in order: the bus needs the poster, the instrument's ports and the service
    // need the bus, and app comes last because it needs model.
    ZuzivSim::Instrument instrument{InstrumentModel::ModelDesktop};
    ZuzivSim::LoopbackPorts instrumentPorts{instrument, bus, "Zuziv"};
    LoopbackPortService service{bus};
    LoopDrainTimer drainTimer{poster};
    ProgramDumpIntake dumps;
    ProgramChangeIntake programChanges;
    Desktop model;
    Lifecycle app{model};
};

TEST_F(EndToEnd, TheEditBufferIsRequestedAndReceived) {
    // The buffers must differ before Receive, so the test cannot pass by chance.
    ASSERT_NE(SharedState::EditBuffer.Data(), instrument.EditBuffer());
    ProgramListCommands::EditorsListMenu("Receive");
    EXPECT_TRUE(RunUntil([&] { return SharedState::EditBuffer.Data() == instrument.EditBuffer(); }));
}

TEST_F(EndToEnd, ASelectedProgramArrivesAndReplacesItsSlot) {
    ASSERT_NE(Slot(1, 5).Data(), instrument.Program(1, 5));
    ProgramCommands::SelectProgram(1, 5);
    EXPECT_TRUE(RunUntil([&] { return Slot(1, 5).Data() == instrument.Program(1, 5); }));
    // The name is 16 characters long, padded with blanks.
    EXPECT_EQ(Slot(1, 5).Name(), "Sim B5          ");
    // Selecting a program also loads it into the edit buffer and makes it the current program.
    EXPECT_EQ(SharedState::EditBuffer, Slot(1, 5));
    EXPECT_EQ(CurrentProgram::Bank, 1);
    EXPECT_EQ(CurrentProgram::Number, 5);
    // The neighbouring slot keeps its own name, so only the selected slot was replaced.
    EXPECT_EQ(Slot(1, 4).Name().rfind("Sim", 0), std::string::npos);
}

TEST_F(EndToEnd, ChangesMadeOnTheInstrumentLandInTheEditBufferAndAreNotEchoed) {
    std::vector<Bytes> sentOut;
    // Everything the editor sends from its virtual source is recorded, to prove nothing is echoed.
    bus.Listen(service.VirtualSource(), [&](const Bytes& packet) { sentOut.push_back(packet); });
    const int index = NrpnMap::ParameterOfNrpn[40];
    ASSERT_GE(index, 0);
    // The chosen value always differs from the current byte, so the change can be observed.
    const int value = SharedState::EditBuffer.Byte(static_cast<std::size_t>(index)) == 9 ? 10 : 9;
    // An NRPN sent as four controller messages on channel 1: 99 and 98 carry the parameter's MSB 0
    // and LSB 40, and 6 and 38 carry the value's MSB 0 and LSB.
    bus.Emit(instrumentPorts.Source(), {0xB0, 99, 0, 0xB0, 98, 40, 0xB0, 6, 0, 0xB0, 38, static_cast<std::uint8_t>(value)});
    bus.Emit(instrumentPorts.Source(), {0xB0, 99, 0, 0xB0, 98, 121, 0xB0, 6, 0, 0xB0, 38, 60});  // a sequencer step
    // Both changes must land; the step's NRPN 121 is checked directly at buffer index 121.
    EXPECT_TRUE(RunUntil([&] {
        return SharedState::EditBuffer.Byte(static_cast<std::size_t>(index)) == value &&
               SharedState::EditBuffer.Byte(121) == 60;
    }));
    poster.RunUntil([] { return false; }, 200ms);  // anything the editor would send goes out meanwhile
    EXPECT_TRUE(sentOut.empty());
    // Nothing is left queued either, so no send was merely delayed past the wait.
    EXPECT_EQ(MidiMessages::Output().Pending(), 0u);
}
}
