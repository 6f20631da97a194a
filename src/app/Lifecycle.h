#pragma once
// The application's own start and end: Event_Open brings the shared state into
// its start values in a fixed order (settings, preferences, the model question
// on a first start, the banks, the edit buffer, the tables, the NRPN map, the
// categories, the System Exclusive header, MIDI); Event_Close writes the MIDI
// settings, the banks, the main settings and (once read) the offline banks'
// path list, once however the quit comes.
// Neither throws: a settings or bank data file that cannot be read (whole) is
// kept aside as <name>.bad (or the next free name) and the user told, so the
// quit never saves over it (DataFolderFiles).
#include <string>

class Lifecycle {
public:
    // The "Select Zuziv Model" question: answers 37 (Desktop) or 39 (Keyboard).
    // It only answers; start-up stores the choice and writes the settings.
    class ModelAsker {
    public:
        virtual ~ModelAsker() = default;
        virtual int SelectModel() = 0;
    };

    explicit Lifecycle(ModelAsker& asker) : asker_(asker) {}
    Lifecycle(const Lifecycle&) = delete;
    Lifecycle& operator=(const Lifecycle&) = delete;

    // dataFolder is where every settings and data file lives, ending with its
    // separator. MIDI opens on the port service wired to Outlets::Ports.
    void Event_Open(const std::string& dataFolder);
    // Event_Open in its two steps, for a caller with work to do between them
    // while the MIDI client opens: everything before MIDI, then MIDI.
    void OpenBeforeMidi(const std::string& dataFolder);
    void OpenMidi();
    // A write that fails is reported through Outlets::Messages, naming the file
    // and the reason; a run sharing its data folder writes nothing.
    void Event_Close();
    // An exception that escaped an event handler: that handler's event ends there
    // and the application runs on. Always true (handled).
    bool Event_UnhandledException(const char* what);

    // The default category names, entries 0-31 (27 stays as it is).
    static void InitCat();

private:
    void StartMeUp(const std::string& dataFolder);
    void GetSystemFolders(const std::string& dataFolder);
    void LoadBanks();

    ModelAsker& asker_;
    bool opened_ = false;
    bool midiOpened_ = false;
    bool closed_ = false;
};
