#include "app/Lifecycle.h"

#include <array>
#include <exception>
#include <iostream>

#include "commands/BankTransfer.h"
#include "core/Asker.h"
#include "core/Categories.h"
#include "core/CurrentProgram.h"
#include "core/DataFolderFiles.h"
#include "core/Session.h"
#include "core/SharedState.h"
#include "core/WholeFile.h"
#include "files/FileFormats.h"
#include "files/MainSettings.h"
#include "files/Preferences.h"
#include "keyboards/KeyNotes.h"
#include "keyboards/NoteVelocity.h"
#include "midi/MidiMessages.h"
#include "midi/PortSetup.h"
#include "model/InstrumentModel.h"
#include "model/ModelProfile.h"
#include "params/NrpnMap.h"
#include "phantom/OfflineBanks.h"

namespace {
constexpr int StartVelocity = 100;
constexpr int StartOctave = 36;
constexpr int StartWheelStep = 1;

// One step of start-up or shut-down: whatever it throws stays here, is written
// to standard error and counts as a failed step, so the steps after it run.
template <class Step>
bool Attempt(const char* what, Step step) noexcept {
    try {
        return step();
    } catch (const std::exception& error) {
        std::cerr << "zuziv: " << what << " failed: " << error.what() << std::endl;
    } catch (...) {
        std::cerr << "zuziv: " << what << " failed" << std::endl;
    }
    return false;
}
}

void Lifecycle::Event_Open(const std::string& dataFolder) {
    OpenBeforeMidi(dataFolder);
    OpenMidi();
}

void Lifecycle::OpenBeforeMidi(const std::string& dataFolder) {
    if (opened_) return;
    opened_ = true;
    CurrentProgram::EditSendsNrpn = false;
    MidiMessages::ReceivedQueue = ReceivedChanges{};
    Preferences::Values[0] = StartWheelStep;
    MidiMessages::TransferBanks = -1;
    StartMeUp(dataFolder);

    SharedState::EditBuffer = Zuziv_program{};
    SharedState::EditBuffer.INITIALIZE();
    const ModelProfile& model = *ModelProfile::Current();
    Session::LoadLabels();
    Session::PublishCatalogue(model.catalogue);
    NrpnMap::Load(model);
    if (ProgramLibrary::CatLabel[0].empty()) InitCat();
    Session::BuildSysexHeader(InstrumentModel::Current);
}

void Lifecycle::OpenMidi() {
    if (!opened_ || midiOpened_) return;
    midiOpened_ = true;
    PortSetup::Open();
}

void Lifecycle::StartMeUp(const std::string& dataFolder) {
    PlayedNotes::Velocity = StartVelocity;
    PlayedNotes::octave = StartOctave;
    GetSystemFolders(dataFolder);
    // What a save killed half-way left behind.
    DataFolderFiles::RemoveStaleTemporaries();
    // A settings file that cannot be read is kept aside and counts as missing.
    Attempt("reading the settings", [] { return MainSettings::ReadWriteIni("R"); });
    Attempt("reading the preferences", [] { return Preferences::ReadWritePref("R"); });
    if (!InstrumentModel::IsModel(InstrumentModel::Current)) {
        int model = 0;
        while (!InstrumentModel::IsModel(model)) model = asker_.SelectModel();
        InstrumentModel::Current = model;
        MainSettings::ReadWriteIni("W");
    }
    SharedState::ShowSentProgram = true;
    // The factory banks are the model's, so the banks come after the model.
    LoadBanks();
}

void Lifecycle::LoadBanks() {
    const WholeFile::FileRead file = DataFolderFiles::Read(
        FileFormats::BankDataFileName, FileFormats::LargestAllBanksFile,
        "Programs it could not give start from the factory banks.", [](const std::vector<std::uint8_t>& bytes) {
            return bytes.empty() ? std::string("it is empty") : FileFormats::AllBanksDamage(bytes);
        });
    // What it could give is loaded all the same; the rest are factory programs.
    FileFormats::LoadBankData(file.bytes);
}

void Lifecycle::GetSystemFolders(const std::string& dataFolder) { Session::DataFolderPath = dataFolder; }

void Lifecycle::InitCat() {
    static const std::array<const char*, 32> names = {
        "- Not Assigned -", "Keys",        "Organs",     "Strings",   "Soft Lead", "Bright Lead", "Res Lead",
        "Sync",             "Soft Bass",   "Bright Bass", "Res Bass", "Sub Bass",  "Brass",       "Instruments",
        "Evolution",        "Motion",      "Synth",      "Vox",       "Bells",     "Sound FX",    "Sequence",
        "Percussion",       "Noise",       "Sound FX",   "Harmonics", "Ring",      "Noise",       nullptr,
        "Bright Bass",      "Res Bass",    "Sub Bass",   "Sound FX",
    };
    for (std::size_t entry = 0; entry < names.size(); ++entry)
        if (names[entry]) ProgramLibrary::CatLabel[entry] = names[entry];
}

void Lifecycle::Event_Close() {
    if (!opened_ || closed_) return;
    closed_ = true;
    // A quit asked for it already; a signal has nobody to ask.
    BankTransfer::StopForQuit();
    // MIDI settings never read are not written over. Each save tells its own failure.
    if (midiOpened_)
        Attempt("closing MIDI", [] {
            PortSetup::Close();
            return true;
        });
    Attempt("saving the banks", [] { return FileFormats::SaveBankData(); });
    Attempt("saving the settings", [] { return MainSettings::ReadWriteIni("W"); });
    // The offline banks' path list, only in a run that read it (the window was opened).
    if (OfflineBanks::PathListRead)
        Attempt("saving the offline bank list", [] { return OfflineBanks::ReadWritePathList("W"); });
}

bool Lifecycle::Event_UnhandledException(const char*) { return true; }
