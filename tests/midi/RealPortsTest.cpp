// The RtMidi port layer against the zuziv-sim program over a JACK server (the
// test command starts one). Without a reachable server the test is skipped.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "MidiTestSupport.h"
#include "SimProcess.h"
#include "core/Packing.h"
#include "core/Session.h"
#include "midi/PortSetup.h"
#include "midi/RtMidiPortService.h"
#include "zuziv_sim/Instrument.h"

// RtMidi's JACK output creates its ring buffer before it looks for the server and
// keeps it when none is found: not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:jack_ringbuffer_create\n"; }

namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

int rowStartingWith(const std::vector<std::string>& names, const std::string& prefix) {
    for (std::size_t k = 0; k < names.size(); ++k)
        if (names[k].rfind(prefix, 0) == 0) return static_cast<int>(k);
    return -1;
}

class RealPorts : public SharedStateTest {
protected:
    void SetUp() override {
        SharedStateTest::SetUp();
        setenv("JACK_NO_START_SERVER", "1", 1);
        folder = fs::temp_directory_path() / ("zuziv-real-ports-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        Session::DataFolderPath = folder.string() + "/";
    }
    void TearDown() override {
        PortSetup::Close();
        fs::remove_all(folder);
        SharedStateTest::TearDown();
    }
    // Runs posted work until the condition holds, asking it again every 50 ms
    // (the port lists change without anything being posted).
    bool eventually(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
        for (auto waited = 0ms; waited < timeout; waited += 50ms)
            if (poster.RunUntil(done, 50ms)) return true;
        return false;
    }

    fs::path folder;
    QueuedPoster poster;
    RtMidiPortService service{poster, RtMidi::UNIX_JACK, "zuziv-editor-test"};
    RecordingHost host;
    RecordingTargets targets;
};

TEST(RtMidiNames, DisplayNamesDropTheNumericAddress) {
    const struct {
        std::string port, display;
    } cases[] = {
        {"Midi Through:Midi Through Port-0 14:0", "Midi Through:Midi Through Port-0"},
        {"Zuziv V-Output Port:Zuziv V-Output Port 128:0", "Zuziv V-Output Port:Zuziv V-Output Port"},
        {"zuziv-sim out:zuziv-sim out", "zuziv-sim out:zuziv-sim out"},  // JACK names carry none
        {"Synth 2:0", "Synth 2:0"},
        {"USB MIDI:Port 1 20:a", "USB MIDI:Port 1 20:a"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(RtMidiPortService::DisplayNameOf(c.port), c.display) << c.port;
}

TEST(RtMidiNames, TheApiComesFromTheEnvironmentWithAlsaByDefault) {
    const char* previous = std::getenv("ZUZIV_MIDI_API");
    const std::string saved = previous ? previous : "";
    const struct {
        const char* value;
        RtMidi::Api api;
    } cases[] = {{nullptr, RtMidi::LINUX_ALSA}, {"jack", RtMidi::UNIX_JACK}, {"alsa", RtMidi::LINUX_ALSA},
                 {"nonsense", RtMidi::LINUX_ALSA}};
    for (const auto& c : cases) {
        if (c.value) setenv("ZUZIV_MIDI_API", c.value, 1);
        else unsetenv("ZUZIV_MIDI_API");
        EXPECT_EQ(RtMidiPortService::ApiFromEnvironment(), c.api) << (c.value ? c.value : "unset");
    }
    if (previous) setenv("ZUZIV_MIDI_API", saved.c_str(), 1);
    else unsetenv("ZUZIV_MIDI_API");
}

TEST_F(RealPorts, WithoutAServerStartUpReportsItAndGoesOnWithNoPorts) {
    const char* previous = std::getenv("JACK_DEFAULT_SERVER");
    const std::string saved = previous ? previous : "";
    setenv("JACK_DEFAULT_SERVER", "zuziv-no-such-server", 1);
    for (const bool ahead : {false, true}) {
        SCOPED_TRACE(ahead ? "opened ahead" : "opened when asked");
        host.notices.clear();
        RtMidiPortService lonely(poster, RtMidi::UNIX_JACK, "zuziv-lonely");
        if (ahead) lonely.OpenAhead();
        host.Wire();
        Outlets::Ports.Set(&lonely);
        MidiMessages::MIDI_IN_STRING = "Hub:In";
        PortSetup::Open();
        // Opened ahead, the answer comes once the opening thread is done.
        EXPECT_TRUE(eventually([&] { return !host.notices.empty(); }, 5s));
        EXPECT_EQ(host.notices, std::vector<std::string>{"Couldn't create a MIDI Client..."});
        EXPECT_TRUE(MidiMessages::MIDIPORT_IN_NAME.empty());
        EXPECT_EQ(MidiMessages::MIDI_IN_NUMBER, -1);
        MidiMessages::Send_NRPN(1, 2);
        MidiMessages::Send_sysex(true, SysexOfLength(20));
        PortSetup::Close();
        Outlets::Ports.Clear();
    }
    {
        // Still opening when the run ends: the opening is waited for, not left
        // running, and what was left for then never runs.
        bool ran = false;
        {
            RtMidiPortService dropped(poster, RtMidi::UNIX_JACK, "zuziv-dropped");
            dropped.OpenAhead();
            dropped.CreateClientThen([&](bool) { ran = true; });
        }
        poster.RunPending();
        EXPECT_FALSE(ran);
    }
    if (previous) setenv("JACK_DEFAULT_SERVER", saved.c_str(), 1);
    else unsetenv("JACK_DEFAULT_SERVER");
}

// The client opened when asked, or ahead on a thread of its own and taken when
// that thread says it is open or when a first request is sent before: each way
// the stored ports are found and connected, and what the instrument answers arrives.
enum class Opening { WhenAsked, AheadSaidOpen, AheadFirstRequestWaits };

class RealPortsOpened : public RealPorts, public testing::WithParamInterface<Opening> {};

INSTANTIATE_TEST_SUITE_P(Openings, RealPortsOpened,
                         testing::Values(Opening::WhenAsked, Opening::AheadSaidOpen, Opening::AheadFirstRequestWaits),
                         [](const testing::TestParamInfo<Opening>& info) {
                             switch (info.param) {
                             case Opening::WhenAsked: return "WhenAsked";
                             case Opening::AheadSaidOpen: return "AheadSaidOpen";
                             default: return "AheadFirstRequestWaits";
                             }
                         });

TEST_P(RealPortsOpened, TheEditorTalksToTheSimulatedInstrumentOverJack) {
    if (!JackServerRuns()) GTEST_SKIP() << "no JACK server reachable";
    const std::string simName = "zuziv-sim-" + std::to_string(::getpid()) + "-" + std::to_string(static_cast<int>(GetParam()));
    SimProcess sim(ZUZIV_SIM_PATH, simName);
    ASSERT_TRUE(sim.Started());

    // The instrument's ports as an earlier run stored them.
    {
        RtMidiPortService probe(poster, RtMidi::UNIX_JACK, "zuziv-probe");
        ASSERT_TRUE(probe.CreateClient());
        std::vector<std::string> sources, destinations;
        ASSERT_TRUE(eventually(
            [&] {
                sources = probe.Sources();
                destinations = probe.Destinations();
                return rowStartingWith(sources, simName + " out:") >= 0 &&
                       rowStartingWith(destinations, simName + " in:") >= 0;
            },
            10s));
        MidiMessages::MIDI_IN_STRING = sources[static_cast<std::size_t>(rowStartingWith(sources, simName + " out:"))];
        MidiMessages::MIDI_OUT_STRING =
            destinations[static_cast<std::size_t>(rowStartingWith(destinations, simName + " in:"))];
        ASSERT_TRUE(MidiMessages::ReadWriteMIDI("W"));
        MidiMessages::MIDI_IN_STRING.clear();
        MidiMessages::MIDI_OUT_STRING.clear();
    }

    host.Wire();
    targets.Wire();
    MidiMessages::Output().SetTimer(
        [this](std::chrono::milliseconds delay) { poster.PostAfter(delay, [] { MidiMessages::Output().Drain(); }); });
    Outlets::Ports.Set(&service);
    if (GetParam() != Opening::WhenAsked) service.OpenAhead();
    PortSetup::Open();
    const auto connected = [] { return MidiMessages::MIDI_IN_NUMBER >= 0 && MidiMessages::MIDI_OUT_NUMBER >= 0; };
    // Only the opening thread's word connects them here: nothing else asks the service.
    if (GetParam() == Opening::AheadSaidOpen) {
        EXPECT_TRUE(eventually(connected, 10s));
    }
    // The device inquiry, sent at once: with the client still opening, it waits for the client and its ports.
    MidiMessages::Poll();
    EXPECT_TRUE(connected());
    ASSERT_TRUE(host.notices.empty());
    // Found again by their stored names.
    EXPECT_EQ(MidiMessages::MIDI_IN_NUMBER, rowStartingWith(MidiMessages::MIDIPORT_IN_NAME, simName + " out:"));
    EXPECT_EQ(MidiMessages::MIDI_OUT_NUMBER, rowStartingWith(MidiMessages::MIDIPORT_OUT_NAME, simName + " in:"));
    ASSERT_TRUE(eventually([&] { return host.setupStatus.size() >= 2; }, 15s));
    EXPECT_EQ(host.setupStatus[1], " VEV - Zuziv Desktop - Main Software version: 3.1 Voice Software version: 1.5");

    const ZuzivSim::Instrument fresh(0x25);
    Session::BuildSysexHeader(0x25);
    InstrumentProtocol::SendRequest(InstrumentProtocol::RequestProgram, 2, 100);
    ASSERT_TRUE(eventually([&] { return !targets.calls.empty(); }, 15s));
    EXPECT_EQ(targets.calls[0].message, fresh.ProgramDump(2, 100));

    targets.calls.clear();
    MidiMessages::Send_NRPN(40, 99);
    InstrumentProtocol::SendRequest(InstrumentProtocol::RequestEditBuffer, 0, 0);
    ASSERT_TRUE(eventually([&] { return !targets.calls.empty(); }, 15s));
    const Bytes& edit = targets.calls[0].message;
    ASSERT_EQ(edit.size(), 298u);
    const Bytes block = Packing::UnPackData(std::span(edit).subspan(4, Packing::PackedSize));
    ASSERT_EQ(block.size(), 256u);
    EXPECT_EQ(block[44], 99);  // the Desktop's NRPN 40 is parameter 44
    EXPECT_EQ(block[41], fresh.EditBuffer()[41]);
}

// Other applications see the virtual ports; the editor's own lists never offer
// them (choosing one would make a loop).
TEST_F(RealPorts, TheVirtualPortsOpenOnlyOnceTheWindowIsUp) {
    if (!JackServerRuns()) GTEST_SKIP() << "no JACK server reachable";
    ASSERT_TRUE(service.CreateClient());
    service.CreateVirtualSource();
    service.CreateVirtualDestination([](const MidiPorts::PacketList&) {});
    RtMidiPortService other{poster, RtMidi::UNIX_JACK, "zuziv-other-test"};
    ASSERT_TRUE(other.CreateClient());
    const auto publishedTo = [](RtMidiPortService& seeing) {
        return rowStartingWith(seeing.Sources(), MidiPorts::VirtualSourceName) >= 0 &&
               rowStartingWith(seeing.Destinations(), MidiPorts::VirtualDestinationName) >= 0;
    };
    EXPECT_FALSE(publishedTo(other));
    service.OpenDeferred();
    EXPECT_TRUE(eventually([&] { return publishedTo(other); }, 5s));
    EXPECT_FALSE(publishedTo(service));
    other.Close();
    service.Close();
}
}
