/*
 * Checks Packing's 7-bit form: a 256-byte block becomes 293 bytes. Each group of up to seven bytes
 * is preceded by a header byte that holds their bit 7s, with bit k for byte k. Since 256 = 36*7 +
 * 4, the 36 full groups take 288 bytes and the last header carries four bytes.
 */
#include <gtest/gtest.h>

#include <random>

#include "core/Packing.h"

namespace {
using Bytes = std::vector<std::uint8_t>;

Bytes zeros(std::size_t n) { return Bytes(n, 0); }
}

TEST(Packing, WorkedExamplePacksAndComesBack) {
    Bytes block = zeros(256);
    for (std::uint8_t k = 0; k < 7; ++k) block[k] = static_cast<std::uint8_t>(0x80 + k);
    block[255] = 0xFF;

    Bytes expected = {0x7F, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06};
    expected.resize(288, 0x00);
    // Byte 255 is the fourth byte of the last group (252-255). Its header bit is therefore bit 3
    // (0x08), and its low bits 0x7F come last.
    expected.insert(expected.end(), {0x08, 0x00, 0x00, 0x00, 0x7F});

    const Bytes packed = Packing::PackData(block);
    EXPECT_EQ(packed, expected);
    EXPECT_EQ(Packing::UnPackData(packed), block);
}

TEST(Packing, PackAlwaysGives293Bytes) {
    Bytes seven = {0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86};
    Bytes expected = {0x7F, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06};
    expected.resize(293, 0x00);
    EXPECT_EQ(Packing::PackData(seven), expected);
    EXPECT_EQ(Packing::PackData({}), zeros(293));
    // Input shorter than 256 bytes is padded with zeros and longer input is cut, so the output is
    // always 293 bytes.
    EXPECT_EQ(Packing::PackData(zeros(300)).size(), 293u);
}

TEST(Packing, AllHighBytesSetEveryHeaderBit) {
    Bytes expected(288, 0x7F);
    // The last header is 0x0F because its group has only four bytes.
    expected.insert(expected.end(), {0x0F, 0x7F, 0x7F, 0x7F, 0x7F});
    EXPECT_EQ(Packing::PackData(Bytes(256, 0xFF)), expected);
}

TEST(Packing, LowBytesPassThroughBetweenZeroHeaders) {
    Bytes block(256);
    for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<std::uint8_t>(i % 128);
    const Bytes packed = Packing::PackData(block);
    for (std::size_t g = 0; g <= 36; ++g) EXPECT_EQ(packed[8 * g], 0) << "header of group " << g;
    // Byte i sits at i/7*8 + 1 + i%7. For example, i=10 is in group 1 at offset 8+1+3 = 12.
    for (std::size_t i = 0; i < block.size(); ++i) EXPECT_EQ(packed[i / 7 * 8 + 1 + i % 7], block[i]) << i;
}

TEST(Packing, UnpackRefusesEveryLengthBut293) {
    for (std::size_t length : {0u, 1u, 292u, 294u, 298u}) EXPECT_TRUE(Packing::UnPackData(zeros(length)).empty()) << length;
}

TEST(Packing, DamagedHighBitsAreMasked) {
    // A header of 128 or more marks all seven bytes; a data byte with bit 7 set keeps its low bits.
    Bytes packed = zeros(293);
    packed[0] = 0x80;
    packed[1] = 0xC1;
    const Bytes block = Packing::UnPackData(packed);
    ASSERT_EQ(block.size(), 256u);
    EXPECT_EQ(block[0], 0xC1);
    for (std::size_t k = 1; k < 7; ++k) EXPECT_EQ(block[k], 0x80) << k;
    // Byte 7 starts the second group, whose header packed[8] is zero.
    EXPECT_EQ(block[7], 0x00);
}

TEST(Packing, SeededRandomBlocksRoundTrip) {
    // The fixed seed makes any failing trial repeat.
    std::mt19937 random(20261213);
    for (int trial = 0; trial < 500; ++trial) {
        Bytes block(256);
        for (auto& byte : block) byte = static_cast<std::uint8_t>(random());
        const Bytes packed = Packing::PackData(block);
        for (auto byte : packed) ASSERT_LT(byte, 0x80);
        ASSERT_EQ(Packing::UnPackData(packed), block) << "trial " << trial;
    }
}

TEST(Packing, SeededRandomInputsUnpackSafely) {
    std::mt19937 random(4242);
    for (int trial = 0; trial < 2000; ++trial) {
        // Every third input is exactly 293 bytes, and the others get a length from 0 to 599. Only
        // 293-byte inputs unpack to a block.
        Bytes input(trial % 3 == 0 ? 293 : random() % 600);
        for (auto& byte : input) byte = static_cast<std::uint8_t>(random());
        const Bytes block = Packing::UnPackData(input);
        ASSERT_EQ(block.size(), input.size() == 293 ? 256u : 0u) << "trial " << trial;
    }
}
