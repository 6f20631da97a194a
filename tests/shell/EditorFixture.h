#pragma once
// A main window on the state the start-up leaves, for one model, with the MIDI
// layer on the in-process loopback bus and the simulated instrument connected
// as the editor's input and output ports.
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>
#include <utility>
#include <vector>

#include "controls/QelLabel.h"
#include "core/Declaration_Module.h"
#include "core/Declarations.h"
#include "core/ReceiveDrain.h"
#include "midi/LoopbackBus.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/MidiHost.h"
#include "midi/QtPoster.h"
#include "midi/VEV_MIDI_Module.h"
#include "params/MapModule.h"
#include "params/ModuleNew.h"
#include "shell/EditX.h"
#include "shell/MidiWire.h"
#include "support/SharedState.h"
#include "zuziv_sim/SimPorts.h"

using Bytes = std::vector<std::uint8_t>;

// The main window's status line, and the 10 ms drain of received parameters.
class WindowHost : public MidiHost {
public:
    explicit WindowHost(QObject& context) : context_(context) {}
    void ShowEditorStatus(const std::string& text) override {
        if (window) window->StatLab().Caption(text);
    }
    void StartDrainTimer() override {
        QTimer::singleShot(10, &context_, [] { ReceiveDrain::PArMIDITimer_Action(); });
    }
    EditX* window = nullptr;

private:
    QObject& context_;
};

// Dumps that reach the editor; the dump intake is not wired here.
class RecordingDumps : public VEV_MIDI_Module::SysexTargets {
public:
    void Sound_DumpDK(const Bytes& message) override { dumps.push_back(message); }
    void Sound_DumpKB(const Bytes& message) override { dumps.push_back(message); }
    std::vector<Bytes> dumps;
};

inline void PrepareModel(int model) {
    ResetSharedState();
    ModuleNew::ZUZIV_MODEL = model;
    Declarations::BuildQHEAD(model);
    Declarations::LoadLabels();
    Declaration_Module::EVL_EDIT.INITIALIZE();
    if (model == ModuleNew::ModelDesktop) MapModule::ZuzPamDK();
    else MapModule::ZuzPamKB();
}

inline int RowNamed(const std::vector<std::string>& names, const std::string& name) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

class EditorTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        PrepareModel(GetParam());
        Declarations::App_App_Path = folder.path().toStdString() + "/";
        instrument = std::make_unique<ZuzivSim::Instrument>(GetParam());
        simPorts = std::make_unique<ZuzivSim::LoopbackPorts>(*instrument, bus, "Zuziv");
        MIDI_Module::SetHost(&host);
        VEV_MIDI_Module::SetTargets(&dumps);
        MIDI_OSX_Module::SetService(&service);
        DrainOutputWithQtTimers(&context);
        MIDI_OSX_Module::Initialize_MIDI_OSX();
        MIDI_Module::MIDI_OUT_NUMBER = RowNamed(MIDI_Module::MIDIPORT_OUT_NAME, "Zuziv:MIDI In");
        MIDI_Module::MIDI_IN_NUMBER = RowNamed(MIDI_Module::MIDIPORT_IN_NAME, "Zuziv:MIDI Out");
        ASSERT_GE(MIDI_Module::MIDI_OUT_NUMBER, 0);
        ASSERT_GE(MIDI_Module::MIDI_IN_NUMBER, 0);
        MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
        MIDI_OSX_Module::MIDI_IN_OSX_ACTIVATE();
        bus.Listen(service.VirtualSource(), [this](const Bytes& packet) { echoed.push_back(packet); });

        window = std::make_unique<EditX>(&wire);
        window->SetExitQuestion([] { return true; });
        host.window = window.get();
    }
    void TearDown() override {
        host.window = nullptr;
        window.reset();
        MIDI_OSX_Module::KillMIDI_OSX();
        MIDI_Module::SetHost(nullptr);
        VEV_MIDI_Module::SetTargets(nullptr);
        MIDI_OSX_Module::SetService(nullptr);
        simPorts.reset();
        ResetSharedState();
    }

    // Lets posted deliveries and the output queue's timers run.
    static void Settle() { QTest::qWait(30); }

    // The NRPNs the editor sent, read back from the copy on its virtual source.
    std::vector<std::pair<int, int>> SentNrpns() const {
        std::vector<int> controllers;
        for (const Bytes& packet : echoed)
            if (packet.size() == 3 && (packet[0] & 0xF0) == 0xB0) controllers.push_back(packet[2]);
        std::vector<std::pair<int, int>> pairs;
        for (std::size_t i = 0; i + 3 < controllers.size(); i += 4)
            pairs.emplace_back(controllers[i] * 128 + controllers[i + 1], controllers[i + 2] * 128 + controllers[i + 3]);
        return pairs;
    }

    // What the instrument sends, as if its own panel had been used.
    void InstrumentSendsNrpn(int number, int value) {
        bus.Emit(simPorts->Source(), {0xB0, 99, static_cast<std::uint8_t>(number >> 7), 0xB0, 98,
                                      static_cast<std::uint8_t>(number & 0x7F), 0xB0, 6,
                                      static_cast<std::uint8_t>(value >> 7), 0xB0, 38,
                                      static_cast<std::uint8_t>(value & 0x7F)});
    }

    QObject context;
    QTemporaryDir folder;
    WindowHost host{context};
    RecordingDumps dumps;
    QtPoster poster{&context};
    LoopbackBus bus{poster};
    LoopbackPortService service{bus};
    std::unique_ptr<ZuzivSim::Instrument> instrument;
    std::unique_ptr<ZuzivSim::LoopbackPorts> simPorts;
    std::vector<Bytes> echoed;
    MidiWire wire;
    std::unique_ptr<EditX> window;
};
