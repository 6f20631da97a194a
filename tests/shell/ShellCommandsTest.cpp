// The shell's commands without a window: the panel command codes, the menu
// items, the model switch, the shared category menu, the splash schedule and
// the trace lines, against a journal of what they reach and the recorded wire.
#include <gtest/gtest.h>

#include <filesystem>

#include "ShellJournal.h"
#include "commands/CommandsTestSupport.h"
#include "core/Categories.h"
#include "core/SentDumps.h"
#include "core/Trace.h"
#include "files/FileFakes.h"
#include "files/MainSettings.h"
#include "midi/MidiInput.h"
#include "shell/MainMenuBar.h"
#include "shell/PanelCommands.h"
#include "shell/SharedMenus.h"
#include "shell/SplashSchedule.h"
#include "shell/TraceLines.h"

namespace {
using Entries = std::vector<std::string>;

// The journal, with each message sent to the instrument added in order.
class ShellCommands : public CommandsTest {
protected:
    // The fakes take the notice and file-dialog outlets, so dialogs and notices are recorded
    // instead of shown.
    void SetUp() override {
        CommandsTest::SetUp();
        journal.Wire(true);
        Outlets::Messages.Set(&messages);
        Outlets::FileDialogs.Set(&dialogs);
    }

    // What the last command did: journal entries, then messages sent, dialogs and notices.
    Entries Done() {
        // Effects are listed in a fixed order: journal entries, then the sent messages, then
        // dialog titles, then notices. Every store is emptied afterwards, so the next call sees
        // only new effects.
        Entries done = journal.entries;
        for (const Bytes& message : Wire()) {
            // Messages of up to 8 bytes are shown whole and longer ones by their first 4 bytes. A
            // 5-byte request gives "sent 5: F0 1 25 6 F7 " and a 298-byte dump gives "sent 298: F0
            // 1 25 3 ".
            const std::size_t shown = message.size() <= 8 ? message.size() : 4;
            done.push_back("sent " + std::to_string(message.size()) + ": " +
                           TraceLines::HexForm(std::span(message).first(shown)));
        }
        for (const auto& dialog : dialogs.shown) done.push_back("dialog " + dialog.title);
        for (const auto& notice : messages.notices) done.push_back("notice " + notice);
        journal.entries.clear();
        port.sent.clear();
        dialogs.shown.clear();
        messages.notices.clear();
        return done;
    }

