#pragma once
// The application's own start and end: Event_Open brings the shared state into
// its start values in a fixed order (settings, preferences, the model question
// on a first start, the banks, the edit buffer, the tables, the NRPN map, the
// categories, the System Exclusive header, MIDI); Event_Close writes the MIDI
// settings, the banks and the main settings, once however the quit comes.
#include <string>

#include "core/DumpIntake.h"
#include "files/FileLinks.h"

class App {
public:
    // The "Select Zuziv Model" question: answers 37 (Desktop) or 39 (Keyboard).
    // It only answers; start-up stores the choice and writes the settings.
    class ModelAsker {
    public:
        virtual ~ModelAsker() = default;
        virtual int SelectModel() = 0;
    };

    explicit App(ModelAsker& asker) : asker_(asker) {}
    // Nothing of the logic points into the application once it is gone.
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // dataFolder is where every settings and data file lives, ending with its
    // separator. The MIDI service is the one MIDI_OSX_Module was given.
    void Event_Open(const std::string& dataFolder);
    // A write that fails is reported through Files_Module's notices.
    void Event_Close();
    // An exception that escaped an event handler: that handler's event ends there
    // and the application runs on. Always true (handled).
    bool Event_UnhandledException(const char* what);

    // The default category names, entries 0-31 (27 stays as it is).
    static void InitCat();

private:
    void StartMeUp(const std::string& dataFolder);
    void GetSystemFolders(const std::string& dataFolder);
    void wireLogic();

    // What the file readers need of the program store.
    class ProgramLinks : public Files_Module::ProgramLinks {
    public:
        void Send_Edit_Program(const Zuziv_program& program) override;
        void BankList(int bank, int slot) override;
    };

    ModelAsker& asker_;
    DumpIntake dumpIntake_;
    ProgramLinks programLinks_;
    bool opened_ = false;
    bool closed_ = false;
};
