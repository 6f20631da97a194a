/*
 * Checks Outlet<T> and the Outlets registry. An Outlet<T> is a named slot that forwards -> to the
 * object set into it, or to a default T while unwired. The Outlets registry lists unwired outlets
 * by name and can unwire all of them at once.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Outlet.h"

namespace {
class Bell {
public:
    virtual ~Bell() = default;
    virtual int Ring() { return 0; }
};

class LoudBell : public Bell {
public:
    explicit LoudBell(int volume) : volume_(volume) {}
    int Ring() override { return volume_; }

private:
    int volume_;
};

Outlet<Bell> FrontDoor{"front door"};
Outlet<Bell> BackDoor{"back door"};

// True when the name is among the outlets that Outlets::Unwired reports.
bool Listed(const char* name) {
    const auto unwired = Outlets::Unwired();
    return std::find(unwired.begin(), unwired.end(), name) != unwired.end();
}

TEST(Outlet, AnswersWithTheDefaultUntilWiredAndEachOutletOnItsOwn) {
    Outlets::ClearAll();
    EXPECT_EQ(FrontDoor->Ring(), 0);
    LoudBell front(7);
    LoudBell back(9);
    FrontDoor.Set(&front);
    EXPECT_EQ(FrontDoor->Ring(), 7);
    BackDoor.Set(&back);
    // Wiring one outlet never touches another.
    EXPECT_EQ(FrontDoor->Ring(), 7);
    EXPECT_EQ(BackDoor->Ring(), 9);
    EXPECT_FALSE(Listed("front door"));

    // An owner going away unwires only what is still its own.
    LoudBell successor(3);
    FrontDoor.Set(&successor);
    // front is no longer the wired object, so releasing it leaves successor in place.
    FrontDoor.Release(&front);
    EXPECT_EQ(FrontDoor->Ring(), 3);
    FrontDoor.Release(&successor);
    EXPECT_EQ(FrontDoor->Ring(), 0);
    EXPECT_TRUE(Listed("front door"));

    Outlets::ClearAll();
    EXPECT_FALSE(BackDoor.IsSet());
    EXPECT_TRUE(Listed("back door"));
}
}
