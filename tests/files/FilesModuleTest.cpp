/*
 * Drives UserFiles::Load and Save end to end for each file kind. Each case uses a real file in a
 * temporary folder, a queued dialog answer that names it, and the recording objects from
 * FileFakes.h, which show what the load changed and what was reported. Before each test the
 * FileKinds fixture attaches all of those objects to the Outlets and fixes the sysex header and
 * the model, so a test that switches model sets both again. The checks cover dialog titles, size
 * limits, saving, failed saves, refusals that leave memory unchanged, partly damaged banks and
 * programs written by the other model. The last test covers the order in which the data folder is
 * chosen.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <optional>

#include "FileFakes.h"
#include "core/SentDumps.h"
#include "core/Session.h"
#include "core/SharedState.h"
#include "core/StatusView.h"
#include "files/BankFile.h"
#include "files/DataFolder.h"
#include "files/FileFormats.h"
#include "files/UserFiles.h"
#include "support/SharedState.h"

using namespace UserFiles;
using FileFormats::DialogPath;

namespace {
class FileKinds : public SharedStateTest {
protected:
    void SetUp() override {
        SharedStateTest::SetUp();
        // The header and the current model are set together here; the other-model test changes
        // both for each case.
        Session::BuildSysexHeader(0x25);
        InstrumentModel::Current = InstrumentModel::ModelDesktop;
        Outlets::FileDialogs.Set(&dialogs);
        Outlets::Messages.Set(&notices);
        Outlets::FilePrograms.Set(&programs);
        Outlets::Library.Set(&library);
        Outlets::Snapshots.Set(&snapshots);
        Outlets::Templates.Set(&templates);
        Outlets::OfflineBankFiles.Set(&offline);
    }
    // Writes the file, queues its path as the next dialog answer and returns that path, so the
    // following Load opens exactly this file.
    std::string Choose(const std::string& name, const Bytes& contents) {
        folder.Write(name, contents);
        dialogs.answers.push_back(folder.File(name));
        return folder.File(name);
    }
    TempFolder folder;
    FakeDialogs dialogs;
    FakeNotices notices;
    FakePrograms programs;
    FakeLibrary library;
    FakeSnapshots snapshots;
    FakeTemplates templates;
    FakeOffline offline;
};
}

// Nothing is queued, so every open dialog cancels and no file is read; only the title and type
// name are checked. Kinds 7 and 8, 9 and 14, and 10 and 13 share a dialog.
TEST_F(FileKinds, OpenDialogTitlesAndTypes) {
    const struct {
        int kind;
        const char* title;
        const char* type;
    } cases[] = {
        {5, "Load Zuziv Main Settings", "Zuziv Main Settings"},
        {6, "Load Zuziv All Banks Data", "Zuziv All Banks Data"},
        {7, "Load Zuziv Program Bank", "Zuziv Program Bank"},
        {8, "Load Zuziv Program Bank", "Zuziv Program Bank"},
        {9, "Load Zuziv Program Library", "Zuziv Program Library"},
        {10, "Load Zuziv Programs", "Zuziv Programs"},
        {11, "Load Zuziv Program", "Zuziv Program"},
        {12, "Load Sequence Templates", "Sequence Templates"},
        {13, "Load Zuziv Programs", "Zuziv Programs"},
        {14, "Load Zuziv Program Library", "Zuziv Program Library"},
        {15, "Load Raw Sysex Data", "Raw Sysex Data"},
    };
    for (const auto& c : cases) {
        dialogs.shown.clear();
        Load(c.kind, "given name", 0);
        ASSERT_EQ(dialogs.shown.size(), 1u) << c.kind;
        EXPECT_EQ(dialogs.shown[0].title, c.title) << c.kind;
        EXPECT_EQ(dialogs.shown[0].typeName, c.type) << c.kind;
        EXPECT_EQ(DialogPath, "given name") << "a cancelled dialog leaves the name passed";
    }
    dialogs.shown.clear();
    // Kinds 4 and 16 lie just outside the 5 to 15 table, and neither shows a dialog.
    Load(4, "", 0);
    Load(16, "", 0);
    EXPECT_TRUE(dialogs.shown.empty()) << "no dialog for a kind outside the table";
}

TEST_F(FileKinds, LoadHandsFilesOfTenBytesOrMoreToTheKindsReader) {
    const Zuziv_program program = MakeProgram(4, 2);
    const Bytes edit = SentDumps::Format_Zuziv_Program_Edit(program);
    Choose("program.syx", edit);
    // The edit-buffer dump reaches the program outlet, and DialogBytes keeps the raw file
    // contents.
    Load(KindSingleProgram, "", 0);
    ASSERT_EQ(programs.sent.size(), 1u);
    EXPECT_EQ(programs.sent[0], program);
    EXPECT_EQ(DialogBytes, edit);

    // 9 bytes reach no reader, 10 do, and the offline banks' refusal is told;
    // they take a bank of either model.
    const std::string nine = Choose("nine.m_b", Bytes(9, 1));
    // The bank argument, 4, is passed through to the offline store, as the loaded list shows
    // below.
    Load(KindOfflineBank, "", 4);
    EXPECT_EQ(notices.notices, std::vector<std::string>{"The file could not be read: " + nine + " (it is only 9 bytes long)"});
    EXPECT_TRUE(offline.loaded.empty());
    const std::string ten = Choose("ten.m_b", Bytes(10, 1));
    notices.notices.clear();
    // The store's refusal reason appears in parentheses after the path in the notice.
    offline.answer = FileFormats::ReadResult::Refused("it holds no program dump");
    Load(KindOfflineBank, "", 4);
    EXPECT_EQ(notices.notices,
              std::vector<std::string>{"The file could not be read: " + ten + " (it holds no program dump)"});
    offline.answer = FileFormats::ReadResult::Taken();
    offline.loaded.clear();
    for (auto& program : SharedState::Banks[1]) program = MakeProgram(2);
    // The header is switched only around the save, so the file carries the other device byte while
    // the load runs under the usual header.
    Session::BuildSysexHeader(0x27);
    const std::string keyboardBank = Choose("keyboard.m_b", FileFormats::Save_Program_Bank(1));
    Session::BuildSysexHeader(0x25);
    notices.notices.clear();
    Load(KindOfflineBank, "", 4);
    EXPECT_TRUE(notices.notices.empty());
    EXPECT_EQ(offline.loaded, (std::vector<std::pair<int, std::string>>{{4, keyboardBank}}));

    templates.records.reset();
    // A template file is DataStart, whole 82-byte records, then DataEnd. This one holds one
    // record, and the store receives it unchanged.
    Choose("templates.m_s", ToBytes(FileFormats::DataStart) + Bytes(82, 0x30) + ToBytes(FileFormats::DataEnd));
    Load(KindSequenceTemplates, "", 0);
    EXPECT_EQ(templates.records, std::vector<Bytes>{Bytes(82, 0x30)});
}

// The second load finds nothing queued and cancels, and DialogBytes drops the 11 bytes of the
// first load instead of keeping them.
TEST_F(FileKinds, CancellingAnOpenDialogEmptiesTheLoadedBytes) {
    Choose("raw.syx", Bytes{0xF0, 1, 2, 3, 0xF7, 0, 0, 0, 0, 0, 0});
    Load(KindRawSysex, "", 0);
    EXPECT_EQ(DialogBytes.size(), 11u);
    Load(KindRawSysex, "", 0);
    EXPECT_TRUE(DialogBytes.empty());
}

// Every bank slot gets the same program, so each bank that exists has contents to write.
TEST_F(FileKinds, SaveSuggestsTheNameAndWritesTheKindsContents) {
    for (auto& bank : SharedState::Banks)
        for (auto& program : bank) program = MakeProgram(1);
    const struct {
        int kind;
        int bank;
        const char* suggested;
        const char* title;
    } cases[] = {
        {KindBank, 1, "Bank B", "Save Zuziv Program Bank As"},
        {KindBank, 3, "Bank D", "Save Zuziv Program Bank As"},  // no bank D: nothing to save
        {KindBank, 5, "given", "Save Zuziv Program Bank As"},
        {KindAllBanks, 0, "given", "Save Zuziv All Banks Data As"},
    };
    for (const auto& c : cases) {
        dialogs.shown.clear();
        const std::string path = folder.File("saved");
        dialogs.answers = {path};
        const bool written = Save(c.kind, "given", c.bank);
        // Banks 3 and 5 have nothing to save, so Save returns false before any dialog is shown.
        if (c.bank == 3 || c.bank == 5) {
            EXPECT_FALSE(written);
            EXPECT_TRUE(dialogs.shown.empty());
            continue;
        }
        ASSERT_TRUE(written);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].suggestedName, c.suggested);
        EXPECT_EQ(dialogs.shown[0].title, c.title);
        // The file on disk equals DialogBytes, and DialogPath holds the chosen path.
        EXPECT_EQ(folder.Read("saved"), DialogBytes);
        EXPECT_EQ(DialogPath, path);
    }
}

// With an empty data vector, every listed kind, even 99 from outside the table, returns false and
// clears DialogPath. A library save with no data argument reads the empty library and says
// "Nothing to save."
TEST_F(FileKinds, SaveShowsNoDialogWithoutContents) {
    for (int kind : {5, 10, 13, 15, 11, 99}) {
        DialogPath = "old";
        EXPECT_FALSE(Save(kind, "name", 0, Bytes{}));
        EXPECT_EQ(DialogPath, "") << kind;
    }
    EXPECT_FALSE(Save(KindLibrarySave, "name", 0));
    EXPECT_EQ(notices.notices, std::vector<std::string>{"Nothing to save."});
    EXPECT_TRUE(dialogs.shown.empty());
}

// When data is passed, the library, snapshot and single-program saves write it byte for byte.
// Snapshots use the library dialog title, and the program save suggests the given name with its
// trailing spaces.
TEST_F(FileKinds, GivenDataIsWrittenAsItIs) {
    const Bytes data = {1, 2, 3};
    for (int kind : {KindLibrarySave, KindSnapshotsSave, KindSingleProgram}) {
        dialogs.answers = {folder.File("given.bin")};
        ASSERT_TRUE(Save(kind, "Program Name    ", 0, data)) << kind;
        EXPECT_EQ(folder.Read("given.bin"), data) << kind;
    }
    EXPECT_EQ(dialogs.shown[0].title, "Save Zuziv Program Library As");
    EXPECT_EQ(dialogs.shown[1].title, "Save Zuziv Program Library As");
    EXPECT_EQ(dialogs.shown[2].suggestedName, "Program Name    ");
}

// While WriteLimit(1) is in scope, the two-byte save fails with the system's "File too large"
// text, and the file keeps its old three bytes.
TEST_F(FileKinds, AFailedSaveIsReportedAndKeepsTheOldFile) {
    folder.Write("old.syx", Bytes{7, 7, 7});
    dialogs.answers = {folder.File("old.syx")};
    {
        const WriteLimit diskFull(1);
        EXPECT_FALSE(Save(KindSingleProgram, "", 0, Bytes{1, 2}));
    }
    EXPECT_EQ(notices.notices,
              std::vector<std::string>{"The file could not be saved: " + folder.File("old.syx") + " (File too large)"});
    EXPECT_EQ(folder.Read("old.syx"), (Bytes{7, 7, 7}));

    // A queued nullopt cancels the dialog: Save returns false and no notice is given.
    dialogs.answers = {std::nullopt};
    notices.notices.clear();
    EXPECT_FALSE(Save(KindSingleProgram, "", 0, Bytes{1, 2}));
    EXPECT_TRUE(notices.notices.empty()) << "a cancelled dialog is no failure to report";
}

namespace {
// Everything a file load can change, to see that a refused file changed nothing.
struct Memory {
    // The defaulted operator== compares every member, so one changed program, library entry,
    // snapshot, template or sent program makes two Memory values differ.
    decltype(SharedState::Banks) banks;
    std::array<std::vector<Zuziv_program>, 32> library;
    std::vector<Zuziv_program> snapshots;
    std::optional<std::vector<Bytes>> templates;
    std::vector<Zuziv_program> sent;
    friend bool operator==(const Memory&, const Memory&) = default;
};
}

// Damaged and unusual files of every format, loaded as the user would: each is
// refused with its message, leaving memory as it was, or read whole.
TEST_F(FileKinds, DamagedAndUnusualFilesAreRefusedWithTheirReasonOrReadWhole) {
    using namespace FileFormats;
    // Seeds grow with bank and slot, so all 384 programs differ; categories cycle through slot %
    // 24.
    const auto fillBanks = [](int seed) {
        for (int bank = 0; bank < 3; ++bank)
            for (int slot = 0; slot < 128; ++slot)
                SharedState::Banks[bank][slot] = MakeProgram(seed + bank * 128 + slot, slot % 24);
    };
    fillBanks(0);
    // The files are made from seed 0, while each case refills memory from seed 5000, so a
    // successful load always changes memory. 98304 in the reasons is 3 banks × 128 programs × 256
    // bytes.
    const Bytes plainBanks = Save_Zuziv_All_Banks();
    SharedState::Banks[1][4].SetName("< Zuziv  Data");
    const Bytes allBanks = Save_Zuziv_All_Banks();
    const Bytes bank = Save_Program_Bank(1);
    const Zuziv_program single = MakeProgram(5, 3);
    const Bytes edit = SentDumps::Format_Zuziv_Program_Edit(single);
    // A library file is LibrStart, 256-byte program blocks, then LibrEnd; the plain file has no
    // name that spells a marker.
    const Bytes plainLibrary = ToBytes(LibrStart) + MakeProgram(1, 2).GetData() + MakeProgram(2, 2).GetData() + ToBytes(LibrEnd);
    const Bytes libraryFile = ToBytes(LibrStart) + MakeProgram(1, 2).GetData() + MakeProgram(2, 2, "< Zuziv  Libr").GetData() +
                          MakeProgram(3, 2).GetData() + ToBytes(LibrEnd);
    // The 82-byte record begins with the DataEnd text, so the marker appears at a record boundary
    // inside the file.
    Bytes markerTemplate(82, 0x30);
    std::copy(DataEnd.begin(), DataEnd.end(), markerTemplate.begin());
    const Bytes templateFile = ToBytes(DataStart) + Bytes(82, 0x31) + markerTemplate + ToBytes(DataEnd);
    // Drops the last drop bytes. Cutting 1 from the 298-byte edit dump gives the 297-byte case,
    // while the edit dump plus 13 junk bytes is 311, over the 301 limit; one extra byte, 299, is
    // still read.
    const auto cut = [](const Bytes& file, std::size_t drop) { return Bytes(file.begin(), file.end() - static_cast<std::ptrdiff_t>(drop)); };
    const Bytes junk = ToBytes("trailing junk");

    // Decides how each case's path is created: as a file with given contents, as a folder, as a
    // symlink loop, or as a file one byte over the kind's limit.
    enum Place { Contents, Folder, LinkLoop, OverCap };
    const struct {
        int kind;
        const char* label;
        Place place;
        Bytes contents;
        std::string reason;  // empty: read whole, nothing said
    } cases[] = {
        {KindAllBanks, "whole, a name holding the end marker", Contents, allBanks, ""},
        {KindAllBanks, "trailing junk", Contents, allBanks + junk, ""},
        {KindAllBanks, "truncated", Contents, cut(plainBanks, 20), "it has no end marker"},
        {KindAllBanks, "end marker missing", Contents, cut(plainBanks, 13), "it has no end marker"},
        {KindAllBanks, "truncated, a name holding the end marker", Contents, cut(allBanks, 13),
         "it holds 33976 bytes of banks, 98304 expected"},
        {KindBank, "whole", Contents, bank, ""},
        {KindBank, "trailing junk", Contents, bank + junk, ""},
        {KindBank, "truncated", Contents, cut(bank, 20), "it holds 127 System Exclusive messages; a bank file holds 128"},
        {KindSingleProgram, "whole", Contents, edit, ""},
        {KindSingleProgram, "one byte of junk", Contents, edit + Bytes{0}, ""},
        {KindSingleProgram, "more junk", Contents, edit + junk, "it is larger than 301 bytes"},
        {KindSingleProgram, "truncated", Contents, cut(edit, 1), "it is 297 bytes long; a program file holds one 298-byte or 300-byte dump"},
        {KindLibraryLoad, "a name holding the end marker", Contents, libraryFile, ""},
        {KindLibraryLoad, "trailing junk", Contents, libraryFile + junk, ""},
        {KindLibraryLoad, "truncated", Contents, cut(plainLibrary, 20), "it holds no library and no program"},
        {KindSnapshotsLoad, "a name holding the end marker", Contents, libraryFile, ""},
        {KindSnapshotsLoad, "truncated", Contents, cut(plainLibrary, 20), "it holds no program dump"},
        {KindSequenceTemplates, "a record holding the end marker", Contents, templateFile, ""},
        {KindSequenceTemplates, "truncated", Contents, cut(ToBytes(DataStart) + Bytes(164, 0x31) + ToBytes(DataEnd), 5),
         "it holds no templates"},
        {KindAllBanks, "0 bytes", Contents, {}, "it is empty"},
        {KindSingleProgram, "9 bytes", Contents, Bytes(9, 1), "it is only 9 bytes long"},
        {KindBank, "a folder", Folder, {}, "it is a folder"},
        {KindLibraryLoad, "a link loop", LinkLoop, {}, "Too many levels of symbolic links"},
        {KindAllBanks, "over the cap", OverCap, {}, "it is larger than 131072 bytes"},
        {KindBank, "over the cap", OverCap, {}, "it is larger than 131072 bytes"},
        {KindSingleProgram, "over the cap", OverCap, {}, "it is larger than 301 bytes"},
        {KindLibraryLoad, "over the cap", OverCap, {}, "it is larger than 81928218 bytes"},
        {KindSequenceTemplates, "over the cap", OverCap, {}, "it is larger than 8388608 bytes"},
    };
    const auto memory = [&] {
        return Memory{SharedState::Banks, library.programs, snapshots.list, templates.records, programs.sent};
    };
    int number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + c.label);
        const std::string path = folder.File("case" + std::to_string(number++));
        switch (c.place) {
        case Contents: folder.Write(std::filesystem::path(path).filename().string(), c.contents); break;
        case Folder: std::filesystem::create_directories(path); break;
        case LinkLoop:
            // The two links point at each other, so opening either fails with the system's "Too
            // many levels of symbolic links" text.
            std::filesystem::create_symlink(path + "b", path);
            std::filesystem::create_symlink(path, path + "b");
            break;
        case OverCap:
            folder.Write(std::filesystem::path(path).filename().string(), {});
            // LargestFile(kind) + 1 is one byte over the limit the notice quotes, for example
            // 131072 for the all-banks and bank kinds.
            std::filesystem::resize_file(path, LargestFile(c.kind) + 1);  // sparse: nothing of it is read
            break;
        }
        notices.notices.clear();
        // Answer 1 lets any question asked during the load, such as sorting a bank into the
        // library, go ahead.
        notices.answer = 1;
        // Refilling before each case undoes the previous case's load, so the snapshot taken next
        // reflects only the seed-5000 contents.
        fillBanks(5000);
        const Memory before = memory();
        dialogs.answers = {path};
        Load(c.kind, "", 1);
        if (c.reason.empty()) {
            EXPECT_TRUE(notices.notices.empty());
            EXPECT_FALSE(memory() == before) << "the file was read";
        } else {
            EXPECT_EQ(notices.notices, std::vector<std::string>{"The file could not be read: " + path + " (" + c.reason + ")"});
            EXPECT_TRUE(memory() == before) << "a refused file changes nothing";
        }
    }
}

// A bank whose programs are partly damaged loads the rest and says how many were left out.
TEST_F(FileKinds, ABankWithDamagedProgramsSaysHowManyWereSkipped) {
    // Bank C is saved from one repeated program and then loaded into bank A, so each slot's result
    // can be told apart.
    for (auto& program : SharedState::Banks[2]) program = MakeProgram(3);
    Bytes file = FileFormats::Save_Program_Bank(2);
    // Dumps are 300 bytes each, so these writes hit byte 3 of dump 7 and byte 1 of dump 90. These
    // are the command and maker positions the other-model test also changes.
    file[300 * 7 + 3] = 0x0F;   // a program dump no more
    file[300 * 90 + 1] = 0x3E;  // another maker's
    const std::string path = Choose("damaged.syx", file);
    // Bank argument 0 loads into bank A, with two dumps skipped and reported in a single notice.
    Load(KindBank, "", 0);
    EXPECT_EQ(notices.notices, std::vector<std::string>{"2 programs of the file could not be read and were skipped: " + path});
    // Slot 8 still holds its own program, so the skipped dump 7 did not shift the later programs;
    // slot 7 did not receive the program.
    EXPECT_EQ(SharedState::Banks[0][8], MakeProgram(3));
    EXPECT_NE(SharedState::Banks[0][7], MakeProgram(3));
}

namespace {
// Logs each status line text in order, so a test can check that the note appeared exactly once.
class RecordedStatus : public StatusView {
public:
    void Show(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};
}

// The other model's programs load as they stand, whatever kind of file brings
// them, and the status line says so once; what is no program is still refused.
TEST_F(FileKinds, TheOtherModelsProgramsLoadAsTheyStand) {
    using namespace FileFormats;
    // The status outlet is attached only for this test, which checks the model note.
    RecordedStatus status;
    Outlets::Status.Set(&status);
    std::vector<Zuziv_program> programs128;
    for (int p = 0; p < 128; ++p) programs128.push_back(MakeProgram(700 + p, p % 24));
    const Zuziv_program single = programs128[9];
    // Files written by the other model: its device byte in every dump.
    const auto writtenBy = [&](int model) {
        // The header is set before formatting, so every dump carries that model's byte. The header
        // is left at the last model, which is why each case sets it again.
        Session::BuildSysexHeader(model);
        struct {
            Bytes edit, dump, bank;
        } files{SentDumps::Format_Zuziv_Program_Edit(single), SentDumps::Format_Zuziv_Program(single, 2, 17),
                Format_Bank_File(programs128, 2)};
        return files;
    };
    const auto keyboard = writtenBy(0x27);
    const auto desktop = writtenBy(0x25);
    // Frames a run of fill bytes with 0xF0 and 0xF7, so it looks like one message of a dump's
    // length without being a dump.
    const auto junk = [](std::size_t length, std::uint8_t fill) {
        Bytes bytes(length, fill);
        bytes.front() = 0xF0;
        bytes.back() = 0xF7;
        return bytes;
    };
    // Returns a copy with one byte replaced.
    const auto changed = [](Bytes bytes, std::size_t at, std::uint8_t value) {
        bytes[at] = value;
        return bytes;
    };

    // Says where a case's programs must end up: sent to the instrument, in bank B, in the library,
    // or nowhere.
    enum Lands { Sent, BankB, Library, Refused };
    const struct {
        int running;
        int kind;
        const char* label;
        Bytes file;
        Lands lands;
        const char* note;
    } cases[] = {
        {0x25, KindSingleProgram, "edit-buffer dump, 298", keyboard.edit, Sent, "Keyboard programs loaded as they stand"},
        {0x25, KindSingleProgram, "edit-buffer dump and a byte, 299", keyboard.edit + Bytes{0x00}, Sent,
         "Keyboard programs loaded as they stand"},
        {0x25, KindSingleProgram, "program dump, 300", keyboard.dump, Sent, "Keyboard programs loaded as they stand"},
        {0x27, KindSingleProgram, "a Desktop program on the Keyboard", desktop.edit, Sent,
         "Desktop programs loaded as they stand"},
        {0x25, KindSingleProgram, "the running model's own", desktop.edit, Sent, ""},
        {0x25, KindBank, "bank", keyboard.bank, BankB, "Keyboard programs loaded as they stand"},
        {0x27, KindBank, "a Desktop bank on the Keyboard", desktop.bank, BankB, "Desktop programs loaded as they stand"},
        {0x25, KindLibraryLoad, "bank into the library", keyboard.bank, Library, "Keyboard programs loaded as they stand"},
        {0x25, KindLibraryLoad, "one program into the library", keyboard.edit, Library,
         "Keyboard programs loaded as they stand"},
        {0x25, KindSnapshotsLoad, "bank from the Snapshots window", keyboard.bank, Library,
         "Keyboard programs loaded as they stand"},
        {0x25, KindSingleProgram, "junk of 298", junk(298, 0x11), Refused, ""},
        {0x25, KindSingleProgram, "junk of 299", junk(299, 0x11), Refused, ""},
        {0x25, KindSingleProgram, "junk of 300", junk(300, 0x11), Refused, ""},
        {0x25, KindSingleProgram, "another maker's 300", changed(keyboard.dump, 1, 0x3E), Refused, ""},
        {0x25, KindSingleProgram, "the edit buffer's command in 300", changed(keyboard.dump, 3, 0x03), Refused, ""},
        {0x25, KindBank, "junk of a bank's length", junk(38400, 0x22), Refused, ""},
        {0x25, KindLibraryLoad, "junk of a bank's length", junk(38400, 0x22), Refused, ""},
    };
    int number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The running model changes per case, so a file counts as the other model's only relative
        // to this header.
        Session::BuildSysexHeader(c.running);
        InstrumentModel::Current = c.running;
        const std::string path = Choose("other" + std::to_string(number++) + ".syx", c.file);
        // Bank B is reset to a known program each time, so a bank load can be seen to overwrite it
        // and every other case to leave it alone.
        for (auto& slot : SharedState::Banks[1]) slot = MakeProgram(1);
        const auto banks = SharedState::Banks;
        library.programs = {};
        programs.sent.clear();
        notices.notices.clear();
        notices.answer = 1;
        status.shown.clear();

        Load(c.kind, "", 1);
        // An empty note means the status line must stay silent, as it does for the running model's
        // own programs.
        EXPECT_EQ(status.shown, c.note[0] ? std::vector<std::string>{c.note} : std::vector<std::string>{});
        if (c.lands == Refused) {
            ASSERT_EQ(notices.notices.size(), 1u);
            // rfind at position 0 tests that the notice starts with the path; the reason that
            // follows is not checked.
            EXPECT_EQ(notices.notices[0].rfind("The file could not be read: " + path, 0), 0u) << notices.notices[0];
            EXPECT_TRUE(programs.sent.empty());
            EXPECT_EQ(library.Total(), 0u);
            EXPECT_EQ(SharedState::Banks, banks);
            continue;
        }
        EXPECT_TRUE(notices.notices.empty());
        // Sent: to the instrument's edit buffer, the editor's own banks untouched.
        EXPECT_EQ(programs.sent, c.lands == Sent ? std::vector<Zuziv_program>{single} : std::vector<Zuziv_program>{});
        if (c.lands == BankB)
            EXPECT_TRUE(std::equal(programs128.begin(), programs128.end(), SharedState::Banks[1].begin()));
        else
            EXPECT_EQ(SharedState::Banks, banks);
        if (c.lands == Library) {
            // A 298-byte edit dump adds only the single program, and a bank adds all 128. Each
            // program is looked for in the category it carries, since answer 1 files by category.
            const std::vector<Zuziv_program> added = c.file.size() == 298 ? std::vector{single} : programs128;
            EXPECT_EQ(library.Total(), added.size());
            for (const Zuziv_program& program : added)
                EXPECT_NE(std::find(library.programs[static_cast<std::size_t>(program.Cat())].begin(),
                                    library.programs[static_cast<std::size_t>(program.Cat())].end(), program),
                          library.programs[static_cast<std::size_t>(program.Cat())].end());
        } else {
            EXPECT_EQ(library.Total(), 0u);
        }
        // Snapshots stay empty even for KindSnapshotsLoad, because a bank given there goes to the
        // library.
        EXPECT_TRUE(snapshots.list.empty());
    }
}

// When the environment value is set, it wins. Otherwise the second value is chosen when the flag
// is true, and the fourth when it is false. A trailing slash is added where missing and not
// doubled.
TEST(DataFolder, EnvironmentThenExecutableFolderThenUserFolder) {
    const struct {
        DataFolder::Facts facts;
        const char* chosen;
    } cases[] = {
        {{"/home/me/zz", "/opt/zuziv", true, "/home/me/.local/share/zuziv"}, "/home/me/zz/"},
        {{"", "/opt/zuziv", true, "/home/me/.local/share/zuziv"}, "/opt/zuziv/"},
        {{"", "/opt/zuziv", false, "/home/me/.local/share/zuziv/"}, "/home/me/.local/share/zuziv/"},
    };
    for (const auto& c : cases) EXPECT_EQ(DataFolder::Choose(c.facts), c.chosen);
}
