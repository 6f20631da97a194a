#include "app/App.h"

#include <array>

#include "core/Asker.h"
#include "core/Categories.h"
#include "core/Declaration_Module.h"
#include "core/Declarations.h"
#include "core/Program_Module.h"
#include "core/WholeFile.h"
#include "files/MainSettings.h"
#include "files/Pref_Module.h"
#include "files/VEV_FileL_Module.h"
#include "keyboards/Key_Piano_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "model/Model.h"
#include "model/ModelProfile.h"
#include "params/MapModule.h"
#include "phantom/Phantom_Module.h"

namespace {
constexpr int StartVelocity = 100;
constexpr int StartWheelStep = 1;
}

void App::Event_Open(const std::string& dataFolder) {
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
    MIDI_OSX_Module::Initialize_MIDI_OSX();
}

void App::StartMeUp(const std::string& dataFolder) {
    Key_Piano_Module::MIDIVolume = StartVelocity;
    GetSystemFolders(dataFolder);
    ZZZZZ::ReadWriteIni("R");
    Pref_Module::ReadWritePref("R");
    if (!ModuleNew::IsModel(ModuleNew::ZUZIV_MODEL)) {
        int model = 0;
        while (!ModuleNew::IsModel(model)) model = asker_.SelectModel();
        ModuleNew::ZUZIV_MODEL = model;
        if (!ZZZZZ::ReadWriteIni("W")) Outlets::Messages->Notice("Couldn't save the settings.");
    }
    Declaration_Module::LIVEEDIT = true;
    // The factory banks are the model's, so the banks come after the model.
    VEV_FileL_Module::PreLoad_App(ZZZZZ::Open_File(Declarations::App_App_Path + VEV_FileL_Module::BankDataFileName));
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
    MIDI_OSX_Module::KillMIDI_OSX();
    if (!VEV_FileL_Module::PreSave_App()) Outlets::Messages->Notice("Couldn't save the banks.");
    if (!ZZZZZ::ReadWriteIni("W")) Outlets::Messages->Notice("Couldn't save the settings.");
    // The offline banks' path list, only in a run that read it (the window was opened).
    if (Phantom_Module::PathListRead && !Phantom_Module::ReadWritePHAN("W"))
        Outlets::Messages->Notice("Couldn't save the offline bank list.");
}

bool App::Event_UnhandledException(const char*) { return true; }
