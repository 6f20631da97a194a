// The port layer on the loopback service: display names, start-up reselection
// by name, and the simulated instrument answering over the bus.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "MidiTestSupport.h"
#include "commands/ProgramSend.h"
#include "core/CurrentProgram.h"
#include "core/Session.h"
#include "midi/LoopbackBus.h"
#include "midi/PortSetup.h"
#include "zuziv_sim/SimPorts.h"

namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Each test gets its own data folder, and the host, targets, program-change intake and loopback
// service are wired into the shared outlets before any port is opened.
class PortLayer : public SharedStateTest {
protected:
    void SetUp() override {
        SharedStateTest::SetUp();
        // With process 4242 running FirstStartConnectsNothing, the folder is
        // zuziv-ports-4242-FirstStartConnectsNothing, so tests never share a stored settings file.
        folder = fs::temp_directory_path() / ("zuziv-ports-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
        Session::DataFolderPath = folder.string() + "/";
        host.Wire();
        targets.Wire();
        Outlets::ProgramChanges.Set(&programChanges);
        Outlets::Ports.Set(&service);
        // Delayed drains of the output go through the poster, so a paused send happens only when
        // the test runs posted work.
        MidiMessages::Output().SetTimer(
            [this](std::chrono::milliseconds delay) { poster.PostAfter(delay, [] { MidiMessages::Output().Drain(); }); });
    }
    void TearDown() override {
        // PortSetup::Close writes the settings file, as StartUpFindsTheStoredPortsByNameOnly reads
        // back, so it has to run before the folder is removed.
        PortSetup::Close();
        fs::remove_all(folder);
        SharedStateTest::TearDown();
    }
    // Packets that reach a listener of the editor's virtual source land in echoed.
    void listenToEcho() {
        bus.Listen(service.VirtualSource(), [this](const Bytes& packet) { echoed.push_back(packet); });
    }

    fs::path folder;
    RecordingHost host;
    RecordingTargets targets;
    ProgramChangeIntake programChanges;
    QueuedPoster poster;
    // Members are built in declaration order: the bus needs the poster and the service needs the
    // bus, so these three lines must keep this order.
    LoopbackBus bus{poster};
    LoopbackPortService service{bus};
    std::vector<Bytes> echoed;
};

TEST_F(PortLayer, DisplayNamesJoinModelNameAndConnectedDevice) {
    // Three sources differ only in which name parts are empty. An empty last part is dropped,
    // while an empty first part still leaves its colon.
    bus.AddSource({"Interface X", "Port 1", "Synth"});
    bus.AddSource({"Interface X", "Port 1", ""});
    bus.AddSource({"", "Port 1", ""});
    bus.AddDestination({"Interface X", "Port 2", "Synth"}, {});
    PortSetup::Open();
    // Our own virtual ports are not listed: choosing one would make a loop.
    EXPECT_EQ(MidiMessages::MIDIPORT_IN_NAME,
              (std::vector<std::string>{"Interface X:Port 1:Synth", "Interface X:Port 1", ":Port 1"}));
    EXPECT_EQ(MidiMessages::MIDIPORT_OUT_NAME, (std::vector<std::string>{"Interface X:Port 2:Synth"}));
}

TEST_F(PortLayer, StartUpFindsTheStoredPortsByNameOnly) {
    const int first = bus.AddSource({"Hub", "Dup", ""});
    const int second = bus.AddSource({"Hub", "Dup", ""});
    bus.AddDestination({"Hub", "Out", ""}, {});
    // Every stored number is 0, yet the ports found below are 1 and -1: only the stored names are
    // matched against the current lists.
    std::ofstream(folder / "qelzuzmid.ini") << "0\n0\n0\nHub:Dup\nHub:Dup\nGone:Out\n";
    PortSetup::Open();

    // The last of two equal names wins, for the instrument and the keyboard alike.
    EXPECT_EQ(MidiMessages::MIDI_IN_NUMBER, 1);
    EXPECT_EQ(MidiMessages::MIDI_KBD_NUMBER, 1);
    // Gone:Out is absent, and the output stays unconnected even though a different destination
    // exists.
    EXPECT_EQ(MidiMessages::MIDI_OUT_NUMBER, -1);
    listenToEcho();
    // Each source sends a different bank-select value, so the result tells which one is connected:
    // only the second source's value 1 may arrive.
    bus.Emit(first, {0xB0, 32, 2});
    bus.Emit(second, {0xB0, 32, 1});
    poster.RunPending();  // delivers to both input ports
    poster.RunPending();  // delivers the keyboard's echo
    EXPECT_EQ(CurrentProgram::Bank, 1);                                   // the instrument input heard it
    EXPECT_EQ(echoed, (std::vector<Bytes>{{0xB0, 32, 1}}));                  // and the keyboard thru echoed it

    // The missing output keeps its name for the next start.
    PortSetup::Close();
    std::ifstream file(folder / "qelzuzmid.ini");
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // The numbers are rewritten with what was found (1, -1, 1), the three names are kept as
    // stored, and four on/off lines follow them.
    EXPECT_EQ(text, "1\n-1\n1\nHub:Dup\nHub:Dup\nGone:Out\noff\non\noff\noff\n");
}

TEST_F(PortLayer, FirstStartConnectsNothing) {
    bus.AddSource({"Hub", "In", ""});
    PortSetup::Open();
    EXPECT_EQ(MidiMessages::MIDI_IN_NUMBER, -1);
    EXPECT_EQ(MidiMessages::MIDI_OUT_NUMBER, -1);
    EXPECT_EQ(MidiMessages::MIDI_KBD_NUMBER, -1);
    MidiMessages::Send_CC(true, 0xB0, 1, 1);  // reaches no instrument, raises nothing
    EXPECT_TRUE(host.notices.empty());
}

TEST_F(PortLayer, ARefusedClientIsReportedOnceAndStartUpGoesOn) {
    // Client creation fails here, yet the port list is still filled from the bus and start-up
    // carries on.
    service.RefuseClient();
    bus.AddSource({"Hub", "In", ""});
    MidiMessages::MIDI_IN_STRING = "Hub:In";
    PortSetup::Open();
    EXPECT_EQ(host.notices, std::vector<std::string>{"Couldn't create a MIDI Client..."});
    EXPECT_EQ(MidiMessages::MIDIPORT_IN_NAME, std::vector<std::string>{"Hub:In"});
    MidiMessages::Send_NRPN(1, 1);
    poster.RunPending();
}

TEST_F(PortLayer, ANewEnumerationKeepsTheConnectionUntilTheUserChooses) {
    const int synth = bus.AddSource({"Hub", "Synth", ""});
    MidiMessages::MIDI_IN_STRING = "Hub:Synth";
    PortSetup::Open();
    // Removing the connected source and adding it back changes its index, so only the stored name
    // can still point to it.
    const int added = bus.AddSource({"Hub", "Added", ""});
    bus.Remove(synth);
    const int back = bus.AddSource({"Hub", "Synth", ""});
    // The lists are refreshed, but the chosen name stays until the user picks a row.
    PortSetup::ListPorts();
    EXPECT_EQ(MidiMessages::MIDIPORT_IN_NAME, (std::vector<std::string>{"Hub:Added", "Hub:Synth"}));
    EXPECT_EQ(MidiMessages::MIDI_IN_STRING, "Hub:Synth");

    // Picking row 0 reconnects the input to Hub:Added. Afterwards program 9 from the old source is
    // not heard, and program 4 from the new one sets the current program.
    MidiMessages::MIDI_IN_NUMBER = 0;
    PortSetup::ConnectInput();
    EXPECT_EQ(MidiMessages::MIDI_IN_STRING, "Hub:Added");
    bus.Emit(back, {0xC0, 9});
    bus.Emit(added, {0xC0, 4});
    poster.RunPending();
    EXPECT_EQ(CurrentProgram::Number, 4);
}

TEST_F(PortLayer, DeliveryIsPostedNeverADirectCall) {
    int received = 0;
    bus.AddDestination({"Hub", "Out", ""}, [&](const Bytes&) { ++received; });
    MidiMessages::MIDI_OUT_STRING = "Hub:Out";
    PortSetup::Open();
    MidiMessages::Send_CC(false, 0xB0, 1, 1);
    // Sending only posts the delivery: the destination sees nothing until the poster runs.
    EXPECT_EQ(received, 0);
    poster.RunPending();
    EXPECT_EQ(received, 1);
}

// The editor and the simulated instrument on one bus.
class WithInstrument : public PortLayer {
protected:
    void SetUp() override {
        PortLayer::SetUp();
        // The header family 0x25 matches the simulated instrument built below.
        Session::BuildSysexHeader(0x25);
        simPorts.SetPacketSize(64);  // dumps arrive in pieces, as from a USB interface
        // The names are crossed over: the editor listens to the instrument's output and sends to
        // its input.
        MidiMessages::MIDI_IN_STRING = "Zuziv Desktop:MIDI Out";
        MidiMessages::MIDI_OUT_STRING = "Zuziv Desktop:MIDI In";
        PortSetup::Open();
        // Both ports must be found by name before any test in this fixture can talk to the
        // instrument.
        ASSERT_GE(MidiMessages::MIDI_IN_NUMBER, 0);
        ASSERT_GE(MidiMessages::MIDI_OUT_NUMBER, 0);
    }
    bool runUntil(const std::function<bool()>& done) { return poster.RunUntil(done, 2000ms); }

