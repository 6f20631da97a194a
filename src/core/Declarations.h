#pragma once
// Paths, the System Exclusive header, the re-entry guard and the table fillers.
#include <cstdint>
#include <string>
#include <vector>

namespace Declarations {
// F0 01 <model code>: the start of every request and dump the system sends.
extern std::vector<std::uint8_t> QHEAD;
// The application folder, ending in the path separator.
extern std::string App_App_Path;
// Line break used in message texts, listings and exports.
extern std::string NL;
// An option of the MIDI settings file.
extern bool XP_ON;
// Re-entry guard: while true, values pushed into panels are shown and stored, never sent.
// Set it only through ScopedGonot.
extern bool GONOT;

void BuildQHEAD(int model);

// Sets GONOT for its lifetime and restores the previous value on every exit path.
class ScopedGonot {
public:
    ScopedGonot() : previous_(GONOT) { GONOT = true; }
    ~ScopedGonot() { GONOT = previous_; }
    ScopedGonot(const ScopedGonot&) = delete;
    ScopedGonot& operator=(const ScopedGonot&) = delete;

private:
    bool previous_;
};

// Fills the controller names, the group captions and the labels and ranges of
// the parameter indexes that no panel control owns; run once at start-up.
void LoadLabels();
void LoadCCLabels();
void LoadAssign();
void LoadDescriptions();
void LoadMinsMaxs();

void Reset();
}
