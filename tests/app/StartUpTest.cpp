// Start-up and shut-down in a data folder of their own: the first start with
// the model question, a later start from what the first one saved, the bank
// data thresholds, and the files written at the end.
#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>

#include "app/Lifecycle.h"
#include "app/QtApplication.h"
#include "core/Categories.h"
#include "files/FileFakes.h"
#include "files/FileFormats.h"
#include "files/MainSettings.h"
#include "files/Preferences.h"
#include "keyboards/NoteVelocity.h"
#include "midi/MidiMessages.h"
#include "params/NrpnMap.h"
#include "phantom/OfflineBanks.h"
#include "shell/EditorFixture.h"
#include "shell/TraceWindow.h"
#include "support/SharedState.h"
#include "support/WriteLimit.h"

namespace {
namespace fs = std::filesystem;

// Stands in for the start-up model question: each call counts itself, records whether the settings
// file was already on disk at that moment, and returns the next scripted answer.
class ScriptedModelQuestion : public Lifecycle::ModelAsker {
public:
    int SelectModel() override {
        ++asked;
        // The settings file is not there before the answer.
        std::error_code error;
        settingsExistedWhenAsked = fs::exists(Session::DataFolderPath + "kestrune.ini", error);
        // With no answers left the call fails the test, but still returns the Desktop model so
        // that the start-up can go on and the rest of the test still runs.
        if (answers.empty()) {
            ADD_FAILURE() << "the model question was not expected";
            return InstrumentModel::ModelDesktop;
        }
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<int> answers;
    int asked = 0;
    bool settingsExistedWhenAsked = false;
};

// Runs each test as a separate editor run in a fresh temporary data folder, with user notices
// collected in `notices` so that tests can compare their exact text.
class StartUp : public SharedStateTest {
protected:
    void SetUp() override {
        SharedStateTest::SetUp();
        // Notices are routed to `notices` only after the base setup, so nothing said before this
        // point reaches the list.
        Outlets::Messages.Set(&notices);
    }
    // A later run of the application: nothing of this run's memory is left.
    void Restart() {
        // ResetSharedState also clears the notice outlet, so it is set again here; otherwise
        // notices of the next run would be lost.
        ResetSharedState();
        Outlets::Messages.Set(&notices);
    }
    // A first run that chose the Desktop and quit, leaving every file behind.
    void FirstRun() {
        // Only one answer is scripted, so a first run that asked more than once would fail the
        // test.
        question.answers = {InstrumentModel::ModelDesktop};
        Lifecycle app(question);
        app.Event_Open(Folder());
        app.Event_Close();
        Restart();
    }
    std::string Folder() const { return folder.Path().string() + "/"; }

    // Returns a copy of the program bytes, so later changes to the banks do not change what a test
    // compared.
    static Bytes Slot(int bank, int program) {
        return SharedState::Banks[static_cast<std::size_t>(bank)][static_cast<std::size_t>(program)].Data();
    }
    static Bytes FactorySlot(int model, int bank, int program) {
        const auto factory = FileFormats::FactoryBanks(model);
        // Each program is 256 bytes and each bank holds 128 programs. For bank 2, program 127 the
        // offset is (2*128+127)*256 = 98048, the last 256 bytes of a 98304-byte factory image.
        const auto at = static_cast<std::size_t>((bank * 128 + program) * 256);
        return Bytes(factory.begin() + static_cast<std::ptrdiff_t>(at), factory.begin() + static_cast<std::ptrdiff_t>(at + 256));
    }

