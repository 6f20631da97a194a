#pragma once
// Export of the program names of banks A-C as instrument definitions: a Cubase
// patch-name script (329 lines, slots 1-100 of each bank) and a Cakewalk .ins
// file (409 lines, all 128 slots). Paths come from the main settings file.
#include <string>
#include <vector>

namespace PatchNameExports {
// Builds the script into text and writes it to SharedState::CubasePatchFileName;
// when report is set, a successful write is confirmed. False when the path is
// unusable or the write failed ("Invalid Path" is shown then).
bool WriteCubaseFile(std::string& text, bool report);
// Builds and writes the Cakewalk file when its path is 10 bytes or longer and
// returns the text; empty when the path was too short to try.
std::string WriteCakewalkFile();

std::string CubaseScript();
std::string CubaseHeader();
std::string CubaseBanks();
// One bank's segment: items 1-100 of the 128 item texts in four groups of 25.
std::string CubaseBankSegment(const std::string& title, char letter, int number, int bank,
                        const std::vector<std::string>& items);
std::string CakewalkScript();
std::string CakewalkBanks();
std::string CakewalkInstrument();
std::string CakewalkRule();

// True for an absolute path naming a file (existing or not) in an existing folder.
bool ExportPathUsable(const std::string& path);
}