    ShellJournal journal;
    FakeNotices messages;
    FakeDialogs dialogs;
};

TEST_F(ShellCommands, EachPanelCodeReachesItsCommand) {
    // A patterned edit buffer gives the send codes a program to dump.
    SharedState::EditBuffer = Pattern(1);
    const struct {
        int code;
        int value;
        Entries done;
    } cases[] = {
        {98, 0, {"page 98"}},
        {97, 0, {"page 97"}},
        {71, 0, {"sent 5: F0 1 25 6 F7 "}},
        {70, 0, {"sent 298: F0 1 25 3 "}},
        {800, 0, {"snapshot"}},
        {104, 0, {"show WriteProgram"}},
        {503, 0, {"show Genetics"}},
        {106, 0, {"show Globals"}},
        {505, 0, {"show Morpher"}},
        {76, 0, {}},
        {74, 0, {"pen menu at 623,38"}},
        {200, 0, {"show Piano"}},
        {508, 0, {"show OfflineBanks"}},
        {99, 0, {"show ProgramBanks"}},
        {300, 0, {"functions on track 0"}},
        {303, 0, {"functions on track 3"}},
        {500, 0, {"step editor on track 0"}},
        {502, 0, {"step editor on track 2"}},
        {PanelCommands::StepEditorTrack4, 0, {"step editor on track 3"}},
        {400, 0, {"reset track 0"}},
        {403, 0, {"reset track 3"}},
        {600, 1, {"link 600 1"}},
        {601, 1, {"link 601 1"}},
        {700, 0, {"templates"}},
        // Codes no control sends, and the bank manager and snapshot windows'
        // codes, which the dispatcher does not reach (501 is a step editor here).
        {0, 0, {}},
        {304, 0, {}},
        {404, 0, {}},
        {501, 0, {"step editor on track 1"}},
        {506, 0, {}},
        {9999, 0, {}},
    };
    for (const auto& c : cases) {
        PanelCommands::SendCommandMessage(3, c.code, 17, c.value);
        // Done() is called after each code so that each code's effects are checked alone.
        EXPECT_EQ(Done(), c.done) << c.code;
    }
    EXPECT_TRUE(ParameterRouting::SYNCosc);
    EXPECT_TRUE(ParameterRouting::SYNCenv);
    // By now 600 and 601 have been sent with value 1, leaving both switches on. Sending 601 with 0
    // turns SYNCenv off and is journaled as "link 601 0".
    PanelCommands::SendCommandMessage(0, 601, 0, 0);
    EXPECT_FALSE(ParameterRouting::SYNCenv);
    EXPECT_EQ(Done(), (Entries{"link 601 0"}));
}

TEST_F(ShellCommands, ACommandIsAvailableOnlyWhereItsTargetIsBuilt) {
    std::vector<int> codes;
    // Every code from first to last, inclusive, of each table row is collected. This includes
    // codes the dispatcher above ignores, such as 506.
    for (const PanelCommands::CommandRow& row : PanelCommands::CommandTable())
        for (int code = row.first; code <= row.last; ++code) codes.push_back(code);
    const auto available = [&codes] {
        std::vector<int> can;
        for (int code : codes)
            if (PanelCommands::CommandAvailable(code)) can.push_back(code);
        return can;
    };

    // Nothing but the editor itself: the pages, receive, send and the link switches.
    journal.windowsBuilt = false;
    journal.sequencerBuilt = false;
    Outlets::Snapshots.Clear();
    // With no windows, no sequencer and no snapshot outlet, only these six codes are offered, in
    // table order.
    EXPECT_EQ(available(), (std::vector<int>{98, 97, 71, 70, 600, 601}));

    journal.windowsBuilt = true;
    journal.sequencerBuilt = true;
    journal.Wire(true);
    std::vector<int> all = codes;
    std::erase(all, 76);
    // With everything built, every table code but 76 is offered. Code 76 also left no entry in the
    // dispatch test.
    EXPECT_EQ(available(), all);
    EXPECT_FALSE(PanelCommands::CommandAvailable(9999));
}

TEST_F(ShellCommands, EachMenuItemRunsItsCommand) {
    SharedState::EditBuffer = Pattern(4, "Edited");
    const struct {
        const char* name;
        int index;
        Entries done;
    } cases[] = {
        {"ProgramLoadSingleProgram", 0, {"dialog Load Zuziv Program"}},
        {"ProgramSaveSingleProgram", 0, {"dialog Save Zuziv Program As"}},
        {"FilePreferences", 0, {"show Preferences"}},
        {"FileQuit", 0, {"close main window"}},
        {"ToggleControls", 0, {"switch pages"}},
        {"meuCopyP", 0, {}},
        {"EditPasteProgram", 0, {"sent 298: F0 1 25 3 "}},
        {"ProgramWriteProgram", 0, {"show WriteProgram"}},
        {"meuRenP", 0, {"rename ED"}},
        {"meuIniP", 0, {"sent 298: F0 1 25 3 "}},
        {"MIDIReceiveCurrentProgram", 0, {"sent 5: F0 1 25 6 F7 "}},
        {"MIDITransmitCurrentProgram", 0, {"sent 298: F0 1 25 3 "}},
        {"mueMainSet", 0, {"show Globals"}},
        {"meuMIDISet", 0, {"show MidiSetup"}},
        {"OptionsVPiano", 0, {"show Piano"}},
        {"DisplayM", 75, {"size 862x517"}},
        {"AppleAbout", 0, {"show About"}},
        {"HelpHelpOnLine", 0, {"browse https://www.zuziv.example/"}},
        {"HelpZiruder08OSUpdate", 0, {"show OsUpdate"}},
    };
    for (const auto& c : cases) {
        // Each item's action is passed its own index. The display item at 75 gives "size 862x517",
        // the same as the 75 % row of ZoomSize below.
        const MainMenuBar::Item* item = MainMenuBar::Find(c.name, c.index);
        ASSERT_NE(item, nullptr) << c.name;
        item->action(item->index);
        EXPECT_EQ(Done(), c.done) << c.name;
    }
    // Copy left the edit buffer alone on the clipboard; Paste put it into the current slot.
    EXPECT_EQ(SharedState::Clipboard, std::vector<Zuziv_program>{Pattern(4, "Edited")});
    EXPECT_EQ(Slot(CurrentProgram::Bank, CurrentProgram::Number), Pattern(4, "Edited"));

    // Global Settings with no model does nothing.
    InstrumentModel::Current = 0;
    MainMenuBar::Find("mueMainSet")->action(0);
    EXPECT_EQ(Done(), Entries{});
}

// The height holds the toolbar strip at the zoom: 10 pixels at 50 %, 30 at 150 %.
TEST_F(ShellCommands, ZoomSizesDropTheFraction) {
    const struct {
        int percent;
        MainMenuBar::Size size;
    } cases[] = {{50, {575, 344}},   {60, {690, 413}},   {75, {862, 517}},   {80, {920, 551}},  {90, {1035, 619}},
                 {100, {1150, 689}}, {110, {1265, 758}}, {125, {1437, 862}}, {150, {1725, 1034}}};
    // The fraction is dropped: 75 % of 1150 is 862.5, which gives 862.
    for (const auto& c : cases) EXPECT_EQ(MainMenuBar::ZoomSize(c.percent), c.size) << c.percent;
}

TEST_F(ShellCommands, AModelChangeIsKeptForTheNextStartAndEndsInTheExitQuestion) {
    TempFolder folder;
    for (const int model : {InstrumentModel::ModelKeyboard, InstrumentModel::ModelDesktop}) {
        PanelCommands::ChangeModel(model);
        EXPECT_EQ(Done(), (Entries{"close main window", "notice Please restart the Zuziv Editor."})) << model;
        const std::string settings = folder.Text("kestrune.ini");
        // The settings file's last line holds the model. Searching back from size - 2 skips the
        // final newline, so the text after the newline before it is that line, such as "1\n".
        EXPECT_EQ(settings.substr(settings.rfind('\n', settings.size() - 2) + 1), std::to_string(model) + "\n");
    }
    // The running editor keeps its model and header.
    EXPECT_EQ(InstrumentModel::Current, InstrumentModel::ModelDesktop);
    EXPECT_EQ(Session::SysexHeader, (Bytes{0xF0, 0x01, 0x25}));
    // A number that is no model does nothing at all.
    PanelCommands::ChangeModel(38);
    EXPECT_EQ(Done(), Entries{});

    // A settings file that cannot be written is reported, and the notice still comes.
    std::filesystem::remove(folder.File("kestrune.ini"));
    // Putting a folder at the settings file's path makes the write fail. The error notice then
    // sits between the close and the restart notice.
    std::filesystem::create_directories(folder.Path() / "kestrune.ini" / "inside");
    PanelCommands::ChangeModel(InstrumentModel::ModelKeyboard);
    EXPECT_EQ(Done(), (Entries{"close main window",
                               "notice Couldn't save the settings: " + folder.File("kestrune.ini") + " (it is a folder)",
                               "notice Please restart the Zuziv Editor."}));

    // A run that shares its data folder with another editor keeps no model and asks for no restart.
    std::filesystem::remove_all(folder.File("kestrune.ini"));
    // With a shared data folder, the main window is not closed and no settings file is written.
    DataFolderFiles::SetShared(true);
    PanelCommands::ChangeModel(InstrumentModel::ModelKeyboard);
    EXPECT_EQ(Done(), (Entries{"notice The model cannot be kept: another Zuziv Editor uses this data folder. Choose "
                               "it there, or here once that one has quit."}));
    EXPECT_FALSE(std::filesystem::exists(folder.File("kestrune.ini")));
}

TEST_F(ShellCommands, TheCategoryMenuAppliesTheChoiceToItsTarget) {
    FillBanks();
    SharedState::EditBuffer = Pattern(9);
    ProgramLibrary::CatLabel[0] = "- Not Assigned -";
    ProgramLibrary::CatLabel[7] = "Sync";
    ProgramLibrary::CatLabel[23] = "Last";
    ProgramLibrary::CatLabel[24] = "Beyond";
    SharedMenus& categories = SharedMenus::Get();
    const MenuModel& rows = categories.CatMenu();
    // Labels 0 to 23 make 24 rows, each "number label", and label 24 is left out.
    ASSERT_EQ(rows.size(), 24u);
    EXPECT_EQ(rows.front().text, "0 - Not Assigned -");
    EXPECT_EQ(rows[7].text, "7 Sync");
    EXPECT_EQ(rows.back().text, "23 Last");
    // Made once: a name changed later keeps its old row, its number still applies.
    ProgramLibrary::CatLabel[7] = "Renamed";
    EXPECT_EQ(SharedMenus::Get().CatMenu()[7].text, "7 Sync");

    // The choice is set before PopCatMenu, which shows the menu and applies the chosen row to the
    // named target.
    menus.Choose("7 Sync");
    categories.PopCatMenu("ED");
    EXPECT_EQ(SharedState::EditBuffer.Cat(), 7);
    EXPECT_EQ(Done(), (Entries{"sent 298: F0 1 25 3 "}));
    // The edit target sets the buffer's category, sends the 298-byte edit dump and refreshes the
    // display once.
    EXPECT_EQ(displayed.size(), 1u);

    categories.Bn = 2;
    categories.Pr = 127;
    menus.Choose("23 Last");
    categories.PopCatMenu("BN");
    EXPECT_EQ(Slot(2, 127).Cat(), 23);
    EXPECT_EQ(Slot(2, 127).Name(), "Slot 2:127      ");
    // The bank target changes only the category of slot Bn:Pr, keeps its name and sends that slot
    // as a 300-byte dump.
    EXPECT_EQ(Done(), (Entries{"sent 300: F0 1 25 2 "}));

    menus.Choose("0 - Not Assigned -");
    categories.PopCatMenu("RN");
    menus.Choose("7 Sync");
    categories.PopCatMenu("WR");
    // The rename and write targets hand the category to their dialogs instead of changing a
    // program.
    EXPECT_EQ(Done(), (Entries{"rename dialog category 0", "write dialog category 7"}));

    // Dismissed: nothing applied, the target kept.
    const Zuziv_program before = SharedState::EditBuffer;
    menus.Dismiss();
    categories.PopCatMenu("ED");
    // A dismissed menu still leaves Typex set to the last target.
    EXPECT_EQ(categories.Typex, "ED");
    EXPECT_EQ(SharedState::EditBuffer, before);
    // A target slot outside the banks, and an unknown target, do nothing.
    categories.Bn = 3;
    menus.Choose("7 Sync");
    categories.PopCatMenu("BN");
    menus.Choose("7 Sync");
    categories.PopCatMenu("XX");
    EXPECT_EQ(Done(), Entries{});
    // All seven PopCatMenu calls showed the menu, including the dismissed one and the two that did
    // nothing.
    EXPECT_EQ(menus.shown().size(), 7u);
}

TEST(SplashSchedule, TheMenusComeOnTheSecondTickTheMainWindowIsBuiltOnTheThirdAndShownOnTheSixth) {
    using SplashSchedule::Step;
    SplashSchedule::Schedule schedule;
    const struct {
        Step step;
        int g3;
    } ticks[] = {{Step::Nothing, 1},        {Step::MakeMenus, 2}, {Step::BuildMainWindow, 3}, {Step::Nothing, 7},
                 {Step::Nothing, 8},        {Step::ShowMainWindow, 9}, {Step::Nothing, 9}, {Step::Nothing, 9}};
    int tick = 0;
    for (const auto& t : ticks) {
        ++tick;
        EXPECT_EQ(schedule.Tick(), t.step) << "tick " << tick;
        EXPECT_EQ(schedule.g3(), t.g3) << "tick " << tick;
    }
}

TEST(TraceLines, LinesListEachByteInHexWithoutLeadingZeros) {
    const Bytes request = {0xF0, 0x01, 0x25, 0x06, 0xF7};
    const Bytes zero = {0x00, 0x0F, 0x10, 0xFF};
    EXPECT_EQ(TraceLines::SentLine(request), "TRN (5) F0 1 25 6 F7 \r\n");
    EXPECT_EQ(TraceLines::SentLine({}), "TRN (0) \r\n");
    EXPECT_EQ(TraceLines::ReceivedLine(zero), "REC (4) 0 F 10 FF \r\n");
    EXPECT_EQ(TraceLines::Line(zero), "(4) 0 F 10 FF \r\n");
    // The count in parentheses is always the full size. A count past the end lists every byte, and
    // a negative count lists none.
    EXPECT_EQ(TraceLines::LineOfFirst(zero, 2), "(4) 0 F \r\n");
    EXPECT_EQ(TraceLines::LineOfFirst(zero, 9), "(4) 0 F 10 FF \r\n");
    EXPECT_EQ(TraceLines::LineOfFirst(zero, -1), "(4) \r\n");
    // The first number, 10, prints as "A" because every value is written in hex.
    EXPECT_EQ(TraceLines::ValuesLine(10, 0, 255, "\n"), "A 0 FF\n");
}

class RecordedTrace : public TraceView {
public:
    // Each line is kept in order so that the test can compare it whole.
    void SentLine(std::span<const std::uint8_t> message) override { lines.push_back(TraceLines::SentLine(message)); }
    std::vector<std::string> lines;
};

TEST_F(ShellCommands, TheTraceListsBuiltEditBufferDumpsAndReceivedBlocksOnlyWhileOn) {
    RecordedTrace trace;
    Outlets::Trace.Set(&trace);
    const Bytes block = {0xB0, 99, 1};
    SentDumps::Format_Zuziv_Program_Edit(Pattern(2));
    MidiMessages::SysexFilter(block);
    // With tracing off, neither the edit dump nor the received block leaves a line.
    EXPECT_TRUE(trace.lines.empty());

    Session::TraceOn = true;
    const Bytes dump = SentDumps::Format_Zuziv_Program_Edit(Pattern(2));
    SentDumps::Format_Zuziv_Program(Pattern(2), 0, 1);  // program dumps are not traced
    MidiMessages::SysexFilter(block);
    ASSERT_EQ(trace.lines.size(), 2u);
    EXPECT_EQ(trace.lines[0], TraceLines::SentLine(dump));
    EXPECT_EQ(trace.lines[0].substr(0, 20), "TRN (298) F0 1 25 3 ");
    // The received block comes through SentLine too, so it carries TRN, and 99 prints as hex 63.
    EXPECT_EQ(trace.lines[1], "TRN (3) B0 63 1 \r\n");
}

TEST_F(ShellCommands, TheSharedMessageWindowsAnswerIsLeftInLastAnswer) {
    messages.answer = 2;
    SentDumps::AskShared("Overwrite?");
    EXPECT_EQ(SharedState::LastAnswer, 2);
    messages.answer = 1;
    SentDumps::AskSharedCleared("Sure?");
    EXPECT_EQ(SharedState::LastAnswer, 1);
    // Each answer is left in LastAnswer, and both questions reach the fake in the order they were
    // asked.
    EXPECT_EQ(messages.questions, (std::vector<std::string>{"Overwrite?", "Sure?"}));
}
}
