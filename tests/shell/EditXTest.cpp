#include <gtest/gtest.h>

#include "shell/EditX.h"

TEST(EditX, OpensWithItsTitleAndCloses) {
    EditX window;
    window.show();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), "Zuziv Editor");
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
}
