#include <gtest/gtest.h>

#include <QColor>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "controls/PictureMemory.h"

namespace {

// Pictures of a batch share one block: each must keep its own pixels, outlive
// the batch, and be made the ordinary way once the block is full.
TEST(PictureMemoryTest, PicturesOfABatchKeepTheirOwnPixelsAndOutliveIt) {
    const QSize size(13, 7);  // rows of an odd width
    std::vector<QImage> pictures;
    {
        PictureMemory::Batch batch(3 * PictureMemory::BytesFor(size, QImage::Format_RGB32));
        for (int i = 0; i < 4; ++i) pictures.push_back(PictureMemory::Make(size, QImage::Format_RGB32));
    }
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        ASSERT_EQ(pictures[i].size(), size);
        ASSERT_EQ(pictures[i].format(), QImage::Format_RGB32);
        pictures[i].fill(QColor(static_cast<int>(10 * i), 0, 0));
    }
    for (std::size_t i = 0; i < pictures.size(); ++i)
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                ASSERT_EQ(pictures[i].pixelColor(x, y), QColor(static_cast<int>(10 * i), 0, 0)) << i;
    // A copy written to leaves the picture in the block alone.
    QImage copy = pictures[0];
    copy.fill(Qt::white);
    EXPECT_EQ(pictures[0].pixelColor(0, 0), QColor(0, 0, 0));
}

TEST(PictureMemoryTest, InnerBatchIsUsedAndOuterComesBack) {
    const QSize size(4, 4);
    PictureMemory::Batch outer(PictureMemory::BytesFor(size, QImage::Format_ARGB32_Premultiplied));
    {
        PictureMemory::Batch inner(PictureMemory::BytesFor(size, QImage::Format_ARGB32_Premultiplied));
        QImage a = PictureMemory::Make(size, QImage::Format_ARGB32_Premultiplied);
        QImage b = PictureMemory::Make(size, QImage::Format_ARGB32_Premultiplied);
        EXPECT_NE(a.constBits(), b.constBits());
    }
    QImage c = PictureMemory::Make(size, QImage::Format_ARGB32_Premultiplied);
    c.fill(Qt::transparent);
    EXPECT_EQ(c.pixelColor(3, 3).alpha(), 0);
    EXPECT_TRUE(PictureMemory::Make(QSize(), QImage::Format_RGB32).isNull());
}

// What throws on this thread leaves only once the other thread is done: a
// thread still running when its handle goes would end the program.
TEST(PictureMemoryTest, ConcurrentlyWaitsForTheOtherThreadWhenThisOneThrows) {
    std::atomic<bool> otherDone{false};
    const auto other = [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        otherDone = true;
    };
    EXPECT_THROW(PictureMemory::Concurrently(other, [] { throw std::runtime_error("here"); }), std::runtime_error);
    EXPECT_TRUE(otherDone);
}

TEST(PictureMemoryTest, WarmingRunsTheWorkAndLeavesTheMemoryAlone) {
    std::vector<unsigned char> memory(5 * 4096 + 123);
    for (std::size_t i = 0; i < memory.size(); ++i) memory[i] = static_cast<unsigned char>(i * 7);
    bool ran = false;
    PictureMemory::WarmWhile(memory.data(), memory.size(), [&] { ran = true; });
    EXPECT_TRUE(ran);
    for (std::size_t i = 0; i < memory.size(); ++i) ASSERT_EQ(memory[i], static_cast<unsigned char>(i * 7)) << i;
}

}
