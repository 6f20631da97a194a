#include <gtest/gtest.h>

#include <filesystem>

#include "core/WholeFile.h"
#include "FileFakes.h"

namespace fs = std::filesystem;

TEST(WholeFile, OpenFileGivesTheWholeFileOrNothing) {
    TempFolder folder;
    Bytes contents(70000);
    for (std::size_t i = 0; i < contents.size(); ++i) contents[i] = static_cast<std::uint8_t>(i * 13);
    folder.Write("data.bin", contents);
    folder.Write("empty.bin", {});
    EXPECT_EQ(ZZZZZ::Open_File(folder.File("data.bin")), contents);
    EXPECT_TRUE(ZZZZZ::Open_File(folder.File("empty.bin")).empty());
    EXPECT_TRUE(ZZZZZ::Open_File(folder.File("missing.bin")).empty());
    EXPECT_TRUE(ZZZZZ::Open_File(folder.Path().string()).empty()) << "a folder is no file";
    EXPECT_TRUE(ZZZZZ::Open_File("").empty());
}

TEST(WholeFile, SaveReplacesALongerFileAndLeavesNoTemporaryFile) {
    TempFolder folder;
    folder.Write("file.bin", Bytes(1000, 0x55));
    ASSERT_TRUE(ZZZZZ::Save_File(folder.File("file.bin"), Bytes{1, 2, 3}));
    EXPECT_EQ(folder.Read("file.bin"), (Bytes{1, 2, 3}));
    ASSERT_TRUE(ZZZZZ::Save_File(folder.File("new.bin"), std::string_view("text")));
    EXPECT_EQ(folder.Text("new.bin"), "text");
    ASSERT_TRUE(ZZZZZ::Save_File(folder.File("nothing.bin"), Bytes{}));
    EXPECT_TRUE(fs::exists(folder.File("nothing.bin")));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 3);
}

TEST(WholeFile, AFailedWriteKeepsTheOldFileByteForByte) {
    TempFolder folder;
    const Bytes old = {9, 8, 7, 6, 5};
    folder.Write("keep.bin", old);
    // The temporary sibling cannot be made when a folder is in its place.
    fs::create_directories(folder.File("keep.bin.zuziv-part/inside"));
    EXPECT_FALSE(ZZZZZ::Save_File(folder.File("keep.bin"), Bytes(100, 1)));
    EXPECT_EQ(folder.Read("keep.bin"), old);

    EXPECT_FALSE(ZZZZZ::Save_File(folder.File("no such folder/file.bin"), old));
    EXPECT_FALSE(ZZZZZ::Save_File(folder.Path().string(), old)) << "a folder is not replaced";
    EXPECT_FALSE(ZZZZZ::Save_File("", old));
}

TEST(WholeFile, AWriteIntoAReadOnlyFolderFailsAndKeepsTheOldFile) {
    TempFolder folder;
    const Bytes old = {1, 2, 3, 4};
    folder.Write("keep.bin", old);
    fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    if (std::FILE* probe = std::fopen(folder.File("probe").c_str(), "wb")) {
        std::fclose(probe);
        GTEST_SKIP() << "this user may write into read-only folders";
    }
    EXPECT_FALSE(ZZZZZ::Save_File(folder.File("keep.bin"), Bytes(64, 0)));
    EXPECT_EQ(folder.Read("keep.bin"), old);
}
