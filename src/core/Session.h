#pragma once
// Paths, the System Exclusive header, the re-entry guard and the table fillers.
#include <cstdint>
#include <string>
#include <vector>

namespace ParameterCatalogue {
struct Catalogue;
}

namespace Session {
// F0 01 <model code>: the start of every request and dump the system sends.
extern std::vector<std::uint8_t> SysexHeader;
// The application folder, ending in the path separator.
extern std::string DataFolderPath;
// Line break used in message texts, listings and exports.
extern std::string LineBreak;
// An option of the MIDI settings file.
extern bool WindowsXpDriver;
// Re-entry guard: while true, values pushed into panels are shown and stored, never sent.
// Set it only through SuppressSending.
extern bool SendSuppressed;
// The developer trace: while true, every edit-buffer dump built and every block
// from the instrument is passed to Outlets::Trace. Off at start.
extern bool TraceOn;

void BuildSysexHeader(int model);
// The model byte of SysexHeader, 0 before it is built.
int HeaderModel();

// Sets SendSuppressed for its lifetime and restores the previous value on every exit path.
class SuppressSending {
public:
    SuppressSending() : previous_(SendSuppressed) { SendSuppressed = true; }
    ~SuppressSending() { SendSuppressed = previous_; }
    SuppressSending(const SuppressSending&) = delete;
    SuppressSending& operator=(const SuppressSending&) = delete;

private:
    bool previous_;
};

// Fills the controller names, the group captions and the labels and ranges of
// the parameter indexes that no panel control owns; run once at start-up.
void LoadLabels();
// Writes the labels and ranges of the panel's parameters 0-110 and the name of
// parameter group 12 from the model's catalogue; run once at start-up. A control
// that proposes no change publishes an empty label and the range 0-0.
void PublishCatalogue(const ParameterCatalogue::Catalogue& catalogue);
void LoadControllerNames();
void LoadAssign();
void LoadDescriptions();
void LoadRanges();

void Reset();
}
