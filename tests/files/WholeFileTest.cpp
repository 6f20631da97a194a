/*
 * Tests WholeFile, which reads and writes whole files. Open_File gives the bytes or nothing, while
 * Read_File also gives a reason and whether the place is missing, within a byte limit. Write_File
 * writes a temporary file beside the target and then puts it in place, so readers, racing writers
 * and killed processes only ever see the old contents or the new ones whole; its result converts
 * to bool and carries a reason. RemoveStaleTemporaries clears old temporaries left by killed
 * saves, and MoveAside renames a file to the first free name with a suffix.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "FileFakes.h"
#include "core/Random.h"
#include "core/WholeFile.h"

namespace fs = std::filesystem;

TEST(WholeFile, OpenFileGivesTheWholeFileOrNothing) {
    TempFolder folder;
    Bytes contents(70000);
    for (std::size_t i = 0; i < contents.size(); ++i) contents[i] = static_cast<std::uint8_t>(i * 13);
    folder.Write("data.bin", contents);
    folder.Write("empty.bin", {});
    EXPECT_EQ(WholeFile::Open_File(folder.File("data.bin")), contents);
    EXPECT_TRUE(WholeFile::Open_File(folder.File("empty.bin")).empty());
    // A missing file, a folder and an empty name all give empty, the same as an empty file; only
    // Read_File tells them apart.
    EXPECT_TRUE(WholeFile::Open_File(folder.File("missing.bin")).empty());
    EXPECT_TRUE(WholeFile::Open_File(folder.Path().string()).empty()) << "a folder is no file";
    EXPECT_TRUE(WholeFile::Open_File("").empty());
}

// Every way a path can fail to be a readable file gives its reason, and only
// an empty place counts as missing.
TEST(WholeFile, ReadGivesTheReasonForEveryPathThatIsNoReadableFile) {
    TempFolder folder;
    folder.Write("ten.bin", Bytes(10, 7));
    folder.Write("empty.bin", {});
    // Two links that point at each other make a loop that no lookup can end.
    fs::create_symlink("loop-b", folder.File("loop-a"));
    fs::create_symlink("loop-a", folder.File("loop-b"));
    fs::create_symlink("nowhere", folder.File("dangling"));
    fs::create_symlink("ten.bin", folder.File("link"));
    // A named pipe with no writer, read without waiting.
    ASSERT_EQ(::mkfifo(folder.File("pipe").c_str(), 0600), 0);
    // A 300-byte name is longer than one name may be on common Linux file systems.
    const std::string tooLong = folder.File(std::string(300, 'n'));
    const struct {
        const char* label;
        std::string path;
        std::size_t most;
        std::string reason;
        bool missing;
        std::size_t size;
    } cases[] = {
        {"a file", folder.File("ten.bin"), 10, "", false, 10},
        {"a file through a link", folder.File("link"), 10, "", false, 10},
        {"an empty file", folder.File("empty.bin"), 10, "", false, 0},
        {"one byte over the limit", folder.File("ten.bin"), 9, "it is larger than 9 bytes", false, 0},
        {"nothing there", folder.File("missing.bin"), 10, "No such file or directory", true, 0},
        {"under a file", folder.File("ten.bin") + "/x", 10, "Not a directory", true, 0},
        {"a folder", folder.Path().string(), 10, "it is a folder", false, 0},
        {"a link loop", folder.File("loop-a"), 10, "Too many levels of symbolic links", false, 0},
        {"a link to nothing", folder.File("dangling"), 10, "No such file or directory", false, 0},
        {"a pipe, read without waiting", folder.File("pipe"), 10, "it is not a regular file", false, 0},
        {"a name too long", tooLong, 10, "File name too long", false, 0},
        {"no name", "", 10, "no file name", true, 0},
    };
    // missing is true only when nothing is at the path itself: a missing file, a path under a
    // file, or no name. A dangling link, a loop and a name that is too long do not count as
    // missing.
    for (const auto& c : cases) {
        const WholeFile::FileRead read = WholeFile::Read_File(c.path, c.most);
        EXPECT_EQ(read.reason, c.reason) << c.label;
        EXPECT_EQ(read.missing, c.missing) << c.label;
        EXPECT_EQ(read.bytes.size(), c.size) << c.label;
    }
    // ReadFailure builds the message for the user from the path and a reason.
    EXPECT_EQ(WholeFile::ReadFailure("/x/y.syx", "it is empty"), "The file could not be read: /x/y.syx (it is empty)");
}

TEST(WholeFile, SaveReplacesALongerFileAndLeavesNoTemporaryFile) {
    TempFolder folder;
    folder.Write("file.bin", Bytes(1000, 0x55));
    // A 3-byte save over a 1000-byte file leaves 3 bytes, with no old tail.
    ASSERT_TRUE(WholeFile::Write_File(folder.File("file.bin"), Bytes{1, 2, 3}));
    EXPECT_EQ(folder.Read("file.bin"), (Bytes{1, 2, 3}));
    ASSERT_TRUE(WholeFile::Write_File(folder.File("new.bin"), std::string_view("text")));
    EXPECT_EQ(folder.Text("new.bin"), "text");
    // An empty save still creates the file.
    ASSERT_TRUE(WholeFile::Write_File(folder.File("nothing.bin"), Bytes{}));
    EXPECT_TRUE(fs::exists(folder.File("nothing.bin")));
    // Names lists the folder, so a temporary left beside the saved files would show up here.
    EXPECT_EQ(Names(folder.Path()), (std::vector<std::string>{"file.bin", "new.bin", "nothing.bin"}));
}

TEST(WholeFile, AFailedWriteKeepsTheOldFileByteForByteAndLeavesNothingBehind) {
    TempFolder folder;
    const Bytes old = {9, 8, 7, 6, 5};
    folder.Write("keep.bin", old);
    {
        // The limit holds only in this block; the 100-byte save fails there and reports the
        // system's text for it.
        const WriteLimit diskFull(64);
        const WholeFile::FileWrite written = WholeFile::Write_File(folder.File("keep.bin"), Bytes(100, 1));
        EXPECT_EQ(written.reason, "File too large");
    }
    EXPECT_EQ(folder.Read("keep.bin"), old);
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"keep.bin"}) << "the temporary file is removed";

    // A missing folder, a folder as the target and an empty name each fail with their own reason.
    EXPECT_EQ(WholeFile::Write_File(folder.File("no such folder/file.bin"), old).reason, "No such file or directory");
    EXPECT_EQ(WholeFile::Write_File(folder.Path().string(), old).reason, "it is a folder");
    EXPECT_EQ(WholeFile::Write_File("", old).reason, "no file name");
    // The returned FileWrite converts to false when the save fails.
    EXPECT_FALSE(WholeFile::Write_File(folder.Path().string(), old));
}

TEST(WholeFile, AWriteIntoAReadOnlyFolderFailsAndKeepsTheOldFile) {
    TempFolder folder;
    const Bytes old = {1, 2, 3, 4};
    folder.Write("keep.bin", old);
    // With only owner read and search rights, no new name can be made in the folder, so no
    // temporary file can be created.
    fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    // The probe shows whether this process can create files here anyway; if it can, the folder
    // holds nothing back and the test is skipped.
    if (std::FILE* probe = std::fopen(folder.File("probe").c_str(), "wb")) {
        std::fclose(probe);
        GTEST_SKIP() << "this user may write into read-only folders";
    }
    EXPECT_FALSE(WholeFile::Write_File(folder.File("keep.bin"), Bytes(64, 0)));
    EXPECT_EQ(folder.Read("keep.bin"), old);
}

// A save through a link replaces the file the link points to and keeps the
// link; a replaced file keeps its permissions; a new one gets the usual ones.
TEST(WholeFile, SaveFollowsLinksAndKeepsPermissions) {
    TempFolder folder;
    fs::create_directories(folder.File("real"));
    folder.Write("real/bank.m_b", Bytes{1});
    fs::create_symlink("real/bank.m_b", folder.File("relative"));
    // chained links to relative, which links by a relative path into real/.
    fs::create_symlink(folder.File("relative"), folder.File("chained"));
    fs::create_symlink("loop-b", folder.File("loop-a"));
    fs::create_symlink("loop-a", folder.File("loop-b"));

    // Saving through two links replaces only the final file: both links stay links and real/ holds
    // no other name.
    ASSERT_TRUE(WholeFile::Write_File(folder.File("chained"), Bytes{2, 2}));
    EXPECT_TRUE(fs::is_symlink(folder.File("chained")));
    EXPECT_TRUE(fs::is_symlink(folder.File("relative")));
    EXPECT_EQ(folder.Read("real/bank.m_b"), (Bytes{2, 2}));
    EXPECT_EQ(Names(folder.Path() / "real"), std::vector<std::string>{"bank.m_b"});
    // A save through a link loop fails with the system's text for it.
    EXPECT_EQ(WholeFile::Write_File(folder.File("loop-a"), Bytes{3}).reason, "Too many levels of symbolic links");

    folder.Write("private.bin", Bytes{1});
    // Owner-only rights, 0600, must survive the replace.
    fs::permissions(folder.File("private.bin"), fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(WholeFile::Write_File(folder.File("private.bin"), Bytes{5}));
    EXPECT_EQ(fs::status(folder.File("private.bin")).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // With umask 022 a new file gets 0644; the old mask is put back right after the save.
    const mode_t mask = ::umask(022);
    ASSERT_TRUE(WholeFile::Write_File(folder.File("fresh.bin"), Bytes{6}));
    ::umask(mask);
    EXPECT_EQ(fs::status(folder.File("fresh.bin")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

// The temporary name does not grow with the file's name.
TEST(WholeFile, TheLongestNameASystemAllowsCanBeSaved) {
    TempFolder folder;
    // 255 bytes is the name limit on common Linux file systems, and 246 is just under it.
    for (std::size_t length : {246u, 255u}) {
        const std::string name(length, 'a');
        ASSERT_TRUE(WholeFile::Write_File(folder.File(name), Bytes{4, 5})) << length;
        EXPECT_EQ(folder.Read(name), (Bytes{4, 5})) << length;
    }
}

// Two saves to one path at the same time: whenever the file is read it is one
// of the two contents whole, and no temporary file is left.
TEST(WholeFile, TwoSavesRacingToOnePathNeverLeaveADamagedFile) {
    TempFolder folder;
    const std::string path = folder.File("bank.m_b");
    const Bytes first(38400, 0x11), second(38400, 0x22);
    ASSERT_TRUE(WholeFile::Write_File(path, first));
    std::atomic<bool> failed{false};
    // Each thread saves its contents 150 times, and any failed save sets failed.
    auto saver = [&](const Bytes& contents) {
        for (int k = 0; k < 150; ++k)
            if (!WholeFile::Write_File(path, contents)) failed = true;
    };
    // std::cref hands each thread the vector itself rather than a copy.
    std::thread one(saver, std::cref(first)), two(saver, std::cref(second));
    int reads = 0;
    while (reads < 300) {
        // The reads run while both threads save, so any read that saw a half-written or mixed file
        // fails here.
        const Bytes now = WholeFile::Open_File(path);
        ASSERT_TRUE(now == first || now == second) << "a read saw " << now.size() << " mixed or cut bytes";
        ++reads;
    }
    one.join();
    two.join();
    EXPECT_FALSE(failed);
    const Bytes last = folder.Read("bank.m_b");
    EXPECT_TRUE(last == first || last == second);
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"bank.m_b"});
}

// A process killed at any moment of its saves leaves the old file or the new
// one whole; what it left behind is only temporaries of ours, which the
// clean-up removes.
TEST(WholeFile, ASaveKilledAtAnyMomentLeavesTheOldFileOrTheNewOneWhole) {
    TempFolder folder;
    const std::string path = folder.File("zuziv4.dat");
    const Bytes first(98317, 0x11), second(98317, 0x22);
    // Kills are spread over about four saves of this machine.
    const auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < 10; ++k) ASSERT_TRUE(WholeFile::Write_File(path, k % 2 ? second : first));
    // The mean time of one save, taken over 10 saves; each kill delay is drawn from 0 to 4 times
    // this.
    const auto oneSave = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start) / 10;
    // Seeded so the kill times are the same on each run.
    Random::SeededGenerator delays(14);
    for (int kill = 0; kill < 40; ++kill) {
        int ready[2];
        // The child writes one byte to the pipe once it runs and the parent waits for that byte,
        // so the delay counts from a saver that is already running.
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t saver = ::fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            const char go = 1;
            if (::write(ready[1], &go, 1) != 1) ::_exit(1);
            // The child saves forever, switching contents each time, until it is killed; it never
            // returns into the test.
            for (int k = 0;; ++k) WholeFile::Write_File(path, k % 2 ? first : second);
        }
        char go = 0;
        ASSERT_EQ(::read(ready[0], &go, 1), 1);
        ::close(ready[0]);
        ::close(ready[1]);
        ::usleep(static_cast<useconds_t>(delays.InRange(0, static_cast<int>(4 * oneSave.count()))));
        ::kill(saver, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(saver, &status, 0), saver);
        // The child must have died by the signal, not by exiting.
        ASSERT_TRUE(WIFSIGNALED(status));
        const Bytes now = folder.Read("zuziv4.dat");
        ASSERT_TRUE(now == first || now == second) << "kill " << kill << " left " << now.size() << " mixed or cut bytes";
    }
    // Age 0 counts every temporary as stale, so all those left by killed saves are removed.
    WholeFile::RemoveStaleTemporaries(folder.Path().string(), 0);
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"zuziv4.dat"});
}

TEST(WholeFile, StaleTemporariesOfOursAreRemovedOthersStay) {
    TempFolder folder;
    // One hour back, which is older than the limit of 600 given below.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const char* name : {".zuziv-part-Ab12Cd", "zuziv4.dat.zuziv-part", ".zuziv-part-fresh1", "notes.txt",
                             ".zuziv-partial"}) {
        folder.Write(name, Bytes{1});
        // Every name except .zuziv-part-fresh1 is made old; the fresh one must stay.
        if (std::string(name) != ".zuziv-part-fresh1") fs::last_write_time(folder.File(name), old);
    }
    fs::create_directories(folder.File(".zuziv-part-folder"));
    fs::last_write_time(folder.File(".zuziv-part-folder"), old);

    // Only .zuziv-part-Ab12Cd and zuziv4.dat.zuziv-part are removed. The fresh one, the folder,
    // .zuziv-partial and notes.txt stay, so a name must match the marker exactly, be a file and be
    // older than the limit.
    EXPECT_EQ(WholeFile::RemoveStaleTemporaries(folder.Path().string(), 600), 2);
    EXPECT_EQ(Names(folder.Path()),
              (std::vector<std::string>{".zuziv-part-folder", ".zuziv-part-fresh1", ".zuziv-partial", "notes.txt"}));
    // A missing folder removes nothing and returns 0.
    EXPECT_EQ(WholeFile::RemoveStaleTemporaries(folder.File("missing"), 600), 0);
}

TEST(WholeFile, MoveAsideTakesTheFirstFreeName) {
    TempFolder folder;
    folder.Write("zuziv4.dat", Bytes{1});
    folder.Write("zuziv4.dat.bad", Bytes{2});
    std::string reason;
    // zuziv4.dat.bad is already taken, so the move goes to zuziv4.dat.bad.1 and the existing .bad
    // file is left untouched.
    EXPECT_EQ(WholeFile::MoveAside(folder.File("zuziv4.dat"), ".bad", reason), folder.File("zuziv4.dat.bad.1"));
    EXPECT_EQ(folder.Read("zuziv4.dat.bad"), Bytes{2});
    EXPECT_EQ(folder.Read("zuziv4.dat.bad.1"), Bytes{1});
    EXPECT_FALSE(fs::exists(folder.File("zuziv4.dat")));
    // With the file gone the move fails: the result is empty and reason holds the system's text.
    EXPECT_EQ(WholeFile::MoveAside(folder.File("zuziv4.dat"), ".bad", reason), "");
    EXPECT_EQ(reason, "No such file or directory");
}
