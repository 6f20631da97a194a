// Names typed by the user become printable ASCII before they are cut or padded.
#include <gtest/gtest.h>

#include "core/TypedName.h"
#include "core/Zuziv_program.h"
#include "phantom/OfflineBanks.h"
#include "support/SharedState.h"

namespace {
TEST(TypedName, EveryCharacterOutsidePrintableAsciiBecomesOneQuestionMark) {
    const struct {
        const char* what;
        std::string typed;
        std::string printable;
    } cases[] = {
        {"plain", " Pad ~{}!", " Pad ~{}!"},
        {"controls", "Tab\there\nDEL\x7F" "end", "Tab?here?DEL?end"},
        {"two-byte character", "Caf\xC3\xA9", "Caf?"},
        {"three-byte characters", "\xE6\x97\xA5\xE6\x9C\xAC", "??"},
        {"four-byte character", "Key \xF0\x9F\x8E\xB9", "Key ?"},
        {"a Latin-1 byte", "Caf\xE9", "Caf?"},
        {"a cut-off character", "ab\xE6\x97", "ab??"},
        {"a lead byte before ASCII", "\xC3" "A", "?A"},
        {"a stray continuation byte", "\x80x", "?x"},
        {"empty", "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(TypedName::Printable(c.typed), c.printable) << c.what;
}

// The program is filled with 0x41 so any byte written outside the name shows up.
TEST(TypedName, ReplacementComesBeforeTheCut) {
    Zuziv_program program;
    program.SetData(std::vector<std::uint8_t>(Zuziv_program::BlockSize, 0x41));
    // The accented letter would leave half a character in byte 199.
    TypedName::SetName(program, "fifteen letters\xC3\xA9 and more");
    // "é" is the 16th character, so after replacement it fills the last name byte as '?' and the
    // rest is cut.
    EXPECT_EQ(program.Name(), "fifteen letters?");
    TypedName::SetName(program, "\xC3\xA9t\xC3\xA9");
    // A short name is padded with spaces to 16. Bytes 183 and 200 still hold 0x41, so only the 16
    // name bytes are written.
    EXPECT_EQ(program.Name(), "?t?             ");
    EXPECT_EQ(program.Byte(183), 0x41);
    EXPECT_EQ(program.Byte(200), 0x41);
}

TEST(TypedName, TheOfflineBanksRenameWithIt) {
    // The offline banks are shared state; resetting before and after keeps this test out of the
    // others.
    ResetSharedState();
    OfflineBanks::ShownBank = 2;
    OfflineBanks::Banks[2][9].SetData(std::vector<std::uint8_t>(Zuziv_program::BlockSize, 0));
    // RenameSlot takes only the slot; the bank comes from ShownBank, here 2.
    OfflineBanks::RenameSlot(9, "Gr\xC3\xBCn");
    EXPECT_EQ(OfflineBanks::Banks[2][9].Name(), "Gr?n            ");
    ResetSharedState();
}
}