    TempFolder folder;
    FakeNotices notices;
    ScriptedModelQuestion question;
};

TEST_F(StartUp, FirstStartAsksForTheModelAndBuildsEverythingForIt) {
    // The answer 0 counts as no choice, so the question comes again and the Desktop answer ends
    // it; the two calls are checked below.
    question.answers = {0, InstrumentModel::ModelDesktop};  // no answer is no choice: asked again
    Lifecycle app(question);
    app.Event_Open(Folder());

    EXPECT_EQ(question.asked, 2);
    // The question comes before anything writes kestrune.ini, so a quit during it cannot leave a
    // settings file without a model.
    EXPECT_FALSE(question.settingsExistedWhenAsked);
    // The choice is saved at once, before the end of the run.
    ASSERT_TRUE(fs::exists(folder.File("kestrune.ini")));
    // The model is stored as a line of its own. 37 is the value Current takes for the Desktop
    // answer, as the next checks expect.
    EXPECT_NE(folder.Text("kestrune.ini").find("\n37\n"), std::string::npos);

    EXPECT_EQ(Session::DataFolderPath, Folder());
    EXPECT_EQ(InstrumentModel::Current, 37);
    EXPECT_EQ(Session::SysexHeader, (Bytes{0xF0, 0x01, 0x25}));
    EXPECT_EQ(Slot(0, 0), FactorySlot(37, 0, 0));
    EXPECT_EQ(Slot(2, 127), FactorySlot(37, 2, 127));
    Zuziv_program initial;
    initial.INITIALIZE();
    EXPECT_TRUE(initial.OK());
    EXPECT_EQ(SharedState::EditBuffer, initial);
    EXPECT_NE(NrpnMap::ParameterOfNrpn[0], NrpnMap::NoParameter);
    EXPECT_EQ(SharedState::GroupCaptions[14], "SEQUENCER 1");
    EXPECT_EQ(PlayedNotes::Velocity, 100);
    EXPECT_EQ(Preferences::Values[0], 1);
    EXPECT_EQ(MidiMessages::TransferBanks, -1);
    EXPECT_FALSE(CurrentProgram::EditSendsNrpn);
    EXPECT_TRUE(SharedState::ShowSentProgram);

    // All 32 default category labels, in order. Some names appear twice, and entry 27 is empty;
    // the loop checks each one by index.
    const std::array<const char*, 32> categories = {
        "- Not Assigned -", "Keys",      "Organs",      "Strings",     "Soft Lead", "Bright Lead", "Res Lead",
        "Sync",             "Soft Bass", "Bright Bass", "Res Bass",    "Sub Bass",  "Brass",       "Instruments",
        "Evolution",        "Motion",    "Synth",       "Vox",         "Bells",     "Sound FX",    "Sequence",
        "Percussion",       "Noise",     "Sound FX",    "Harmonics",   "Ring",      "Noise",       "",
        "Bright Bass",      "Res Bass",  "Sub Bass",    "Sound FX"};
    for (std::size_t entry = 0; entry < categories.size(); ++entry)
        EXPECT_EQ(ProgramLibrary::CatLabel[entry], categories[entry]) << entry;
    EXPECT_TRUE(notices.notices.empty());
}

TEST_F(StartUp, ALaterStartTakesTheSavedSettingsAndBanks) {
    {
        question.answers = {InstrumentModel::ModelKeyboard};
        Lifecycle app(question);
        app.Event_Open(Folder());
        SharedState::Banks[1][5].SetName("Kept Across Runs");
        PlayedNotes::Velocity = 90;
        ProgramLibrary::CatLabel[3] = "My Strings";
        app.Event_Close();
    }
    Restart();
    // A separate asker with no answers: any question during this start fails the test.
    ScriptedModelQuestion never;
    Lifecycle app(never);
    app.Event_Open(Folder());
    EXPECT_EQ(never.asked, 0);
    EXPECT_EQ(InstrumentModel::Current, 39);
    EXPECT_EQ(Session::SysexHeader, (Bytes{0xF0, 0x01, 0x27}));
    EXPECT_EQ(SharedState::Banks[1][5].Name(), "Kept Across Runs");
    EXPECT_EQ(Slot(2, 0), FactorySlot(39, 2, 0));
    EXPECT_EQ(PlayedNotes::Velocity, 90);
    EXPECT_EQ(ProgramLibrary::CatLabel[3], "My Strings");
    EXPECT_EQ(ProgramLibrary::CatLabel[24], "");  // names past 23 are not saved
}

TEST_F(StartUp, AnEmptyFirstCategoryBringsBackAllDefaultNames) {
    InstrumentModel::Current = InstrumentModel::ModelDesktop;
    ProgramLibrary::CatLabel[1] = "Mine";
    // The written settings carry "Mine" for entry 1 but an empty first entry. On reading, the
    // empty first entry brings back every default name, so "Mine" is replaced by "Keys".
    folder.Write("kestrune.ini", ToBytes(MainSettings::FormatIni()));
    Restart();
    Lifecycle app(question);
    app.Event_Open(Folder());
    EXPECT_EQ(question.asked, 0);
    EXPECT_EQ(ProgramLibrary::CatLabel[1], "Keys");
    EXPECT_EQ(ProgramLibrary::CatLabel[26], "Noise");
    EXPECT_EQ(ProgramLibrary::CatLabel[27], "");
}

TEST_F(StartUp, BankDataFileIsUsedOnlyAboveItsThresholds) {
    const std::string start(FileFormats::DataStart), end(FileFormats::DataEnd);
    // Builds a bank data file: the start marker, `body` bytes counting through 0 to 250, then the
    // end marker.
    auto file = [&](std::size_t body) {
        Bytes bytes = ToBytes(start);
        for (std::size_t i = 0; i < body; ++i) bytes.push_back(static_cast<std::uint8_t>(i % 251));
        return bytes + ToBytes(end);
    };
    // 99 bytes with no markers at all, below every threshold.
    Bytes ninetyNine(99, 0x11);
    const struct {
        const char* name;
        Bytes contents;
        bool loaded;
    } cases[] = {
        {"99 bytes", ninetyNine, false},
        {"a body of 1000 bytes", file(1000), false},
        {"a body of 1001 bytes", file(1001), true},
    };
    for (const auto& c : cases) {
        Restart();
        InstrumentModel::Current = InstrumentModel::ModelDesktop;
        Session::DataFolderPath = Folder();
        // Writing the settings first means the model is known, so the loop's start-ups ask
        // nothing.
        MainSettings::ReadWriteIni("W");
        folder.Write("zuziv4.dat", c.contents);
        // A second reset means the loop's start-up sees only what is on disk.
        Restart();
        Lifecycle app(question);
        app.Event_Open(Folder());
        // Only a loaded file gives slot 0 of bank 0 from itself: the 256 bytes that follow its
        // first 13. Otherwise the slot is the factory program.
        const Bytes firstBlock = c.loaded ? Bytes(c.contents.begin() + 13, c.contents.begin() + 13 + 256) : FactorySlot(37, 0, 0);
        EXPECT_EQ(Slot(0, 0), firstBlock) << c.name;
        // Even the 1001-byte body fills fewer than four 256-byte programs of bank 0, so bank 1
        // stays factory in every case.
        EXPECT_EQ(Slot(1, 0), FactorySlot(37, 1, 0)) << c.name;
    }
}

TEST_F(StartUp, ShutDownWritesMidiSettingsBanksAndSettingsOnce) {
    question.answers = {InstrumentModel::ModelDesktop};
    Lifecycle app(question);
    app.Event_Open(Folder());
    // The settings file written by the model choice is removed, so its presence afterwards shows
    // that the quit wrote it again.
    fs::remove(folder.File("kestrune.ini"));
    MidiMessages::MIDI_OUT_STRING = "Some:Port";
    app.Event_Close();
    for (const char* name : {"qelzuzmid.ini", "zuziv4.dat", "kestrune.ini"})
        EXPECT_TRUE(fs::exists(folder.File(name))) << name;
    EXPECT_NE(folder.Text("qelzuzmid.ini").find("Some:Port"), std::string::npos);
    // The banks file is written at its full size, whatever the banks hold.
    EXPECT_EQ(folder.Read("zuziv4.dat").size(), FileFormats::AllBanksFileSize);

    // However the quit comes again, nothing more is written.
    for (const char* name : {"qelzuzmid.ini", "zuziv4.dat", "kestrune.ini"}) fs::remove(folder.File(name));
    // The second close finds the shut-down already done, so the removed files stay gone.
    app.Event_Close();
    for (const char* name : {"qelzuzmid.ini", "zuziv4.dat", "kestrune.ini"})
        EXPECT_FALSE(fs::exists(folder.File(name))) << name;
}

TEST_F(StartUp, AQuitBeforeMidiWasOpenedLeavesTheMidiSettingsAsTheyWere) {
    question.answers = {InstrumentModel::ModelDesktop};
    {
        Lifecycle first(question);
        first.Event_Open(Folder());
        MidiMessages::MIDI_OUT_STRING = "Some:Port";
        first.Event_Close();
    }
    Restart();
    const std::string stored = folder.Text("qelzuzmid.ini");
    ASSERT_NE(stored.find("Some:Port"), std::string::npos);
    Lifecycle app(question);
    // Opening stops short of MIDI. The quit must then keep the stored MIDI port line and not
    // overwrite it with this run's empty port, but it still writes the settings.
    app.OpenBeforeMidi(Folder());
    app.Event_Close();
    EXPECT_EQ(folder.Text("qelzuzmid.ini"), stored);
    EXPECT_TRUE(fs::exists(folder.File("kestrune.ini")));
}

// Each write the quit makes that fails is told, in writing order, with its
// file and the system's reason; a full disk too.
TEST_F(StartUp, FailedWritesAtShutDownNameTheirFileAndReason) {
    // The four files are listed in the order the quit writes them; the notices below must follow
    // that order.
    const char* const written[] = {"qelzuzmid.ini", "zuziv4.dat", "kestrune.ini", "ruzevadi.ini"};
    // Builds the expected notice text: what was saved, the file's full path, and the system's
    // reason in brackets.
    const auto saying = [this](const char* what, const char* name, const std::string& reason) {
        return std::string("Couldn't save ") + what + ": " + folder.File(name) + " (" + reason + ")";
    };
    question.answers = {InstrumentModel::ModelDesktop};
    {
        Lifecycle app(question);
        app.Event_Open(Folder());
        // With the offline bank list marked as read, the quit also writes ruzevadi.ini. The second
        // half of the test does not set this, so its notices name only three files.
        OfflineBanks::PathListRead = true;
        // A folder in each file's place: the rename over it fails.
        for (const char* name : written) {
            fs::remove(folder.File(name));
            // A non-empty folder at each file's path makes each replacing write fail, while the
            // other writes still happen.
            fs::create_directories(folder.Path() / name / "inside");
        }
        app.Event_Close();
        EXPECT_EQ(notices.notices, (std::vector<std::string>{saying("the MIDI settings", "qelzuzmid.ini", "it is a folder"),
                                                             saying("the banks", "zuziv4.dat", "it is a folder"),
                                                             saying("the settings", "kestrune.ini", "it is a folder"),
                                                             saying("the offline bank list", "ruzevadi.ini", "it is a folder")}));
    }
    // The folders are cleared, and a fresh first run writes real files again, so the disk-full
    // case has a good banks file to keep.
    for (const char* name : written) fs::remove_all(folder.File(name));
    FirstRun();
    notices.notices.clear();
    Lifecycle app(question);
    app.Event_Open(Folder());
    const Bytes banks = folder.Read("zuziv4.dat");
    {
        // While `diskFull` is in scope, writes fail with "File too large". The scope ends just
        // after the quit, so later reads work.
        const WriteLimit diskFull(8);
        app.Event_Close();
    }
    // With a full disk the quit first backs up the banks as zuziv4.dat.bak. That backup fails too,
    // and its notice comes between the MIDI settings and the banks.
    EXPECT_EQ(notices.notices, (std::vector<std::string>{saying("the MIDI settings", "qelzuzmid.ini", "File too large"),
                                                         saying("the previous banks", "zuziv4.dat.bak", "File too large"),
                                                         saying("the banks", "zuziv4.dat", "File too large"),
                                                         saying("the settings", "kestrune.ini", "File too large")}));
    // The banks are written beside the old file and then moved over it, so a failed write leaves
    // the earlier bytes in place.
    EXPECT_EQ(folder.Read("zuziv4.dat"), banks) << "a failed save keeps the file it would have replaced";
}

// The handler reports that it handled any exception text it is given.
TEST_F(StartUp, UnhandledExceptionsAreHandled) {
    Lifecycle app(question);
    EXPECT_TRUE(app.Event_UnhandledException("anything"));
}

// The whole editor tells a settings file it could not read, and keeps it aside.
TEST(StartUpNotice, ASettingsFileThatCannotBeReadIsToldAndKeptAside) {
    // The whole editor runs here rather than the Lifecycle fixture, so shared state is reset by
    // hand before and after.
    ResetSharedState();
    QTemporaryDir folder;
    const std::string data = folder.path().toStdString() + "/";
    // A non-empty folder where the preferences file should be makes the read fail with "it is a
    // folder".
    fs::create_directories(data + "zuzprf.ini/inside");
    QObject context;
    QtPoster poster{&context};
    LoopbackBus bus{poster};
    LoopbackPortService service{bus};
    AnsweredModel model;
    model.model = InstrumentModel::ModelDesktop;
    RecordedMessages messages;
    UserFiles::FileDialogProvider dialogs;
    ScriptedMenuPresenter menus;
    {
        // The platform services are built from the fakes above. The model answer is preset, so
        // Start needs no input from a person.
        Application application({service, messages, model, dialogs, menus, data});
        ASSERT_TRUE(application.Start());
        EXPECT_EQ(messages.notices,
                  std::vector<std::string>{"The file could not be read: " + data + "zuzprf.ini (it is a folder)\nIt was kept as " +
                                           data + "zuzprf.ini.bad. The editor starts from its default preferences."});
    }
    // The folder was moved aside whole, with its contents still inside it.
    EXPECT_TRUE(fs::is_directory(data + "zuzprf.ini.bad/inside"));
    ResetSharedState();
}

// What the event loop writes to standard error when an event ends in an exception.
TEST(ExceptionTrace, NamesWhatWasThrownTheEventAndItsReceiver) {
    QObject button;
    button.setObjectName("Send");
    QEvent press(QEvent::MouseButtonPress);
    EXPECT_EQ(QtApplication::ExceptionTrace(&button, &press, "vector::_M_range_check"),
              "zuziv: an exception ended an event: vector::_M_range_check; event MouseButtonPress for QObject \"Send\"");
    QEvent timer(QEvent::Timer);
    // With no receiver and an empty exception text, the line falls back to a fixed wording and
    // names the event alone.
    EXPECT_EQ(QtApplication::ExceptionTrace(nullptr, &timer, ""),
              "zuziv: an exception ended an event: (not a standard exception); event Timer");
}

// The line goes to standard error always, and to the trace while its window is open.
TEST(ExceptionTrace, TheLineReachesStandardErrorAndTheOpenTrace) {
    ResetSharedState();
    // Standard error is captured from here, so both reports below are compared in one string.
    testing::internal::CaptureStderr();
    QtApplication::ReportException("zuziv: an exception ended an event: first; event Timer");
    // A report made while no trace window is open must not create one.
    EXPECT_EQ(TraceWindow::Find(), nullptr) << "no trace window is made for it";
    TraceWindow::Get();
    QtApplication::ReportException("zuziv: an exception ended an event: second; event Timer");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "zuziv: an exception ended an event: first; event Timer\n"
              "zuziv: an exception ended an event: second; event Timer\n");
    ASSERT_NE(TraceWindow::Find(), nullptr);
    const std::string shown = TraceWindow::Find()->Text1->toPlainText().toStdString();
    EXPECT_NE(shown.find("second; event Timer"), std::string::npos) << shown;
    // The first report came before the window existed, so only the second appears in it.
    EXPECT_EQ(shown.find("first"), std::string::npos) << shown;
    TraceWindow::Destroy();
    ResetSharedState();
}

// A settings file that cannot be read is kept aside before the quit can save
// defaults over it, and the user is told where; the editor starts all the
// same, and only a missing model asks. Nothing of the file is lost.
TEST_F(StartUp, EachSettingsFileDamagedOrUnreadableIsKeptAside) {
    // The four kinds of damage: a folder in the file's place, two links pointing at each other, a
    // file one byte over the size limit, and bytes that are not a settings file.
    enum Damage { AFolder, ALinkLoop, TooLarge, Junk };
    const struct {
        const char* name;
        Damage damage;
        // Junk gives an empty reason: it is read without a notice, and the defaults are used for
        // whatever does not parse.
        const char* reason;  // told at start-up; empty for none
        const char* consequence;  // told with the reason
        bool asksModel;
        // zuzprf.ini is never written at quit, so its junk must survive byte for byte. The other
        // two files are written again by the quit.
        bool writtenAtQuit;
    } cases[] = {
        {"kestrune.ini", AFolder, "it is a folder", "The editor starts from its default settings.", true, true},
        {"kestrune.ini", ALinkLoop, "Too many levels of symbolic links", "The editor starts from its default settings.", true, true},
        {"kestrune.ini", TooLarge, "it is larger than 1048576 bytes", "The editor starts from its default settings.", true, true},
        {"kestrune.ini", Junk, "", "", true, true},
        {"zuzprf.ini", AFolder, "it is a folder", "The editor starts from its default preferences.", false, false},
        {"zuzprf.ini", ALinkLoop, "Too many levels of symbolic links", "The editor starts from its default preferences.", false, false},
        {"zuzprf.ini", TooLarge, "it is larger than 1048576 bytes", "The editor starts from its default preferences.", false, false},
        {"zuzprf.ini", Junk, "", "", false, false},
        {"qelzuzmid.ini", AFolder, "it is a folder", "The editor starts without stored MIDI ports.", false, true},
        {"qelzuzmid.ini", ALinkLoop, "Too many levels of symbolic links", "The editor starts without stored MIDI ports.",
         false, true},
        {"qelzuzmid.ini", TooLarge, "it is larger than 1048576 bytes", "The editor starts without stored MIDI ports.",
         false, true},
        {"qelzuzmid.ini", Junk, "", "", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.damage));
        // The folder is emptied first, so each case starts from exactly the files FirstRun leaves.
        for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove_all(entry.path());
        FirstRun();
        const std::string path = folder.File(c.name);
        fs::remove(path);
        Bytes contents;
        switch (c.damage) {
        case AFolder: fs::create_directories(path + "/inside"); break;
        case ALinkLoop:
            // Each link points at the other, so resolving either one fails with too many levels of
            // symbolic links.
            fs::create_symlink(path + ".other", path);
            fs::create_symlink(path, path + ".other");
            break;
        case TooLarge:
            // (1u << 20) + 1 = 1048577 bytes, one byte over the 1048576 the reason names.
            contents.assign((1u << 20) + 1, 'k');
            folder.Write(c.name, contents);
            break;
        case Junk:
            contents.resize(3000);
            // Each byte is (i*37+11) cut to 8 bits. This gives 3000 varied bytes with no structure
            // a settings file would have.
            for (std::size_t i = 0; i < contents.size(); ++i) contents[i] = static_cast<std::uint8_t>(i * 37 + 11);
            folder.Write(c.name, contents);
            break;
        }
        notices.notices.clear();
        question.asked = 0;
        question.answers = {InstrumentModel::ModelDesktop};
        Lifecycle app(question);
        app.Event_Open(Folder());
        // Only damage to kestrune.ini loses the model; the other files leave it known, so nothing
        // is asked.
        EXPECT_EQ(question.asked, c.asksModel ? 1 : 0);
        EXPECT_TRUE(InstrumentModel::IsModel(InstrumentModel::Current));
        EXPECT_EQ(Slot(0, 0), FactorySlot(37, 0, 0)) << "the banks are there";
        const std::vector<std::string> expected =
            *c.reason ? std::vector<std::string>{"The file could not be read: " + path + " (" + c.reason + ")\nIt was kept as " +
                                                 path + ".bad. " + c.consequence}
                      : std::vector<std::string>{};
        EXPECT_EQ(notices.notices, expected);
        app.Event_Close();
        // The quit must not add notices about files that were already moved aside.
        EXPECT_EQ(notices.notices, expected) << "the quit says nothing more";
        // What the user had is still there, as it was.
        const std::string kept = *c.reason ? path + ".bad" : path;
        switch (c.damage) {
        case AFolder: EXPECT_TRUE(fs::is_directory(kept + "/inside")); break;
        case ALinkLoop: EXPECT_EQ(fs::read_symlink(kept), path + ".other"); break;
        case TooLarge: EXPECT_EQ(folder.Read(fs::path(kept).filename().string()), contents); break;
        case Junk:
            if (!c.writtenAtQuit) {
                EXPECT_EQ(folder.Read(c.name), contents);
            }
            break;
        }
        if (*c.reason) {
            // After a move aside, a regular file at the original path shows that the quit wrote a
            // new one. zuzprf.ini gets none.
            EXPECT_EQ(fs::is_regular_file(path), c.writtenAtQuit) << "the quit writes a new file beside it";
        }
        Restart();
    }
}