    ZuzivSim::Instrument instrument{0x25};
    ZuzivSim::LoopbackPorts simPorts{instrument, bus, "Zuziv Desktop"};
};

TEST_F(WithInstrument, TheEditBufferRequestBringsTheWholeDumpToTheDispatcher) {
    InstrumentProtocol::SendRequest(InstrumentProtocol::RequestEditBuffer, 0, 0);
    ASSERT_TRUE(runUntil([&] { return !targets.calls.empty(); }));
    ASSERT_EQ(targets.calls.size(), 1u);
    EXPECT_EQ(targets.calls[0].target, "DK");
    EXPECT_EQ(targets.calls[0].message, instrument.EditBufferDump());
    // The dump is handed over as one 298-byte message, even though it arrived in 64-byte pieces.
    EXPECT_EQ(targets.calls[0].message.size(), 298u);
}

TEST_F(WithInstrument, PollIsAnsweredAndParameterChangesAndDumpsReachTheInstrument) {
    MidiMessages::Poll();
    ASSERT_TRUE(runUntil([&] { return host.setupStatus.size() == 2; }));
    EXPECT_EQ(host.setupStatus[1], " VEV - Zuziv Desktop - Main Software version: 3.1 Voice Software version: 1.5");

    MidiMessages::Send_NRPN(40, 99);
    Zuziv_program program;
    // A stored program is copied, one byte of it is changed, and it is written to bank 1, number
    // 9; the wait ends once the instrument holds exactly that data.
    program.SetData(instrument.Program(2, 7));
    program.SetByte(3, 0x55);
    ProgramSend::Send_Write_Program(program, 1, 9);
    ASSERT_TRUE(runUntil([&] { return instrument.Program(1, 9) == program.Data(); }));
    EXPECT_EQ(instrument.EditBuffer()[44], 99);  // the Desktop's NRPN 40 is parameter 44
}
}
