// The shell as the user reaches it, built through the composition point: the
// menu bar as a table, every toolbar button pressed, the exit question, a
// model change, the splash's schedule and the category menu of the panel.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <filesystem>
#include <thread>

#include "EditorFixture.h"
#include "ShellJournal.h"
#include "controls/PushButton.h"
#include "core/Categories.h"
#include "editor/SoundEditorPanel.h"
#include "shell/SharedMenus.h"
#include "shell/SplashPicture.h"
#include "shell/SplashWindow.h"

namespace {
namespace fs = std::filesystem;
using Shell = EditorTest;
using ToolWindows::Window;

// The shutdown files the quit test looks for. ShutDownFilesPresent reports them in this order, and
// the tests compare against that order.
constexpr const char* ShutDownFiles[] = {"qelzuzmid.ini", "zuziv4.dat", "kestrune.ini"};

std::string FolderFile(const QTemporaryDir& folder, const char* name) {
    return folder.filePath(name).toStdString();
}

void RemoveShutDownFiles(const QTemporaryDir& folder) {
    // A file that is already absent is not an error here; fs::remove just returns false and the
    // loop goes on.
    for (const char* name : ShutDownFiles) fs::remove(FolderFile(folder, name));
}

std::vector<std::string> ShutDownFilesPresent(const QTemporaryDir& folder) {
    // Follows the array's order and keeps only the names that exist, so an empty result means none
    // of them was written.
    std::vector<std::string> present;
    for (const char* name : ShutDownFiles)
        if (fs::exists(FolderFile(folder, name))) present.emplace_back(name);
    return present;
}

std::string LastLine(const std::string& path) {
    // Keeps the last line read. A missing or empty file yields an empty string, because the loop
    // never runs.
    std::ifstream in(path);
    std::string line, last;
    while (std::getline(in, line)) last = line;
    return last;
}

// One row per menu and item: "menu <name> <caption>", or an item's
// "<name>|<caption>|<shortcut>|<on or off>", "|checked" for a check mark.
std::vector<std::string> MenuRows(const QMenuBar& bar) {
    std::vector<std::string> rows;
    // Each bar action stands for one menu. Its items follow its "menu" row, so the rows read top
    // to bottom as the menus would open.
    for (const QAction* head : bar.actions()) {
        const QMenu* menu = head->menu();
        rows.push_back("menu " + menu->objectName().toStdString() + " " + menu->title().toStdString());
        for (const QAction* item : menu->actions()) {
            if (item->isSeparator()) {
                // A separator row has only its name and "-". It carries no caption, shortcut or
                // state.
                rows.push_back(item->objectName().toStdString() + "|-");
                continue;
            }
            // PortableText gives the same shortcut text on every platform, such as "Ctrl+S". An
            // item with no shortcut leaves the field empty, which is why the ToggleControls row
            // has "||".
            std::string row = item->objectName().toStdString() + "|" + item->text().toStdString() + "|" +
                              item->shortcut().toString(QKeySequence::PortableText).toStdString() + "|" +
                              (item->isEnabled() ? "on" : "off");
            // Only a checked item gets this suffix; an unchecked one adds nothing.
            if (item->isChecked()) row += "|checked";
            rows.push_back(row);
        }
    }
    return rows;
}

TEST_P(Shell, TheMenuBarAsTabled) {
    // Decides which of the two model items carries "|checked" in the expected table.
    const bool desktop = GetParam() == InstrumentModel::ModelDesktop;
    const std::vector<std::string> expected = {
        "menu FileMenu &File",
        "ProgramLoadSingleProgram|Load Single Program|Ctrl+0|on",
        "ProgramSaveSingleProgram|Save Single Program|Ctrl+S|on",
        "UntitledSeparator|-",
        "FilePreferences|Preferences|Ctrl+'|on",
        "UntitledSeparator4|-",
        "FileQuit|Quit|Ctrl+Q|on",
        "menu EditMenu &Edit",
        "ToggleControls|Sequencer/Controls     Home key||on",
        "UntitledSeparator0|-",
        "meuCopyP|Copy Program|Ctrl+C|on",
        "EditPasteProgram|Paste Program|Ctrl+V|on",
        "ProgramWriteProgram|Write Program|Ctrl+W|on",
        "UntitledMenu17|-",
        "meuRenP|Rename Program|Ctrl+N|on",
        "meuIniP|Initialize Program|Ctrl+I|on",
        "menu MIDImnu MIDI",
        "MIDIReceiveCurrentProgram|Receive Current Program|Ctrl+R|on",
        "MIDITransmitCurrentProgram|Transmit Current Program|Ctrl+T|on",
        "UntitledMenu14|-",
        "mueMainSet|Global Settings|Ctrl+G|on",
        "UntitledMenu13|-",
        "meuMIDISet|MIDI Setup|Ctrl+M|on",
        "menu OptionMenu Options",
        "OptionsVPiano|V-Piano|Ctrl+P|on",
        "menu ModelMenu Model",
        std::string("ModelZuzivDesktop|Zuziv Desktop||on") + (desktop ? "|checked" : ""),
        std::string("ModelZuzivKeyboard|Zuziv Keyboard||on") + (desktop ? "" : "|checked"),
        "menu DisplayMenu Display",
        "DisplayM|50 %||on",
        "DisplayM|60 %||on",
        "DisplayM|75 %||on",
        "DisplayM|80 %||on",
        "DisplayM|90 %||on",
        "DisplayM|100 %||on",
        "DisplayM|110 %||on",
        "DisplayM|125 %||on",
        "DisplayM|150 %||on",
        "menu HelpMenu Help",
        "AppleAbout|About||on",
        "HelpHelpOnLine|Help On Line||on",
        "UntitledSeparator3|-",
        "HelpZiruder08OSUpdate|Zuziv OS Update||on",
    };
    // The whole table is compared as one vector, so a change in order, name, caption, shortcut or
    // state fails it.
    EXPECT_EQ(MenuRows(*window->menuBar()), expected);
    // These menu roles tell Qt where each platform expects Quit and About to appear.
    EXPECT_EQ(window->MenuItem("FileQuit")->menuRole(), QAction::QuitRole);
    EXPECT_EQ(window->MenuItem("AppleAbout")->menuRole(), QAction::AboutRole);
}

TEST_P(Shell, ZoomSetsTheContentSizeAndThePanelsFollow) {
    window->show();
    // At 50 % the width is 575, half of 1150. At 150 % it is 1725. ScaleWN follows the chosen
    // percent.
    window->MenuItem("DisplayM", 50)->trigger();
    EXPECT_EQ(window->centralWidget()->size(), QSize(575, 344));
    EXPECT_EQ(window->ScaleWN, 0.5f);
    window->MenuItem("DisplayM", 150)->trigger();
    EXPECT_EQ(window->centralWidget()->size(), QSize(1725, 1034));
    EXPECT_EQ(window->ScaleWN, 1.5f);
}

// Presses a toolbar button in the middle.
void Press(PushButton& button) { QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(button.width() / 2, button.height() / 2)); }

