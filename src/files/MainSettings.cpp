#include "files/MainSettings.h"

#include "core/Categories.h"
#include "core/DataFolderFiles.h"
#include "core/Session.h"
#include "core/SettingsLines.h"
#include "core/SharedState.h"
#include "core/WholeFile.h"
#include "keyboards/NoteVelocity.h"
#include "midi/Channel.h"
#include "midi/MidiMessages.h"
#include "model/InstrumentModel.h"

namespace MainSettings {
// ApplyIni overwrites only as many entries as lines were read; later entries keep their earlier
// contents.
std::array<std::string, 50> LinesAsRead;
}

namespace MainSettings {
// 0 means no model was chosen for the next start.
int NextStartModel = 0;

namespace {
constexpr std::size_t FirstCategoryLine = 5;
constexpr std::size_t CategoryLines = 24;

void Read() {
    // A file that cannot be read is kept aside and counts as missing.
    const WholeFile::FileRead file =
        DataFolderFiles::Read(MainSettingsFileName, LargestSettingsFile, "The editor starts from its default settings.");
    // A missing file and an empty one read alike: nothing to take.
    if (!file || file.bytes.empty()) return;
    // The file's bytes are taken as text unchanged.
    ApplyIni(std::string_view(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()));
}
}

void ApplyIni(std::string_view text) {
    const auto lines = SettingsLines::Split(text, MainSettingsLines);
    for (std::size_t i = 0; i < lines.size(); ++i) MainSettings::LinesAsRead[i] = lines[i];
    const auto& LinesAsRead = MainSettings::LinesAsRead;
    MidiMessages::MIDI_IN_NUMBER = SettingsLines::Number(LinesAsRead[2]);
    MidiMessages::MIDI_OUT_NUMBER = SettingsLines::Number(LinesAsRead[3]);
    MidiMessages::MIDI_KBD_NUMBER = SettingsLines::Number(LinesAsRead[4]);
    for (std::size_t n = 0; n < CategoryLines; ++n) ProgramLibrary::CatLabel[n] = LinesAsRead[FirstCategoryLine + n];
    // Kept as written; the status bytes take its low four bits.
    PlayedNotes::MidiChannel = SettingsLines::Number(LinesAsRead[29]);
    SharedState::CubasePatchFileName = LinesAsRead[30];
    SharedState::CakePatchFileName = LinesAsRead[31];
    PlayedNotes::Velocity = SettingsLines::Number(LinesAsRead[32]);
    InstrumentModel::Current = SettingsLines::Number(LinesAsRead[49]);
}

std::string FormatIni() {
    std::array<std::string, MainSettingsLines> lines;
    lines[0] = MainSettings::LinesAsRead[0];
    lines[1] = MainSettings::LinesAsRead[1];
    lines[2] = std::to_string(MidiMessages::MIDI_IN_NUMBER);
    lines[3] = std::to_string(MidiMessages::MIDI_OUT_NUMBER);
    lines[4] = std::to_string(MidiMessages::MIDI_KBD_NUMBER);
    for (std::size_t n = 0; n < CategoryLines; ++n) lines[FirstCategoryLine + n] = ProgramLibrary::CatLabel[n];
    lines[29] = std::to_string(PlayedNotes::MidiChannel);
    lines[30] = SharedState::CubasePatchFileName;
    lines[31] = SharedState::CakePatchFileName;
    lines[32] = std::to_string(PlayedNotes::Velocity);
    lines[48] = MainSettings::LinesAsRead[48];
    // For example, with NextStartModel 2 and the running model 1, the file records 2.
    lines[49] = std::to_string(NextStartModel != 0 ? NextStartModel : InstrumentModel::Current);
    std::string text;
    // Each value passes through SettingsLines::OneLine and ends with a newline.
    for (const auto& line : lines) text += SettingsLines::OneLine(line) + "\n";
    return text;
}

// "R" reads and "W" writes, returning whether the save succeeded. Any other mode, and every read,
// returns true.
bool ReadWriteIni(std::string_view mode) {
    if (mode == "R") Read();
    if (mode == "W") return DataFolderFiles::Save(MainSettingsFileName, FormatIni(), "the settings");
    return true;
}

bool SaveModelForNextStart(int model) {
    // When the data folder is shared, nothing is saved and the model is not recorded.
    if (DataFolderFiles::Shared()) return false;
    NextStartModel = model;
    return ReadWriteIni("W");
}

// Clears the kept lines and the next-start model; the values already applied stay as they are.
void ResetIni() {
    MainSettings::LinesAsRead.fill({});
    NextStartModel = 0;
}
}