// A data folder whose path is too long for any file in it: nothing can be
// read or written, and start and quit go through and say what failed.
TEST_F(StartUp, ADataPathTooLongToUseStartsAndQuits) {
    // The 300-character folder name is longer than the 255 a single name may have on common file
    // systems, so every file path in it fails with "File name too long".
    const std::string tooLong = Folder() + std::string(300, 'x') + "/";
    question.answers = {InstrumentModel::ModelDesktop};
    Lifecycle app(question);
    app.Event_Open(tooLong);
    // The settings cannot be read, so the model is asked.
    EXPECT_EQ(question.asked, 1);
    EXPECT_EQ(Slot(1, 1), FactorySlot(37, 1, 1));
    const auto saying = [&tooLong](const char* what, const char* name) {
        return std::string("Couldn't save ") + what + ": " + tooLong + name + " (File name too long)";
    };
    // The only write made during start-up is the settings file that keeps the chosen model.
    EXPECT_EQ(notices.notices, std::vector<std::string>{saying("the settings", "kestrune.ini")})
        << "the model could not be kept";
    notices.notices.clear();
    app.Event_Close();
    EXPECT_EQ(notices.notices, (std::vector<std::string>{saying("the MIDI settings", "qelzuzmid.ini"),
                                                         saying("the banks", "zuziv4.dat"),
                                                         saying("the settings", "kestrune.ini")}));
}

