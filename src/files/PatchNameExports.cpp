/*
 * Builds the program names of every bank into two text exports and writes each to the path held in
 * SharedState. The Cubase script is a fixed header, one CubaseBankSegment per bank and a closing
 * "[end]" line. The Cakewalk file is a rule, the patch-name sections, another rule and the
 * instrument definitions. Every line ends with Session::LineBreak, and every name passes through
 * ExportName first. Both writers go through Export, which checks the path with ExportPathUsable,
 * writes the whole text through WholeFile and tells any failure through Outlets::Messages.
 */
#include "files/PatchNameExports.h"

#include <cstdio>
#include <filesystem>

#include "core/Asker.h"
#include "core/Session.h"
#include "core/SharedState.h"
#include "core/WebSite.h"
#include "core/WholeFile.h"
#include "files/FileLinks.h"

namespace PatchNameExports {
namespace {
// WriteCakewalkFile does not try a path shorter than this; it returns empty text instead.
constexpr std::size_t MinimumCakePath = 10;

const std::string& LineBreak() { return Session::LineBreak; }

char BankLetter(int bank) { return static_cast<char>('A' + bank); }

// Zero-padded to three digits: 1 gives "001" and 100 gives "100".
std::string ThreeDigits(int number) {
    char text[8];
    std::snprintf(text, sizeof text, "%03d", number);
    return text;
}

// The 16 name bytes as stored; control bytes become blanks so a name cannot
// break a line of the export.
std::string ExportName(int bank, int slot) {
    // A copy, so blanking its bytes leaves the stored name unchanged.
    std::string name = SharedState::Slot(bank, slot).Name();
    for (char& c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) c = ' ';
    }
    return name;
}

void Line(std::string& text, const std::string& line) { text += line + LineBreak(); }
}

bool ExportPathUsable(const std::string& path) {
    namespace fs = std::filesystem;
    // The error_code overloads make a failing file-system query count as unusable instead of
    // throwing.
    std::error_code error;
    const fs::path file(path);
    if (path.empty() || !file.is_absolute() || !file.has_filename()) return false;
    // An existing folder or other non-regular entry is refused, while a path that does not exist
    // yet passes.
    if (fs::exists(file, error) && !fs::is_regular_file(file, error)) return false;
    // Only a file whose folder already exists is usable; no folder is created here.
    return fs::is_directory(file.parent_path(), error);
}

namespace {
// Writes an export; an unusable path, or a write the system refused with its
// reason (a full disk), is told. `target` names the file in the message.
bool Export(const std::string& path, const std::string& text, const std::string& target) {
    if (!ExportPathUsable(path)) {
        Outlets::Messages->Notice("Invalid Path" + LineBreak() + "Use PatchView's File Menu to set new path to " + target);
        return false;
    }
    const WholeFile::FileWrite written = WholeFile::Write_File(path, text);
    if (!written) Outlets::Messages->Notice(WholeFile::WriteFailure(path, written.reason));
    return static_cast<bool>(written);
}
}

std::string CubaseHeader() {
    std::string text;
    Line(text, "[cubase parse file]");
    Line(text, "[parser version 0001]");
    Line(text, "");
    Line(text, "[creators first name]Quenvale Zuziv");
    Line(text, std::string("[creators last name]") + WebSite::WebAddress);
    Line(text, "[device manufacturer]Waldorf");
    Line(text, "[device name]VEV Zuziv");
    Line(text, "[script name]VEV Zuziv");
    Line(text, "[script version]version 1.00");
    Line(text, "");
    Line(text, "[define patchnames]");
    Line(text, "");
    return text;
}