TEST_P(Shell, EveryToolbarButtonIsEnabledOnTheSequencerPage) {
    window->show();
    // The sequencer page shows the two sequencer buttons.
    Press(window->TBar(5));
    ASSERT_EQ(window->Panel_Mode, 1);
    std::vector<std::string> enabled;
    // Collects buttons 0 to 10 in index order. The expected list holds all eleven captions, so
    // every button must be enabled.
    for (int i = 0; i <= 10; ++i)
        if (window->TBar(i).isEnabled()) enabled.push_back(window->TBar(i).Caption);
    EXPECT_EQ(enabled, (std::vector<std::string>{"Receive", "Send", "Snap", "Write", "Program Banks", "Program",
                                                 "Globals", "Morpher", "Genetics", "Seq Tmpl", "Draw Mode"}));
}

TEST_P(Shell, EveryToolbarButtonReachesItsCommandOnceBuilt) {
    // The journal stands in only for the sequencer and snapshot outlets. The windows come from the
    // application's own registry.
    ShellJournal journal;
    Outlets::Sequencer.Set(&journal);
    Outlets::Snapshots.Set(&journal);
    for (Window w : {Window::WriteProgram, Window::ProgramBanks, Window::Globals, Window::Morpher, Window::Genetics})
        application->Windows().Register(w, [] { return std::make_unique<QWidget>(); });
    window->show();
    window->UpdateCommands();
    // True only when the window was made and is visible.
    const auto shown = [this](Window w) {
        const QWidget* made = application->Windows().Find(w);
        return made && made->isVisible();
    };

    // Showing activates the window, which asks for the edit buffer 100 ms later:
    // that answer comes first, so the button's is told apart on a slow machine.
    QTest::qWait(150);
    // One dump is expected only if the window really became active. Waiting for that count before
    // pressing means the +1 after Receive belongs to the button.
    const std::size_t onActivation = window->isActiveWindow() ? 1 : 0;
    ASSERT_TRUE(QTest::qWaitFor([&] { return EditBufferDumpsSent() == onActivation; }, 2000));
    Press(window->TBar(0));  // Receive: the instrument answers the request
    EXPECT_TRUE(QTest::qWaitFor([&] { return EditBufferDumpsSent() == onActivation + 1; }, 2000));
    // A new name makes the edit buffer differ from what the instrument holds, so a match
    // afterwards can only come from Send.
    SharedState::EditBuffer.SetName("Sent By Button");
    Press(window->TBar(1));  // Send
    EXPECT_TRUE(QTest::qWaitFor([&] { return instrument->EditBuffer() == SharedState::EditBuffer.Data(); }, 2000));
    // Button 2 (Snap) reaches the journal's snapshot store. That gives the single "snapshot"
    // entry.
    Press(window->TBar(2));
    EXPECT_EQ(journal.entries, std::vector<std::string>{"snapshot"});
    // Pairs each button with the window it should show. Button 5 is left out because it switches
    // pages.
    const struct {
        int button;
        Window window;
    } windows[] = {{3, Window::WriteProgram}, {4, Window::ProgramBanks}, {6, Window::Globals},
                   {7, Window::Morpher},     {8, Window::Genetics}};
    for (const auto& w : windows) {
        // The button index is streamed so that a failure names the button.
        ASSERT_TRUE(window->TBar(w.button).isEnabled()) << w.button;
        Press(window->TBar(w.button));
        EXPECT_TRUE(shown(w.window)) << WindowName(w.window);
    }

    Press(window->TBar(5));
    EXPECT_EQ(window->Panel_Mode, 1);
    window->UpdateCommands();
    // Button 9 records "templates". Button 10 records the pen menu at the corner computed below.
    Press(window->TBar(9));
    Press(window->TBar(10));
    // The button's bottom-left corner in global coordinates, which the pen menu line must quote.
    const QPoint corner = window->TBar(10).mapToGlobal(QPoint(0, window->TBar(10).height()));
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"snapshot", "templates",
                                                          "pen menu at " + std::to_string(corner.x()) + "," +
                                                              std::to_string(corner.y())}));
    // A second press returns to page 0, and the button's caption goes back to "Sequencer".
    Press(window->TBar(5));
    EXPECT_EQ(window->Panel_Mode, 0);
    EXPECT_EQ(window->TBar(5).Caption, "Sequencer");
}

