/*
 * Checks that QtDataFolder uses the folder named by ZUZIV_HOME, returns it with a trailing slash,
 * and creates it when it is missing.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "files/QtFileDialogs.h"

TEST(QtDataFolder, ZuzivHomeWinsAndIsCreated) {
    // The process id keeps runs on one machine apart.
    const auto home = std::filesystem::temp_directory_path() / ("zuziv-home-" + std::to_string(::getpid())) / "data";
    std::filesystem::remove_all(home.parent_path());
    ::setenv("ZUZIV_HOME", home.c_str(), 1);
    EXPECT_EQ(QtDataFolder(), home.string() + "/");
    EXPECT_TRUE(std::filesystem::is_directory(home));
    ::unsetenv("ZUZIV_HOME");
    std::filesystem::remove_all(home.parent_path());
}