// A bank data file that cannot be read whole is kept aside before anything can
// write there, the user is told, and the quit writes a new file beside it.
TEST_F(StartUp, ADamagedBankDataFileIsKeptByteForByte) {
    FirstRun();
    const Bytes whole = folder.Read("zuziv4.dat");
    ASSERT_EQ(whole.size(), FileFormats::AllBanksFileSize);
    const std::string path = folder.File("zuziv4.dat");
    // Bytes_ keeps its underscore so the enumerator does not clash with the Bytes type used in the
    // same struct.
    enum Kind { Bytes_, AFolder, ALinkLoop };
    const struct {
        const char* label;
        Kind kind;
        Bytes contents;
        const char* reason;
        bool earlierBad;  // a zuziv4.dat.bad of an earlier start is there
    } cases[] = {
        {"end marker missing", Bytes_, Bytes(whole.begin(), whole.end() - 13), "it has no end marker", false},
        {"half of it", Bytes_, Bytes(whole.begin(), whole.begin() + 49000), "it has no end marker", false},
        {"five bytes", Bytes_, Bytes{1, 2, 3, 4, 5}, "it has no start marker", true},
        {"empty", Bytes_, Bytes{}, "it is empty", false},
        {"one byte too many in its body", Bytes_,
         [&] {
             Bytes longer = whole;
             // One extra byte inside the body makes it 98305 bytes, one more than the 3*128*256 =
             // 98304 the banks need.
             longer.insert(longer.begin() + 5000, 0x33);
             return longer;
         }(),
         "it holds 98305 bytes of banks, 98304 expected", false},
        {"a folder in its place", AFolder, {}, "it is a folder", false},
        {"a link loop in its place", ALinkLoop, {}, "Too many levels of symbolic links", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case removes what the previous one left, including the link target "loop", so the
        // cases stay independent.
        for (const char* name : {"zuziv4.dat", "zuziv4.dat.bad", "zuziv4.dat.bad.1", "zuziv4.dat.bak", "loop"})
            fs::remove_all(folder.File(name));
        if (c.earlierBad) folder.Write("zuziv4.dat.bad", Bytes{9});
        switch (c.kind) {
        case Bytes_: folder.Write("zuziv4.dat", c.contents); break;
        case AFolder: fs::create_directories(path + "/inside"); break;
        case ALinkLoop:
            // "loop" and zuziv4.dat point at each other, so opening either fails.
            fs::create_symlink(folder.File("loop"), path);
            fs::create_symlink(path, folder.File("loop"));
            break;
        }
        const std::string kept = path + (c.earlierBad ? ".bad.1" : ".bad");
        notices.notices.clear();
        Lifecycle app(question);
        app.Event_Open(Folder());
        EXPECT_EQ(notices.notices,
                  std::vector<std::string>{"The file could not be read: " + path + " (" + c.reason + ")\nIt was kept as " +
                                           kept + ". Programs it could not give start from the factory banks."});
        // symlink_status also sees a link that cannot be resolved, so this proves that even a
        // broken link left the path.
        EXPECT_FALSE(fs::exists(fs::symlink_status(path))) << "nothing is left where the quit writes";
        app.Event_Close();
        EXPECT_EQ(folder.Read("zuziv4.dat").size(), FileFormats::AllBanksFileSize);
        // The damaged file was moved aside and not kept as the previous banks, so no backup is
        // made from it.
        EXPECT_FALSE(fs::exists(folder.File("zuziv4.dat.bak"))) << "the damaged file is no backup";
        switch (c.kind) {
        case Bytes_: EXPECT_EQ(folder.Read(fs::path(kept).filename().string()), c.contents); break;
        case AFolder: EXPECT_TRUE(fs::is_directory(kept + "/inside")); break;
        case ALinkLoop: EXPECT_EQ(fs::read_symlink(kept), folder.File("loop")); break;
        }
        if (c.earlierBad) {
            EXPECT_EQ(folder.Read("zuziv4.dat.bad"), Bytes{9});
        }
        Restart();
    }
}

// When a damaged file cannot even be moved aside, the quit leaves it alone.
TEST_F(StartUp, DamagedFilesThatCannotBeMovedAreNeverSavedOver) {
    // A folder just deep enough that "zuziv4.dat" and "kestrune.ini" fit in a
    // path and "zuziv4.dat.bad" and "kestrune.ini.bad" do not.
    std::string deep = folder.Path().string();
    while (deep.size() + 1 + 200 < 4081) deep += "/" + std::string(200, 'd');
    // The loop adds 200-character parts until fewer than 201 characters are left, then one last
    // part fills the path to exactly 4081. No part is longer than 200 characters.
    deep += "/" + std::string(4081 - deep.size() - 1, 'e');
    // 4081 plus "/zuziv4.dat" (11) is 4092, and plus "/kestrune.ini" (13) is 4094; both fit within
    // Linux's 4096-byte path limit. With ".bad" added they reach 4096 and 4098 characters, which
    // do not fit.
    ASSERT_EQ(deep.size(), 4081u);
    fs::create_directories(deep);
    const std::string banks = deep + "/zuziv4.dat";
    const std::string settings = deep + "/kestrune.ini";
    std::ofstream(banks, std::ios::binary) << "damaged";
    // One byte over the 1048576-byte limit makes the settings unreadable, even though their path
    // can be opened.
    std::ofstream(settings, std::ios::binary) << std::string((1u << 20) + 1, 'k');
    question.answers = {InstrumentModel::ModelDesktop};
    Lifecycle app(question);
    app.Event_Open(deep + "/");
    // The three start-up notices are, in order: the unreadable settings, the refusal to save the
    // chosen model over them, and the unreadable banks.
    ASSERT_EQ(notices.notices.size(), 3u);
    EXPECT_EQ(notices.notices[1], "Couldn't save the settings: " + settings +
                                      " could not be read at start-up and stays as it was.")
        << "the model chosen is not kept over it";
    EXPECT_EQ(notices.notices[0], "The file could not be read: " + settings +
                                      " (it is larger than 1048576 bytes)\nIt could not be kept aside (File name too long), so the editor "
                                      "will not save kestrune.ini when it quits. The editor starts from its default settings.");
    EXPECT_EQ(notices.notices[2], "The file could not be read: " + banks +
                                      " (it has no start marker)\nIt could not be kept aside (File name too long), so the "
                                      "editor will not save zuziv4.dat when it quits. Programs it could not give start "
                                      "from the factory banks.");
    notices.notices.clear();
    app.Event_Close();
    // At quit, the MIDI settings fail only because their path is too long. The banks and settings
    // are refused outright, because neither could be moved aside.
    EXPECT_EQ(notices.notices,
              (std::vector<std::string>{
                  "Couldn't save the MIDI settings: " + deep + "/qelzuzmid.ini (File name too long)",
                  "Couldn't save the banks: " + banks + " could not be read at start-up and stays as it was.",
                  "Couldn't save the settings: " + settings + " could not be read at start-up and stays as it was."}));
    std::ifstream in(banks, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "damaged");
    // The oversized settings file is still exactly 1048577 bytes.
    EXPECT_EQ(fs::file_size(settings), (1u << 20) + 1);
}

TEST_F(StartUp, StartUpRemovesStaleTemporariesAndTheQuitKeepsABackup) {
    FirstRun();
    const Bytes first = folder.Read("zuziv4.dat");
    // A leftover temporary from an interrupted write, dated two hours back so that start-up treats
    // it as stale.
    folder.Write(".zuziv-part-K1lled", Bytes(500, 1));
    fs::last_write_time(folder.File(".zuziv-part-K1lled"), fs::file_time_type::clock::now() - std::chrono::hours(2));
    Lifecycle app(question);
    app.Event_Open(Folder());
    EXPECT_FALSE(fs::exists(folder.File(".zuziv-part-K1lled")));
    SharedState::Banks[0][0].SetName("Changed");
    app.Event_Close();
    // The quit keeps the previous banks as zuziv4.dat.bak before writing the changed ones.
    EXPECT_EQ(folder.Read("zuziv4.dat.bak"), first);
    EXPECT_NE(folder.Read("zuziv4.dat"), first);
    EXPECT_TRUE(notices.notices.empty());
}
}