TEST_P(Shell, QuitAsksAndOnlyYesEndsTheRunWithTheFilesWrittenOnce) {
    window->show();
    // Cleared first, so any file present afterwards was written by the quit.
    RemoveShutDownFiles(folder);
    // With the answer No, the question is asked once, the window stays visible and nothing is
    // written.
    messages.exitAnswer = false;
    window->MenuItem("FileQuit")->trigger();
    EXPECT_EQ(messages.confirmations, std::vector<std::string>{"Are you sure you want to exit?"});
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(ShutDownFilesPresent(folder).empty());

    messages.exitAnswer = true;
    window->MenuItem("FileQuit")->trigger();
    // The second Quit asks again, which makes two confirmations.
    EXPECT_EQ(messages.confirmations.size(), 2u);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(ShutDownFilesPresent(folder), (std::vector<std::string>{"qelzuzmid.ini", "zuziv4.dat", "kestrune.ini"}));

    // However the end is asked for again, nothing more is written.
    RemoveShutDownFiles(folder);
    // Quit and then destroying the application are two more ways to end. The empty check after
    // both shows that neither writes the files a second time.
    application->Quit();
    window = nullptr;
    application.reset();
    EXPECT_TRUE(ShutDownFilesPresent(folder).empty());
}

TEST_P(Shell, AModelChangeAsksToRestartThenAsksTheExitQuestion) {
    window->show();
    const int running = GetParam();
    // The model that is not running, whichever one the test is running with.
    const int other = running == InstrumentModel::ModelDesktop ? InstrumentModel::ModelKeyboard : InstrumentModel::ModelDesktop;
    QAction* otherItem = window->MenuItem(other == InstrumentModel::ModelDesktop ? "ModelZuzivDesktop" : "ModelZuzivKeyboard");
    QAction* runningItem = window->MenuItem(other == InstrumentModel::ModelDesktop ? "ModelZuzivKeyboard" : "ModelZuzivDesktop");
    messages.exitAnswer = false;
    // Answering No still leaves kestrune.ini ending with the other model's number, checked just
    // below.
    otherItem->trigger();
    EXPECT_EQ(messages.notices, std::vector<std::string>{"Please restart the Zuziv Editor."});
    EXPECT_EQ(messages.confirmations, std::vector<std::string>{"Are you sure you want to exit?"});
    EXPECT_EQ(LastLine(FolderFile(folder, "kestrune.ini")), std::to_string(other));
    // No: the editor runs on with the model it started with.
    EXPECT_TRUE(window->isVisible());
    // The running model and its check mark stay as they were until a restart.
    EXPECT_EQ(InstrumentModel::Current, running);
    EXPECT_TRUE(runningItem->isChecked());
    EXPECT_FALSE(otherItem->isChecked());

    // The settings written at the end keep the new model.
    messages.exitAnswer = true;
    // Answering Yes lets close() end the run, and the settings written at exit still end with the
    // other model.
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(LastLine(FolderFile(folder, "kestrune.ini")), std::to_string(other));
}

