// The port layer on the loopback service: display names, start-up reselection
// by name, and the simulated instrument answering over the bus.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "MidiTestSupport.h"
#include "commands/ProgramSend.h"
#include "core/Declarations.h"
#include "core/Program_Module.h"
#include "midi/LoopbackBus.h"
#include "midi/MIDI_OSX_Module.h"
#include "zuziv_sim/SimPorts.h"

namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

class PortLayer : public SharedStateTest {
protected:
    void SetUp() override {
        SharedStateTest::SetUp();
        folder = fs::temp_directory_path() / ("zuziv-ports-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
        Declarations::App_App_Path = folder.string() + "/";
        host.Wire();
        targets.Wire();
        Outlets::ProgramChanges.Set(&programChanges);
        Outlets::Ports.Set(&service);
        MIDI_Module::Output().SetTimer(
            [this](std::chrono::milliseconds delay) { poster.PostAfter(delay, [] { MIDI_Module::Output().Drain(); }); });
    }
    void TearDown() override {
        MIDI_OSX_Module::KillMIDI_OSX();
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
    LoopbackBus bus{poster};
    LoopbackPortService service{bus};
    std::vector<Bytes> echoed;
};

TEST_F(PortLayer, DisplayNamesJoinModelNameAndConnectedDevice) {
    bus.AddSource({"Interface X", "Port 1", "Synth"});
    bus.AddSource({"Interface X", "Port 1", ""});
    bus.AddSource({"", "Port 1", ""});
    bus.AddDestination({"Interface X", "Port 2", "Synth"}, {});
    MIDI_OSX_Module::Initialize_MIDI_OSX();
    // Our own virtual ports are not listed: choosing one would make a loop.
    EXPECT_EQ(MIDI_Module::MIDIPORT_IN_NAME,
              (std::vector<std::string>{"Interface X:Port 1:Synth", "Interface X:Port 1", ":Port 1"}));
    EXPECT_EQ(MIDI_Module::MIDIPORT_OUT_NAME, (std::vector<std::string>{"Interface X:Port 2:Synth"}));
}

TEST_F(PortLayer, StartUpFindsTheStoredPortsByNameOnly) {
    const int first = bus.AddSource({"Hub", "Dup", ""});
    const int second = bus.AddSource({"Hub", "Dup", ""});
    bus.AddDestination({"Hub", "Out", ""}, {});
    std::ofstream(folder / "qelzuzmid.ini") << "0\n0\n0\nHub:Dup\nHub:Dup\nGone:Out\n";
    MIDI_OSX_Module::Initialize_MIDI_OSX();

    // The last of two equal names wins, for the instrument and the keyboard alike.
    EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, 1);
    EXPECT_EQ(MIDI_Module::MIDI_KBD_NUMBER, 1);
    EXPECT_EQ(MIDI_Module::MIDI_OUT_NUMBER, -1);
    listenToEcho();
    bus.Emit(first, {0xB0, 32, 2});
    bus.Emit(second, {0xB0, 32, 1});
    poster.RunPending();  // delivers to both input ports
    poster.RunPending();  // delivers the keyboard's echo
    EXPECT_EQ(Program_Module::Cur_SBn, 1);                                   // the instrument input heard it
    EXPECT_EQ(echoed, (std::vector<Bytes>{{0xB0, 32, 1}}));                  // and the keyboard thru echoed it

    // The missing output keeps its name for the next start.
    MIDI_OSX_Module::KillMIDI_OSX();
    std::ifstream file(folder / "qelzuzmid.ini");
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_EQ(text, "1\n-1\n1\nHub:Dup\nHub:Dup\nGone:Out\noff\non\noff\noff\n");
}

TEST_F(PortLayer, FirstStartConnectsNothing) {
    bus.AddSource({"Hub", "In", ""});
    MIDI_OSX_Module::Initialize_MIDI_OSX();
    EXPECT_EQ(MIDI_Module::MIDI_IN_NUMBER, -1);
    EXPECT_EQ(MIDI_Module::MIDI_OUT_NUMBER, -1);
    EXPECT_EQ(MIDI_Module::MIDI_KBD_NUMBER, -1);
    MIDI_Module::Send_CC(true, 0xB0, 1, 1);  // reaches no instrument, raises nothing
    EXPECT_TRUE(host.notices.empty());
}

TEST_F(PortLayer, ARefusedClientIsReportedOnceAndStartUpGoesOn) {
    service.RefuseClient();
    bus.AddSource({"Hub", "In", ""});
    MIDI_Module::MIDI_IN_STRING = "Hub:In";
    MIDI_OSX_Module::Initialize_MIDI_OSX();
    EXPECT_EQ(host.notices, std::vector<std::string>{"Couldn't create a MIDI Client..."});
    EXPECT_EQ(MIDI_Module::MIDIPORT_IN_NAME, std::vector<std::string>{"Hub:In"});
    MIDI_Module::Send_NRPN(1, 1);
    poster.RunPending();
}

TEST_F(PortLayer, ANewEnumerationKeepsTheConnectionUntilTheUserChooses) {
    const int synth = bus.AddSource({"Hub", "Synth", ""});
    MIDI_Module::MIDI_IN_STRING = "Hub:Synth";
    MIDI_OSX_Module::Initialize_MIDI_OSX();
    const int added = bus.AddSource({"Hub", "Added", ""});
    bus.Remove(synth);
    const int back = bus.AddSource({"Hub", "Synth", ""});
    MIDI_OSX_Module::GetDeviceNamesOSX();
    EXPECT_EQ(MIDI_Module::MIDIPORT_IN_NAME, (std::vector<std::string>{"Hub:Added", "Hub:Synth"}));
    EXPECT_EQ(MIDI_Module::MIDI_IN_STRING, "Hub:Synth");

    MIDI_Module::MIDI_IN_NUMBER = 0;
    MIDI_OSX_Module::MIDI_IN_OSX_ACTIVATE();
    EXPECT_EQ(MIDI_Module::MIDI_IN_STRING, "Hub:Added");
    bus.Emit(back, {0xC0, 9});
    bus.Emit(added, {0xC0, 4});
    poster.RunPending();
    EXPECT_EQ(Program_Module::Cur_SPr, 4);
}

TEST_F(PortLayer, DeliveryIsPostedNeverADirectCall) {
    int received = 0;
    bus.AddDestination({"Hub", "Out", ""}, [&](const Bytes&) { ++received; });
    MIDI_Module::MIDI_OUT_STRING = "Hub:Out";
    MIDI_OSX_Module::Initialize_MIDI_OSX();
    MIDI_Module::Send_CC(false, 0xB0, 1, 1);
    EXPECT_EQ(received, 0);
    poster.RunPending();
    EXPECT_EQ(received, 1);
}

// The editor and the simulated instrument on one bus.
class WithInstrument : public PortLayer {
protected:
    void SetUp() override {
        PortLayer::SetUp();
        Declarations::BuildQHEAD(0x25);
        simPorts.SetPacketSize(64);  // dumps arrive in pieces, as from a USB interface
        MIDI_Module::MIDI_IN_STRING = "Zuziv Desktop:MIDI Out";
        MIDI_Module::MIDI_OUT_STRING = "Zuziv Desktop:MIDI In";
        MIDI_OSX_Module::Initialize_MIDI_OSX();
        ASSERT_GE(MIDI_Module::MIDI_IN_NUMBER, 0);
        ASSERT_GE(MIDI_Module::MIDI_OUT_NUMBER, 0);
    }
    bool runUntil(const std::function<bool()>& done) { return poster.RunUntil(done, 2000ms); }

