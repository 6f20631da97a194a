/*
 * Runs the application's start and end against the shared module state. Event_Open wires the
 * logic's hooks to members of App and sets start values. StartMeUp then reads the settings and
 * preferences, asks for the model if none is stored, and loads the banks. After that come the edit
 * buffer, labels, the model's NRPN map, categories, header and MIDI. Event_Close and the
 * destructor undo this: the first saves and the second unhooks.
 */
#include "core/App.h"

#include <array>

#include "controls/Key_Piano_Module.h"
#include "core/Declaration_Module.h"
#include "core/Declarations.h"
#include "core/Program_Module.h"
#include "core/ZZZZZ.h"
#include "files/MainSettings.h"
#include "files/Pref_Module.h"
#include "files/VEV_FileL_Module.h"
#include "files/WholeFile.h"
#include "library/PROG_Lib_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/VEV_MIDI_Module.h"
#include "params/MapModule.h"
#include "params/ModuleNew.h"

namespace {
constexpr int StartVelocity = 100;
constexpr int StartWheelStep = 1;

bool isModel(int model) { return model == ModuleNew::ModelDesktop || model == ModuleNew::ModelKeyboard; }
}

void App::Event_Open(const std::string& dataFolder) {
    // A second open does nothing.
    if (opened_) return;
    opened_ = true;
    // Hooks are wired before any module that uses them is started.
    wireLogic();
    Program_Module::E_FIX = false;
    MIDI_Module::PRMC = ColClass{};
    Pref_Module::Pref_Control[0] = StartWheelStep;
    MIDI_Module::Receive_TYPE = -1;
    // The model must be known before the map choice and BuildQHEAD below.
    StartMeUp(dataFolder);

    Declaration_Module::EVL_EDIT = Zuziv_program{};
    Declaration_Module::EVL_EDIT.INITIALIZE();
    Declarations::LoadLabels();
    if (ModuleNew::ZUZIV_MODEL == ModuleNew::ModelDesktop) MapModule::ZuzPamDK();
    else MapModule::ZuzPamKB();
    // Default categories are filled only when entry 0 has no name after start-up.
    if (PROG_Lib_Module::CatLabel[0].empty()) InitCat();
    Declarations::BuildQHEAD(ModuleNew::ZUZIV_MODEL);
    MIDI_OSX_Module::Initialize_MIDI_OSX();
}

void App::StartMeUp(const std::string& dataFolder) {
    Key_Piano_Module::MIDIVolume = StartVelocity;
    GetSystemFolders(dataFolder);
    ZZZZZ::ReadWriteIni("R");
    Pref_Module::ReadWritePref("R");
    if (!isModel(ModuleNew::ZUZIV_MODEL)) {
        int model = 0;
        while (!isModel(model)) model = asker_.SelectModel();
        ModuleNew::ZUZIV_MODEL = model;
        if (!ZZZZZ::ReadWriteIni("W")) Files_Module::Notify("Couldn't save the settings.");
    }
    Declaration_Module::LIVEEDIT = true;
    // The factory banks are the model's, so the banks come after the model.
    VEV_FileL_Module::PreLoad_App(ZZZZZ::Open_File(Declarations::App_App_Path + VEV_FileL_Module::BankDataFileName));
}

void App::GetSystemFolders(const std::string& dataFolder) { Declarations::App_App_Path = dataFolder; }

void App::InitCat() {
    // 32 entries; the null at 27 leaves that entry as it is.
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
    // Closing happens only after an open, and only once.
    if (!opened_ || closed_) return;
    closed_ = true;
    // MIDI stops before the banks and settings are written.
    MIDI_OSX_Module::KillMIDI_OSX();
    if (!VEV_FileL_Module::PreSave_App()) Files_Module::Notify("Couldn't save the banks.");
    if (!ZZZZZ::ReadWriteIni("W")) Files_Module::Notify("Couldn't save the settings.");
}

// Always reports the exception as handled.
bool App::Event_UnhandledException(const char*) { return true; }

void App::wireLogic() {
    VEV_MIDI_Module::SetTargets(&dumpIntake_);
    ZZZZZ::SetSendHooks({Program_Module::BankList, Program_Module::Send_Param_Bulk});
    Files_Module::links.programs = &programLinks_;
}

App::~App() {
    if (!opened_) return;
    VEV_MIDI_Module::SetTargets(nullptr);
    // Clears the file links only if they still point at this object.
    if (Files_Module::links.programs == &programLinks_) Files_Module::links.programs = nullptr;
}

void App::ProgramLinks::Send_Edit_Program(const Zuziv_program& program) { ZZZZZ::Send_Edit_Program(program, true); }
void App::ProgramLinks::BankList(int bank, int slot) { Program_Module::BankList(bank, slot); }