TEST_P(Shell, TheSplashMakesTheMenusOnTheSecondTickBuildsTheMainWindowOnTheThirdAndShowsItOnTheSixth) {
    // As at launch: nothing made yet but the splash.
    MainWindow::Destroy();
    window = nullptr;
    SharedMenus::Destroy();
    SplashWindow* splash = application->Splash();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->size(), SplashPicture::Size);
    EXPECT_EQ(splash->Labver->text(), "Version " + QCoreApplication::applicationVersion());
    // The splash ticker is expected to run with period 400; the test drives its ticks by hand
    // below.
    EXPECT_EQ(splashTicks.period, 400);
    ASSERT_TRUE(splashTicks.running);

    // The expected state after each of the six ticks: menus from tick 2, the main window from tick
    // 3, and shown on tick 6.
    const struct {
        bool menus;
        bool mainWindow;
        bool shown;
    } after[] = {{false, false, false}, {true, false, false}, {true, true, false},
                 {true, true, false},   {true, true, false},  {true, true, true}};
    int tick = 0;
    for (const auto& state : after) {
        splashTicks.Tick();
        ++tick;
        // Between ticks the loop runs: the hidden window readies its first painting.
        QCoreApplication::processEvents();
        EXPECT_EQ(SharedMenus::Find() != nullptr, state.menus) << "tick " << tick;
        const MainWindow* built = application->ShownMainWindow();
        EXPECT_EQ(built != nullptr, state.mainWindow) << "tick " << tick;
        if (built) {
            EXPECT_EQ(built->isVisible(), state.shown) << "tick " << tick;
            // Once built, the window already has its native window created, even while it is
            // hidden.
            EXPECT_TRUE(built->testAttribute(Qt::WA_WState_Created)) << "tick " << tick;
        }
    }
    window = application->ShownMainWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    // After the sixth tick the splash is hidden and its ticker has stopped.
    EXPECT_FALSE(splash->isVisible());
    EXPECT_FALSE(splashTicks.running);
    EXPECT_EQ(splash->g3(), 9);
}

// The start draws the splash picture on its font thread: there it must come out
// as on this thread, letters included.
TEST_P(Shell, TheSplashShowsThePictureDrawnAheadAsItWouldDrawItself) {
    const QBrush ground(QColor(0xEF, 0xEF, 0xEF));
    QImage elsewhere;
    // join() ends the thread before `elsewhere` is read, so the comparison sees the finished
    // picture.
    std::thread([&] { elsewhere = SplashPicture::Picture(ground, 1.0); }).join();
    EXPECT_EQ(elsewhere, SplashPicture::Picture(ground, 1.0));

    SplashWindow* splash = application->Splash();
    ASSERT_NE(splash, nullptr);
    // A second splash driven by its own manual ticker. The test grabs it and expects the same
    // image as the running splash.
    ManualTicker ticks;
    SplashWindow drawnAtPainting(ticks);
    EXPECT_EQ(splash->grab().toImage(), drawnAtPainting.grab().toImage());
}

TEST_P(Shell, TheCategoryOfThePanelIsChosenFromTheSharedMenu) {
    window->show();
    Settle();
    // The choice is made before the click that opens the shared menu on CurSndC.
    menus.Choose("3 Strings");
    QTest::mouseClick(window->EA().CurSndC, Qt::LeftButton);
    // The category becomes 3, and the label shows the name without its number.
    EXPECT_EQ(SharedState::EditBuffer.Cat(), 3);
    EXPECT_EQ(window->EA().CurSndC->text(), "Strings");
    // The test waits until the instrument's edit buffer holds 3 at index 117.
    EXPECT_TRUE(QTest::qWaitFor([&] { return instrument->EditBuffer()[117] == 3; }, 2000));
    ASSERT_EQ(menus.shown().size(), 1u);
    // Exactly one menu was shown, with 24 entries.
    EXPECT_EQ(menus.shown()[0].menu.size(), 24u);
}

// Every TEST_P in this file runs once for each model.
INSTANTIATE_TEST_SUITE_P(BothModels, Shell, ::testing::Values(InstrumentModel::ModelDesktop, InstrumentModel::ModelKeyboard));
}