    ZuzivSim::Instrument instrument{0x25};
    ZuzivSim::LoopbackPorts simPorts{instrument, bus, "Zuziv Desktop"};
};

TEST_F(WithInstrument, TheEditBufferRequestBringsTheWholeDumpToTheDispatcher) {
    VEV_MIDI_Module::Dump_Reqest(VEV_MIDI_Module::RequestEditBuffer, 0, 0);
    ASSERT_TRUE(runUntil([&] { return !targets.calls.empty(); }));
    ASSERT_EQ(targets.calls.size(), 1u);
    EXPECT_EQ(targets.calls[0].target, "DK");
    EXPECT_EQ(targets.calls[0].message, instrument.EditBufferDump());
    EXPECT_EQ(targets.calls[0].message.size(), 298u);
}

TEST_F(WithInstrument, PollIsAnsweredAndParameterChangesAndDumpsReachTheInstrument) {
    MIDI_Module::Poll();
    ASSERT_TRUE(runUntil([&] { return host.setupStatus.size() == 2; }));
    EXPECT_EQ(host.setupStatus[1], " VEV - Zuziv Desktop - Main Software version: 3.1 Voice Software version: 1.5");

    MIDI_Module::Send_NRPN(40, 99);
    Zuziv_program program;
    program.SetData(instrument.Program(2, 7));
    program.SetByte(3, 0x55);
    ZZZZZ::Send_Write_Program(program, 1, 9);
    ASSERT_TRUE(runUntil([&] { return instrument.Program(1, 9) == program.Data(); }));
    EXPECT_EQ(instrument.EditBuffer()[44], 99);  // the Desktop's NRPN 40 is parameter 44
}
}
