#include "app/App.h"

#include <array>
#include <exception>
#include <iostream>

#include "commands/BankTransfer.h"
#include "core/Asker.h"
#include "core/Categories.h"
#include "core/Declaration_Module.h"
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
constexpr const char* DamagedSuffix = ".bad";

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
    if (!Declarations::App_App_Path.empty()) ZZZZZ::RemoveStaleTemporaries(Declarations::App_App_Path);
    // A settings file that cannot be read counts as missing.
    Attempt("reading the settings", [] { return ZZZZZ::ReadWriteIni("R"); });
    Attempt("reading the preferences", [] { return Pref_Module::ReadWritePref("R"); });
    if (!ModuleNew::IsModel(ModuleNew::ZUZIV_MODEL)) {
        int model = 0;
        while (!ModuleNew::IsModel(model)) model = asker_.SelectModel();
        ModuleNew::ZUZIV_MODEL = model;
        if (!ZZZZZ::ReadWriteIni("W")) Outlets::Messages->Notice("Couldn't save the settings.");
    }
    Declaration_Module::LIVEEDIT = true;
    // The factory banks are the model's, so the banks come after the model.
    LoadBanks();
}

void App::LoadBanks() {
    const std::string path = Declarations::App_App_Path + VEV_FileL_Module::BankDataFileName;
    const ZZZZZ::FileRead file = ZZZZZ::Read_File(path, VEV_FileL_Module::LargestAllBanksFile);
    std::string damage = file ? std::string() : file.missing ? std::string() : file.reason;
    if (file && !file.bytes.empty()) damage = VEV_FileL_Module::AllBanksDamage(file.bytes);
    // What it could give is loaded all the same; the rest are factory programs.
    VEV_FileL_Module::PreLoad_App(file.bytes);
    // Only what is there can be lost (a path too long holds nothing).
    if (damage.empty() || !ZZZZZ::SomethingAt(path)) return;

    // The file goes aside before anything can write there, so that the quit
    // cannot save the factory banks over the musician's own.
    std::string reason;
    const std::string kept = ZZZZZ::MoveAside(path, DamagedSuffix, reason);
    const std::string failure = ZZZZZ::ReadFailure(path, damage) + Declarations::NL;
    if (!kept.empty()) {
        Outlets::Messages->Notice(failure + "It was kept as " + kept +
                                  ". Programs it could not give start from the factory banks.");
        return;
    }
    bankFileHeld_ = true;
    Outlets::Messages->Notice(failure + "It could not be kept aside (" + reason +
                              "), so the banks will not be saved over it when the editor quits.");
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
    // MIDI settings never read are not written over.
    if (midiOpened_)
        Attempt("closing MIDI", [] {
            MIDI_OSX_Module::KillMIDI_OSX();
            return true;
        });
    if (bankFileHeld_)
        Outlets::Messages->Notice("The banks were not saved: " + std::string(VEV_FileL_Module::BankDataFileName) +
                                  " could not be read at start-up and stays as it was.");
    else if (!Attempt("saving the banks", [] { return VEV_FileL_Module::PreSave_App(); }))
        Outlets::Messages->Notice("Couldn't save the banks.");
    if (!Attempt("saving the settings", [] { return ZZZZZ::ReadWriteIni("W"); }))
        Outlets::Messages->Notice("Couldn't save the settings.");
    // The offline banks' path list, only in a run that read it (the window was opened).
    if (Phantom_Module::PathListRead &&
        !Attempt("saving the offline bank list", [] { return Phantom_Module::ReadWritePHAN("W"); }))
        Outlets::Messages->Notice("Couldn't save the offline bank list.");
}

bool App::Event_UnhandledException(const char*) { return true; }
