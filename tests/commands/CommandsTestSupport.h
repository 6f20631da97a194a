#pragma once
// The program operations with the MIDI layer on a recording port: windows,
// lists and the receive window that record what they were asked, a sound panel
// that records which edit buffer was shown, and the wire read back as messages.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "commands/DumpIntake.h"
#include "commands/ProgramSend.h"
#include "commands/ToolWindows.h"
#include "core/CurrentProgram.h"
#include "core/Session.h"
#include "core/SharedState.h"
#include "editor/ScriptedMenuPresenter.h"
#include "midi/MidiTestSupport.h"
#include "params/ParameterRouting.h"

class RecordingWindows : public ToolWindows::WindowOpener,
                         public ToolWindows::BankLists,
                         public ToolWindows::ManagerList,
                         public ToolWindows::OfflineList,
                         public ToolWindows::BankReceiveView {
public:
    // Every window is there to be shown.
    void Show(ToolWindows::Window window) override { shown.push_back(window); }
    bool CanShow(ToolWindows::Window) const override { return true; }
    void Set_Rename(const Zuziv_program& program, int bank, int slot, std::string_view source) override {
        journal.push_back("rename " + std::to_string(bank) + ":" + std::to_string(slot) + " " + std::string(source) +
                          " " + program.Name());
    }
    void SelectBankRow(int bank, int row) override {
        journal.push_back("select " + std::to_string(bank) + ":" + std::to_string(row));
    }
    void WriteBankRow(int bank, int row, const std::string& name, const std::string& category) override {
        journal.push_back("bank row " + std::to_string(bank) + ":" + std::to_string(row) + " " + name + "|" + category);
    }
    void WriteManagerRow(int row, const std::string& name, const std::string& category) override {
        journal.push_back("manager row " + std::to_string(row) + " " + name + "|" + category);
    }
    void WriteOfflineRow(int row, const std::string& name, const std::string& category) override {
        journal.push_back("offline row " + std::to_string(row) + " " + name + "|" + category);
    }
    void SetProgress(int value) override { journal.push_back("progress " + std::to_string(value)); }
    void SetStatus(const std::string& text) override { journal.push_back("status " + text); }
    void Fire_Req(int request, int bank, int program) override {
        journal.push_back("request " + std::to_string(request) + " " + std::to_string(bank) + ":" +
                          std::to_string(program));
    }
    void Close() override { journal.push_back("close"); }

    std::vector<ToolWindows::Window> shown;
    std::vector<std::string> journal;

    void Wire() {
        Outlets::Windows.Set(this);
        Outlets::BankLists.Set(this);
        Outlets::ManagerList.Set(this);
        Outlets::OfflineList.Set(this);
        Outlets::ReceiveWindow.Set(this);
    }
};

// The main sound panel: each display is recorded as the edit buffer it showed,
// with the re-entry guard as it was.
class DisplayRecorder : public ParameterRouting::PanelView {
public:
    void SetLabels(const std::string&, const std::string&, const std::string&) override {
        displayed.push_back(SharedState::EditBuffer);
        guarded.push_back(Session::SendSuppressed);
    }
    std::vector<Zuziv_program> displayed;
    std::vector<bool> guarded;
};

// Parameter changes onto the wire, as the application connects them.
class NrpnToMidi : public ParameterRouting::NrpnSink {
public:
    void Send_NRPN(int parameter, int value) override { MidiMessages::Send_NRPN(parameter, value); }
};

class CommandsTest : public MidiTest {
protected:
    void SetUp() override {
        MidiTest::SetUp();
        UseModel(InstrumentModel::ModelDesktop);
        Outlets::Wire.Set(&wire);
        windows.Wire();
        Outlets::Menus.Set(&menus);
        Outlets::ProgramDumps.Set(&dumpIntake);
        Outlets::FilePrograms.Set(&filePrograms);
        ParameterRouting::Panels::Open(ParameterRouting::Panel::Sound, panel);
    }

    static void UseModel(int model) {
        InstrumentModel::Current = model;
        Session::BuildSysexHeader(model);
    }

    // A program whose every byte differs from its neighbours', named as given.
    static Zuziv_program Pattern(int seed, const std::string& name = "") {
        std::vector<std::uint8_t> block(Zuziv_program::BlockSize);
        for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<std::uint8_t>((i * 7 + static_cast<std::size_t>(seed)) % 128);
        Zuziv_program program;
        program.SetData(block);
        if (!name.empty()) program.SetName(name);
        return program;
    }

    static Zuziv_program& Slot(int bank, int program) {
        return SharedState::Banks[static_cast<std::size_t>(bank)][static_cast<std::size_t>(program)];
    }

    // Every bank slot filled with a program of its own.
    static void FillBanks() {
        for (int bank = 0; bank < 3; ++bank)
            for (int n = 0; n < 128; ++n) Slot(bank, n) = Pattern(bank * 128 + n, "Slot " + std::to_string(bank) + ":" + std::to_string(n));
    }

    // The messages sent to the instrument so far, the queue drained; System
    // Exclusive pieces joined into whole messages.
    std::vector<Bytes> Wire() {
        Advance(milliseconds(10000));
        std::vector<Bytes> messages;
        bool inSysex = false;
        for (const Bytes& packet : port.ToInstrument()) {
            if (inSysex) messages.back().insert(messages.back().end(), packet.begin(), packet.end());
            else messages.push_back(packet);
            inSysex = messages.back().front() == 0xF0 && messages.back().back() != 0xF7;
        }
        return messages;
    }

    // NRPN (parameter, value) pairs among the sent controllers.
    std::vector<std::pair<int, int>> SentNrpns() {
        std::vector<std::pair<int, int>> pairs;
        const std::vector<Bytes> sent = Wire();
        for (std::size_t k = 0; k + 3 < sent.size(); ++k) {
            if (sent[k].size() == 3 && sent[k][1] == 99 && sent[k + 3].size() == 3 && sent[k + 3][1] == 38) {
                pairs.emplace_back(sent[k][2] * 128 + sent[k + 1][2], sent[k + 2][2] * 128 + sent[k + 3][2]);
                k += 3;
            }
        }
        return pairs;
    }

    NrpnToMidi wire;
    RecordingWindows windows;
    ScriptedMenuPresenter menus;
    ProgramDumpIntake dumpIntake;
    FileProgramCommands filePrograms;
    DisplayRecorder panel;
    std::vector<Zuziv_program>& displayed = panel.displayed;
    std::vector<bool>& displayedGuarded = panel.guarded;
};
