/*
 * Tests how files are cut up. SortSysexFile splits raw bytes into sysex messages kept in SysexCol,
 * MarkedBody gives the bytes between a start and an end marker, and GetFileName turns a path into
 * a 16-byte name. Each test runs a table of inputs with exact expected results, empty ones
 * included.
 */
#include <gtest/gtest.h>

#include "FileFakes.h"
#include "files/FileFormats.h"
#include "support/SharedState.h"

using namespace FileFormats;

using Containers = SharedStateTest;

TEST_F(Containers, SortSysexFileSplitsAtTheFirstF7AfterEachF0) {
    const struct {
        const char* label;
        Bytes data;
        std::vector<Bytes> messages;
    } cases[] = {
        {"two messages", {0xF0, 0x01, 0xF7, 0xF0, 0x02, 0xF7}, {{0xF0, 0x01, 0xF7}, {0xF0, 0x02, 0xF7}}},
        {"bytes around are skipped", {0x00, 0x11, 0xF0, 0x05, 0xF7, 0x22}, {{0xF0, 0x05, 0xF7}}},
        {"an inner F0 stays inside", {0xF0, 0x01, 0xF0, 0x02, 0xF7}, {{0xF0, 0x01, 0xF0, 0x02, 0xF7}}},
        {"a stray F7 first", {0xF7, 0xF0, 0x05, 0xF7}, {{0xF0, 0x05, 0xF7}}},
        {"no end", {0xF0, 0x01, 0x02}, {}},
        {"empty", {}, {}},
        {"an empty message", {0xF0, 0xF7}, {{0xF0, 0xF7}}},
    };
    for (const auto& c : cases) {
        SysexCol = {{0x01}};  // left over from an earlier file
        // The returned count matches the messages stored, and SysexCol loses what it held before.
        EXPECT_EQ(SortSysexFile(c.data), static_cast<int>(c.messages.size())) << c.label;
        EXPECT_EQ(SysexCol, c.messages) << c.label;
    }
}

// The end marker is looked for only after the start marker, and case must match. Any failure gives
// an empty body, never a partial one.
TEST_F(Containers, MarkerSearchCutsTheBodyOrGivesNothing) {
    const Bytes start = ToBytes(DataStart);
    const Bytes end = ToBytes(DataEnd);
    const Bytes body = ToBytes("body bytes");
    const struct {
        const char* label;
        Bytes data;
        Bytes expected;
    } cases[] = {
        {"plain", start + body + end, body},
        {"junk around", ToBytes("junk") + start + body + end + ToBytes("tail"), body},
        {"empty body", start + end, {}},
        {"one byte", start + Bytes{0x42} + end, {0x42}},
        {"no end marker", start + body, {}},
        {"no start marker", body + end, {}},
        {"end marker before start", ToBytes("0123456789abcdef") + end + start + body, {}},
        {"other container", ToBytes(LibrStart) + body + ToBytes(LibrEnd), {}},
        {"markers differ in case", ToBytes("zuziv  Data >") + body + end, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(MarkedBody(DataStart, DataEnd, c.data), c.expected) << c.label;
}

TEST_F(Containers, SysexBytesAsMarkersLookForTheEndFromTheFifteenthByte) {
    Bytes data(17, 0x00);
    data[0] = 0xF0;
    data[2] = 0xF7;
    data[13] = 0xF7;
    data[15] = 0xF7;
    // The F7s at offsets 2 and 13 are too early to end it; the one at 15 does.
    const Bytes expected(data.begin() + 1, data.begin() + 15);
    // The body is offsets 1 to 14: the lone F0 is the start marker and the F7 at 15 ends it.
    EXPECT_EQ(MarkedBody(SysexStart, SysexEnd, data), expected);
}

// Names are padded with blanks or cut to 16 bytes, and a three-letter extension is dropped. A name
// that is only an extension keeps it, a longer extension stays, and a path with no slash gives 16
// blanks.
TEST_F(Containers, GetFileNameGivesSixteenBytesWithoutAThreeLetterExtension) {
    const struct {
        std::string path;
        std::string name;
    } cases[] = {
        {"/home/me/banks/My Bank.syx", "My Bank         "},
        {"/x/A name of twenty-two.m_b", "A name of twenty"},
        {"/x/.syx", ".syx            "},
        {"/x/Bank.zuziv", "Bank.zuziv      "},
        {"/x/abc", "abc             "},
        {"no separator.syx", "                "},
    };
    for (const auto& c : cases) EXPECT_EQ(GetFileName(c.path), c.name) << c.path;
}
