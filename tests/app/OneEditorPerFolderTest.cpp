// One editor per data folder: a second editor started on a folder the first
// one uses (the real zuziv-editor in a process of its own) is asked whether to
// quit, and whatever it does, it writes none of the folder's files; the lock
// of an editor that died is taken over without a question.
#include <gtest/gtest.h>

#include <QTest>
#include <csignal>
#include <filesystem>
#include <map>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/DataFolderFiles.h"
#include "files/MainSettings.h"
#include "files/Preferences.h"
#include "phantom/OfflineBanks.h"
#include "shell/EditorFixture.h"
#include "shell/PanelCommands.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;

// The real editor on the folder, offscreen; ended by its id.
class EditorProcess {
public:
    explicit EditorProcess(const std::string& folder) {
        std::vector<std::string> environment{"ZUZIV_HOME=" + folder, "QT_QPA_PLATFORM=offscreen"};
        for (char** entry = environ; *entry; ++entry)
            if (std::string_view(*entry).rfind("ZUZIV_HOME=", 0) != 0 &&
                std::string_view(*entry).rfind("QT_QPA_PLATFORM=", 0) != 0)
                environment.emplace_back(*entry);
        std::vector<char*> envp;
        for (auto& entry : environment) envp.push_back(entry.data());
        envp.push_back(nullptr);
        std::string path = ZUZIV_EDITOR_PATH;
        char* argv[] = {path.data(), nullptr};
        if (posix_spawn(&pid_, path.c_str(), nullptr, nullptr, argv, envp.data()) != 0) pid_ = 0;
    }
    ~EditorProcess() {
        if (pid_ > 0) End(SIGKILL);
    }
    EditorProcess(const EditorProcess&) = delete;
    EditorProcess& operator=(const EditorProcess&) = delete;

    pid_t Id() const { return pid_; }
    bool Running() const { return pid_ > 0 && ::waitpid(pid_, nullptr, WNOHANG) == 0; }
    // Sends the signal and waits for the end (30 s at most); true when it ended.
    bool End(int signal) {
        ::kill(pid_, signal);
        for (int waited = 0; waited < 300; ++waited) {
            if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = 0;
                return true;
            }
            ::usleep(100000);
        }
        return false;
    }

private:
    pid_t pid_ = 0;
};

// Every file of the folder with its bytes and time of writing.
using FolderState = std::map<std::string, std::pair<std::string, fs::file_time_type>>;
FolderState StateOf(const std::string& folder) {
    FolderState state;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        state[entry.path().string()] = {std::string(std::istreambuf_iterator<char>(in), {}), entry.last_write_time()};
    }
    return state;
}

class OneEditorPerFolder : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSharedState();
        // Settings with the Desktop, so that no model question holds the first editor up.
        std::ofstream settings(Folder() + MainSettings::MainSettingsFileName);
        for (std::size_t line = 0; line + 1 < MainSettings::MainSettingsLines; ++line) settings << "\n";
        settings << InstrumentModel::ModelDesktop << "\n";
    }
    void TearDown() override { ResetSharedState(); }

    std::string Folder() const { return folder.path().toStdString() + "/"; }
    std::string LockFile() const { return Folder() + Application::LockFileName; }
    // The lock file names the process once it holds the folder.
    bool Holds(const EditorProcess& editor) const {
        std::ifstream lock(LockFile());
        long long pid = 0;
        return lock >> pid && pid == editor.Id();
    }
    std::unique_ptr<Application> Editor() {
        return std::make_unique<Application>(
            PlatformServices{service, messages, model, dialogs, menus, Folder(), &splashTicks});
    }

    QTemporaryDir folder;
    QObject context;
    QtPoster poster{&context};
    LoopbackBus bus{poster};
    LoopbackPortService service{bus};
    AnsweredModel model;
    RecordedMessages messages;
    UserFiles::FileDialogProvider dialogs;
    ScriptedMenuPresenter menus;
    ManualTicker splashTicks;
};

TEST_F(OneEditorPerFolder, ASecondEditorNeverWritesTheFirstOnesFiles) {
    model.model = InstrumentModel::ModelKeyboard;
    EditorProcess first(Folder());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Holds(first); }, 60000)) << "the first editor takes the folder";
    const FolderState before = StateOf(Folder());

    // Asked, and the answer is to quit: nothing starts.
    messages.exitAnswer = true;
    {
        auto second = Editor();
        EXPECT_FALSE(second->Start());
    }
    ASSERT_EQ(messages.confirmations.size(), 1u);
    const std::string& question = messages.confirmations[0];
    EXPECT_EQ(question.rfind("Another Zuziv Editor (process " + std::to_string(first.Id()), 0), 0u) << question;
    EXPECT_NE(question.find("uses the data folder " + Folder() + ".\n\nQuit this one?"), std::string::npos) << question;
    EXPECT_EQ(StateOf(Folder()), before);
    ResetSharedState();

    // Going on: it runs, and neither the model choice, the preferences, the
    // offline bank list nor the quit writes anything there.
    messages = {};
    messages.exitAnswer = false;
    {
        auto second = Editor();
        ASSERT_TRUE(second->Start());
        EXPECT_TRUE(DataFolderFiles::Shared());
        MainWindow::Get();
        EXPECT_EQ(InstrumentModel::Current, InstrumentModel::ModelDesktop) << "the folder's settings are read";
        messages.exitAnswer = true;
        PanelCommands::ChangeModel(InstrumentModel::ModelKeyboard);
        Preferences::Values[0] = -1;
        EXPECT_FALSE(Preferences::ReadWritePref("W"));
        OfflineBanks::ReadWritePathList("R");
        OfflineBanks::LogPhantomPath("/elsewhere/bank.m_b", 0);
        second->Quit();
    }
    EXPECT_EQ(messages.notices.size(), 1u) << "only the model choice is told it cannot be kept";
    EXPECT_EQ(StateOf(Folder()), before);
    ResetSharedState();

    // The real editor started second asks too, and a signal while it asks ends it unwritten.
    {
        EditorProcess second(Folder());
        QTest::qWait(3000);
        EXPECT_TRUE(second.Running()) << "it waits for the answer";
        EXPECT_TRUE(second.End(SIGTERM));
    }
    EXPECT_EQ(StateOf(Folder()), before);
    EXPECT_TRUE(Holds(first));

    // The first one's quit writes its files and gives the folder up.
    ASSERT_TRUE(first.End(SIGTERM));
    for (const char* name : {"qelzuzmid.ini", "zuziv4.dat", "kestrune.ini"})
        EXPECT_TRUE(fs::exists(Folder() + name)) << name;
    EXPECT_FALSE(fs::exists(LockFile()));
}

TEST_F(OneEditorPerFolder, TheLockOfAnEditorThatDiedIsTakenOver) {
    {
        EditorProcess killed(Folder());
        ASSERT_TRUE(QTest::qWaitFor([&] { return Holds(killed); }, 60000));
        ASSERT_TRUE(killed.End(SIGKILL));
    }
    ASSERT_TRUE(fs::exists(LockFile())) << "a killed editor leaves its lock";
    {
        auto editor = Editor();
        ASSERT_TRUE(editor->Start());
        EXPECT_TRUE(messages.confirmations.empty()) << "nobody else uses the folder";
        EXPECT_FALSE(DataFolderFiles::Shared());
        fs::remove(Folder() + "zuziv4.dat");
        editor->Quit();
    }
    EXPECT_TRUE(fs::exists(Folder() + "zuziv4.dat"));
}
}
