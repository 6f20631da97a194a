#include "app/App.h"

#include <array>
#include <exception>
#include <iostream>

#include "commands/BankTransfer.h"
#include "core/Asker.h"
#include "core/Categories.h"
#include "core/Declaration_Module.h"
#include "core/DataFolderFiles.h"
#include "core/Declarations.h"
#include "core/Program_Module.h"
#include "core/WholeFile.h"
#include "files/MainSettings.h"
#include "files/Pref_Module.h"
#include "files/VEV_FileL_Module.h"
#include "keyboards/KeyNotes.h"
#include "keyboards/Key_Piano_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "model/Model.h"
#include "model/ModelProfile.h"
#include "params/MapModule.h"
#include "phantom/Phantom_Module.h"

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

void App::Event_Open(const std::string& dataFolder) {
    OpenBeforeMidi(dataFolder);
    OpenMidi();
}

void App::OpenBeforeMidi(const std::string& dataFolder) {
    if (opened_) return;
    opened_ = true;
    Program_Module::E_FIX = false;
    MIDI_Module::PRMC = ColClass{};
    Pref_Module::Pref_Control[0] = StartWheelStep;
    MIDI_Module::Receive_TYPE = -1;
    StartMeUp(dataFolder);

    Declaration_Module::EVL_EDIT = Zuziv_program{};
    Declaration_Module::EVL_EDIT.INITIALIZE();
    const ModelProfile& model = *ModelProfile::Current();
    Declarations::LoadLabels();
    Declarations::PublishCatalogue(model.catalogue);
    MapModule::Load(model);
    if (PROG_Lib_Module::CatLabel[0].empty()) InitCat();
    Declarations::BuildQHEAD(ModuleNew::ZUZIV_MODEL);
}

void App::OpenMidi() {
    if (!opened_ || midiOpened_) return;
    midiOpened_ = true;
    MIDI_OSX_Module::Initialize_MIDI_OSX();
}

void App::StartMeUp(const std::string& dataFolder) {
    Key_Piano_Module::MIDIVolume = StartVelocity;
    Key_Piano_Module::octave = StartOctave;
    GetSystemFolders(dataFolder);
    // What a save killed half-way left behind.
    DataFolderFiles::RemoveStaleTemporaries();
    // A settings file that cannot be read is kept aside and counts as missing.
    Attempt("reading the settings", [] { return ZZZZZ::ReadWriteIni("R"); });
    Attempt("reading the preferences", [] { return Pref_Module::ReadWritePref("R"); });
    if (!ModuleNew::IsModel(ModuleNew::ZUZIV_MODEL)) {
        int model = 0;
        while (!ModuleNew::IsModel(model)) model = asker_.SelectModel();
        ModuleNew::ZUZIV_MODEL = model;
        ZZZZZ::ReadWriteIni("W");
    }
    Declaration_Module::LIVEEDIT = true;
    // The factory banks are the model's, so the banks come after the model.
    LoadBanks();
}

void App::LoadBanks() {
    const ZZZZZ::FileRead file = DataFolderFiles::Read(
        VEV_FileL_Module::BankDataFileName, VEV_FileL_Module::LargestAllBanksFile,
        "Programs it could not give start from the factory banks.", [](const std::vector<std::uint8_t>& bytes) {
            return bytes.empty() ? std::string("it is empty") : VEV_FileL_Module::AllBanksDamage(bytes);
        });
    // What it could give is loaded all the same; the rest are factory programs.
    VEV_FileL_Module::PreLoad_App(file.bytes);
}

void App::GetSystemFolders(const std::string& dataFolder) { Declarations::App_App_Path = dataFolder; }

void App::InitCat() {
    static const std::array<const char*, 32> names = {
        "- Not Assigned -", "Keys",        "Organs",     "Strings",   "Soft Lead", "Bright Lead", "Res Lead",
        "Sync",             "Soft Bass",   "Bright Bass", "Res Bass", "Sub Bass",  "Brass",       "Instruments",
        "Evolution",        "Motion",      "Synth",      "Vox",       "Bells",     "Sound FX",    "Sequence",
        "Percussion",       "Noise",       "Sound FX",   "Harmonics", "Ring",      "Noise",       nullptr,
        "Bright Bass",      "Res Bass",    "Sub Bass",   "Sound FX",
    };
    for (std::size_t entry = 0; entry < names.size(); ++entry)
        if (names[entry]) PROG_Lib_Module::CatLabel[entry] = names[entry];
}

void App::Event_Close() {
    if (!opened_ || closed_) return;
    closed_ = true;
    // A quit asked for it already; a signal has nobody to ask.
    BankTransfer::StopForQuit();
    // MIDI settings never read are not written over. Each save tells its own failure.
    if (midiOpened_)
        Attempt("closing MIDI", [] {
            MIDI_OSX_Module::KillMIDI_OSX();
            return true;
        });
    Attempt("saving the banks", [] { return VEV_FileL_Module::PreSave_App(); });
    Attempt("saving the settings", [] { return ZZZZZ::ReadWriteIni("W"); });
    // The offline banks' path list, only in a run that read it (the window was opened).
    if (Phantom_Module::PathListRead)
        Attempt("saving the offline bank list", [] { return Phantom_Module::ReadWritePHAN("W"); });
}

bool App::Event_UnhandledException(const char*) { return true; }
