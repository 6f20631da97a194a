#include "files/MainSettings.h"

#include "core/Categories.h"
#include "core/Declaration_Module.h"
#include "core/DataFolderFiles.h"
#include "core/Declarations.h"
#include "core/SettingsLines.h"
#include "core/WholeFile.h"
#include "keyboards/Key_Piano_Module.h"
#include "midi/Channel.h"
#include "midi/MIDI_Module.h"
#include "model/Model.h"

namespace Declarations {
std::array<std::string, 50> sss;
}

namespace ZZZZZ {
int NextStartModel = 0;

namespace {
constexpr std::size_t FirstCategoryLine = 5;
constexpr std::size_t CategoryLines = 24;

void Read() {
    // A file that cannot be read is kept aside and counts as missing.
    const ZZZZZ::FileRead file =
        DataFolderFiles::Read(MainSettingsFileName, LargestSettingsFile, "The editor starts from its default settings.");
    // A missing file and an empty one read alike: nothing to take.
    if (!file || file.bytes.empty()) return;
    ApplyIni(std::string_view(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()));
}
}

void ApplyIni(std::string_view text) {
    const auto lines = SettingsLines::Split(text, MainSettingsLines);
    for (std::size_t i = 0; i < lines.size(); ++i) Declarations::sss[i] = lines[i];
    const auto& sss = Declarations::sss;
    MIDI_Module::MIDI_IN_NUMBER = SettingsLines::Number(sss[2]);
    MIDI_Module::MIDI_OUT_NUMBER = SettingsLines::Number(sss[3]);
    MIDI_Module::MIDI_KBD_NUMBER = SettingsLines::Number(sss[4]);
    for (std::size_t n = 0; n < CategoryLines; ++n) PROG_Lib_Module::CatLabel[n] = sss[FirstCategoryLine + n];
    // Kept as written; the status bytes take its low four bits.
    Key_Piano_Module::MIDI_CH = SettingsLines::Number(sss[29]);
    Declaration_Module::CubasePatchFileName = sss[30];
    Declaration_Module::CakePatchFileName = sss[31];
    Key_Piano_Module::MIDIVolume = SettingsLines::Number(sss[32]);
    ModuleNew::ZUZIV_MODEL = SettingsLines::Number(sss[49]);
}

std::string FormatIni() {
    std::array<std::string, MainSettingsLines> lines;
    lines[0] = Declarations::sss[0];
    lines[1] = Declarations::sss[1];
    lines[2] = std::to_string(MIDI_Module::MIDI_IN_NUMBER);
    lines[3] = std::to_string(MIDI_Module::MIDI_OUT_NUMBER);
    lines[4] = std::to_string(MIDI_Module::MIDI_KBD_NUMBER);
    for (std::size_t n = 0; n < CategoryLines; ++n) lines[FirstCategoryLine + n] = PROG_Lib_Module::CatLabel[n];
    lines[29] = std::to_string(Key_Piano_Module::MIDI_CH);
    lines[30] = Declaration_Module::CubasePatchFileName;
    lines[31] = Declaration_Module::CakePatchFileName;
    lines[32] = std::to_string(Key_Piano_Module::MIDIVolume);
    lines[48] = Declarations::sss[48];
    lines[49] = std::to_string(NextStartModel != 0 ? NextStartModel : ModuleNew::ZUZIV_MODEL);
    std::string text;
    for (const auto& line : lines) text += SettingsLines::OneLine(line) + "\n";
    return text;
}

bool ReadWriteIni(std::string_view mode) {
    if (mode == "R") Read();
    if (mode == "W") return DataFolderFiles::Save(MainSettingsFileName, FormatIni(), "the settings");
    return true;
}

bool SaveModelForNextStart(int model) {
    if (DataFolderFiles::Shared()) return false;
    NextStartModel = model;
    return ReadWriteIni("W");
}

void ResetIni() {
    Declarations::sss.fill({});
    NextStartModel = 0;
}
}