std::string CubaseBankSegment(const std::string& title, char letter, int number, int bank,
                        const std::vector<std::string>& items) {
    constexpr int GroupSize = 25;
    constexpr int Groups = 4;
    std::string text;
    Line(text, "[g1] " + title);
    for (int group = 0; group < Groups; ++group) {
        // The group heads count from 1: group 1 has first = 26 and the head "[g2] A026 - A050",
        // followed by the lines for slots 25 to 49.
        const int first = group * GroupSize + 1;
        const std::string head = group == 0 ? "[g2]        " : "[g2] ";
        Line(text, head + letter + ThreeDigits(first) + " - " + letter + ThreeDigits(first + GroupSize - 1));
        for (int slot = first - 1; slot < first - 1 + GroupSize; ++slot) {
            // An item the vector lacks prints as the bare bank letter, and items after the
            // hundredth are never read.
            const std::string item = static_cast<std::size_t>(slot) < items.size() ? items[static_cast<std::size_t>(slot)] : "";
            Line(text, "[p3, " + std::to_string(slot) + ", " + std::to_string(number) + ", " + std::to_string(bank) + "] " +
                           letter + item);
        }
    }
    return text;
}

std::string CubaseBanks() {
    std::string text;
    Line(text, "[mode] Programs");
    for (int bank = 0; bank < SharedState::BankCount; ++bank) {
        std::vector<std::string> items;
        // The item text is the slot number counted from 1, two blanks and the name, so slot 0 of
        // bank A becomes the line "[p3, 0, 0, 0] A001  name".
        for (int slot = 0; slot < SharedState::ProgramsPerBank; ++slot)
            items.push_back(ThreeDigits(slot + 1) + "  " + ExportName(bank, slot));
        const char letter = BankLetter(bank);
        text += CubaseBankSegment(std::string("Programs ") + letter, letter, 0, bank, items);
    }
    return text;
}

std::string CubaseScript() { return CubaseHeader() + CubaseBanks() + "[end]" + LineBreak(); }

std::string CakewalkRule() { return "; " + std::string(70, '-') + LineBreak(); }

std::string CakewalkBanks() {
    std::string text;
    Line(text, "");
    for (int bank = 0; bank < SharedState::BankCount; ++bank) {
        const char letter = BankLetter(bank);
        // Slots count from 0 on the left and from 1 in the shown name, so slot 4 of bank B is
        // "4=B005 name".
        Line(text, std::string("[VEV Zuziv Program Bank ") + letter + "]");
        for (int slot = 0; slot < SharedState::ProgramsPerBank; ++slot)
            Line(text, std::to_string(slot) + "=" + letter + ThreeDigits(slot + 1) + " " + ExportName(bank, slot));
        Line(text, "");
    }
    Line(text, "");
    return text;
}

std::string CakewalkInstrument() {
    std::string text;
    Line(text, ".Instrument Definitions");
    Line(text, "");
    Line(text, "[VEV Zuziv Programs]");
    for (int bank = 0; bank < SharedState::BankCount; ++bank)
        Line(text, "Patch[" + std::to_string(bank) + "]=VEV Zuziv Program Bank " + BankLetter(bank));
    Line(text, "[VEV Zuziv Multies]");
    Line(text, "Patch[" + std::to_string(4192) + "]=VEV Zuziv Multi Bank");
    Line(text, "");
    return text;
}

std::string CakewalkScript() {
    return CakewalkRule() + LineBreak() + LineBreak() + ".Patch Names" + LineBreak() + CakewalkBanks() + CakewalkRule() + LineBreak() + LineBreak() +
           CakewalkInstrument() + LineBreak();
}

// text is filled before the write, so the caller holds the script even when Export refuses. report
// only adds the success notice; failures are always told.
bool WriteCubaseFile(std::string& text, bool report) {
    const std::string& path = SharedState::CubasePatchFileName;
    text = CubaseScript();
    if (!Export(path, text, "Cubase script")) return false;
    if (report) Outlets::Messages->Notice("Cubase script created in: " + LineBreak() + path);
    return true;
}

std::string WriteCakewalkFile() {
    const std::string& path = SharedState::CakePatchFileName;
    std::string text = CakewalkScript();
    // The script is built before the length check but dropped when the path is too short. After a
    // failed write the text still comes back, so non-empty text does not mean the file was
    // written.
    if (path.size() < MinimumCakePath) return {};
    if (!Export(path, text, "Cakewalk INS")) return text;
    Outlets::Messages->Notice("Cakewalk Instrument File created in: " + LineBreak() + path);
    return text;
}
}
