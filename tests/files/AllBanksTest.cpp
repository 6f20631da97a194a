/*
 * Tests the all-banks file: three banks of 128 programs of 256 bytes, a 98304-byte body between
 * the 13-byte DataStart and DataEnd markers. Load_Zuziv_All reads back what Save_Zuziv_All_Banks
 * writes, but only when the body has exactly that size. LoadBankData, the start-up reader, also
 * takes part of a body and fills the rest from the model's factory resource. SaveBankData writes
 * zuziv4.dat and keeps the file it replaces as a backup. The fixture fills the shared Banks from a
 * seed, so each load can be told apart from what memory held before.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "FileFakes.h"
#include "core/Resources.h"
#include "core/SharedState.h"
#include "core/WholeFile.h"
#include "files/FileFormats.h"
#include "support/PanelRanges.h"
#include "support/SharedState.h"

using namespace FileFormats;
using SharedState::Banks;

namespace {
// Each test starts on the desktop model with the fake programs outlet attached, which counts the
// program rows that a load reports.
class AllBanks : public SharedStateTest {
protected:
    void SetUp() override {
        SharedStateTest::SetUp();
        InstrumentModel::Current = InstrumentModel::ModelDesktop;
        Outlets::FilePrograms.Set(&programs);
    }
    // Each program gets its own seed, seed plus 128 times the bank plus the slot, and the category
    // slot mod 24. Two fills with different seeds therefore differ in every program.
    static void FillBanks(int seed) {
        for (int bank = 0; bank < 3; ++bank)
            for (int slot = 0; slot < 128; ++slot)
                Banks[bank][slot] = MakeProgram(seed + 128 * bank + slot, slot % 24, "Prog " + std::to_string(slot));
    }
    static Bytes Container(const Bytes& body) { return ToBytes(DataStart) + body + ToBytes(DataEnd); }
    static Bytes Block(int bank, int slot) { return Banks[bank][slot].GetData(); }
    FakePrograms programs;
};

// Cuts one program from a factory resource at the file's offsets: 13 marker bytes, then 32768 per
// bank (128 times 256) and 256 per slot. Bank 1, slot 2 thus starts at 13 + 32768 + 512 = 33293.
Bytes FactoryBlock(int model, int bank, int slot) {
    const auto resource = Resources::Get(model == InstrumentModel::ModelKeyboard ? "zuzivbanksKB" : "ravezoridaRE");
    const std::size_t at = 13 + 32768u * static_cast<std::size_t>(bank) + 256u * static_cast<std::size_t>(slot);
    return Bytes(resource.begin() + static_cast<std::ptrdiff_t>(at), resource.begin() + static_cast<std::ptrdiff_t>(at + 256));
}
}

TEST_F(AllBanks, FileLayoutAndRoundTrip) {
    FillBanks(1);
    const auto saved = Banks;
    const Bytes file = Save_Zuziv_All_Banks();
    // 98330 is 13 marker bytes, 3 times 128 times 256 body bytes, and 13 more marker bytes.
    ASSERT_EQ(file.size(), 98330u);
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 13), ToBytes("Zuziv  Data >"));
    EXPECT_EQ(Bytes(file.end() - 13, file.end()), ToBytes("< Zuziv  Data"));
    for (auto [bank, slot] : {std::pair{0, 0}, {0, 127}, {1, 0}, {1, 64}, {2, 127}}) {
        const std::size_t at = 13 + 32768u * static_cast<std::size_t>(bank) + 256u * static_cast<std::size_t>(slot);
        EXPECT_EQ(Bytes(file.begin() + static_cast<std::ptrdiff_t>(at), file.begin() + static_cast<std::ptrdiff_t>(at + 256)),
                  Block(bank, slot))
            << bank << "/" << slot;
    }

    // Refilling with another seed makes the compare below fail unless the load replaced all 384
    // programs.
    FillBanks(1000);
    ASSERT_TRUE(Load_Zuziv_All(file));
    EXPECT_EQ(Banks, saved);
    // The load reports one row per program, 3 times 128.
    EXPECT_EQ(programs.bankRows, 384);
}

TEST_F(AllBanks, ANameHoldingTheEndMarkerDoesNotCutTheBanks) {
    FillBanks(1);
    // This name copies the end marker into the body, and both readers must still take the full
    // body rather than stop at it.
    Banks[0][3].SetName("< Zuziv  Data");
    const auto saved = Banks;
    const Bytes file = Save_Zuziv_All_Banks();
    FillBanks(77);
    ASSERT_TRUE(Load_Zuziv_All(file));
    EXPECT_EQ(Banks, saved);

    FillBanks(77);
    LoadBankData(file);
    EXPECT_EQ(Banks, saved) << "the bank data file at start-up as well";
}

TEST_F(AllBanks, AllBanksReaderTakesOnlyAWholeBody) {
    FillBanks(5);
    const Bytes body = FormatZuziv();
    const Bytes file = Container(body);
    const struct {
        const char* label;
        Bytes data;
        const char* reason;  // empty: loaded
    } cases[] = {
        {"junk before and after", ToBytes("junk") + file + ToBytes("more junk"), ""},
        {"body one byte short", Container(Bytes(body.begin(), body.end() - 1)), "it holds 98303 bytes of banks, 98304 expected"},
        {"body one byte long", Container(body + Bytes{0}), "it holds 98305 bytes of banks, 98304 expected"},
        {"no markers", body, "it has no start marker"},
        {"no end marker", ToBytes(DataStart) + body, "it has no end marker"},
        {"template file", Container(Bytes(82 * 3, 0x40)), "it holds 246 bytes of banks, 98304 expected"},
        {"library markers", ToBytes(LibrStart) + body + ToBytes(LibrEnd), "it has no start marker"},
        {"empty", {}, "it has no start marker"},
    };
    // Each case starts from known banks, so a refused file can be shown to leave them untouched.
    for (const auto& c : cases) {
        FillBanks(2);
        const auto before = Banks;
        const ReadResult result = Load_Zuziv_All(c.data);
        EXPECT_EQ(result.reason, c.reason) << c.label;
        // AllBanksDamage must give the same reason as the loader, and an empty one when the file
        // would load.
        EXPECT_EQ(AllBanksDamage(c.data), c.reason) << c.label;
        // After a load the banks format back to exactly the body in the file.
        if (result)
            EXPECT_EQ(FormatZuziv(), body) << c.label;
        else
            EXPECT_EQ(Banks, before) << c.label;
    }
}

// LoadBankData takes only whole programs, and only from a marked body longer than 1000 bytes. A
// 1000-byte body gives none, although it holds three whole programs. A 1001-byte body gives three,
// 768 bytes, and the part of a fourth is dropped.
TEST_F(AllBanks, StartUpThresholdsAndFactoryFallback) {
    FillBanks(3);
    const Bytes body = FormatZuziv();
    const Bytes firstBlocks(body.begin(), body.begin() + 1001);
    const struct {
        const char* label;
        Bytes contents;
        int wholeFromFile;  // programs of bank A taken from the file; the rest are factory programs
    } cases[] = {
        {"no file", {}, 0},
        {"99 bytes", Bytes(99, 0x20), 0},
        {"5,000 bytes without markers", Bytes(5000, 0x20), 0},
        {"body of 1,000 bytes", Container(Bytes(body.begin(), body.begin() + 1000)), 0},
        {"body of 1,001 bytes", Container(firstBlocks), 3},
        {"whole body", Container(body), 384},
    };
    // The banks the body was formatted from, the source of every program taken from the file.
    const auto fromFile = Banks;
    for (int model : {InstrumentModel::ModelDesktop, InstrumentModel::ModelKeyboard}) {
        InstrumentModel::Current = model;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.label) + (model == InstrumentModel::ModelDesktop ? " Desktop" : " Keyboard"));
            FillBanks(900);
            LoadBankData(c.contents);
            for (int bank = 0; bank < 3; ++bank)
                for (int slot = 0; slot < 128; ++slot) {
                    // Programs are taken in order through the banks, so the index 128 times bank
                    // plus slot decides which come from the file.
                    const bool taken = 128 * bank + slot < c.wholeFromFile;
                    ASSERT_EQ(Banks[bank][slot].Data(),
                              taken ? fromFile[bank][slot].Data() : FactoryBlock(model, bank, slot))
                        << bank << "/" << slot;
                }
        }
    }
}

TEST_F(AllBanks, ExitWritesTheBankDataFileThatTheNextStartReads) {
    // SaveBankData writes into this temporary folder, as the reads below show.
    TempFolder folder;
    LoadBankData();  // factory banks
    ASSERT_TRUE(SaveBankData());
    const Bytes written = folder.Read("zuziv4.dat");
    EXPECT_EQ(written.size(), 98330u);
    // With factory banks loaded on the desktop model, the saved file matches the desktop factory
    // resource byte for byte.
    EXPECT_EQ(written, Bytes(Resources::Get("ravezoridaRE").begin(), Resources::Get("ravezoridaRE").end()));

    FillBanks(8);
    const auto edited = Banks;
    ASSERT_TRUE(SaveBankData());
    FillBanks(9);
    LoadBankData(WholeFile::Open_File(folder.File("zuziv4.dat")));
    EXPECT_EQ(Banks, edited);
}

// Every save keeps the file it replaces as one backup generation.
TEST_F(AllBanks, EverySaveOfTheBankDataFileKeepsThePreviousOneAsBackup) {
    TempFolder folder;
    FillBanks(1);
    ASSERT_TRUE(SaveBankData());
    EXPECT_FALSE(std::filesystem::exists(folder.File("zuziv4.dat.bak"))) << "nothing to back up at the first save";
    const Bytes first = folder.Read("zuziv4.dat");
    FillBanks(2);
    ASSERT_TRUE(SaveBankData());
    // The second save moves the first file to the backup name before it writes.
    EXPECT_EQ(folder.Read("zuziv4.dat.bak"), first);
    const Bytes second = folder.Read("zuziv4.dat");
    FillBanks(3);
    ASSERT_TRUE(SaveBankData());
    EXPECT_EQ(folder.Read("zuziv4.dat.bak"), second) << "one generation only";
    EXPECT_EQ(folder.Read("zuziv4.dat"), Save_Zuziv_All_Banks());
}

// A program held with only 200 bytes still fills a 256-byte block. So program 1 stays at offset
// 256 and the body stays 98304 bytes.
TEST_F(AllBanks, AShortBlockInMemoryDoesNotMoveTheProgramsAfterIt) {
    FillBanks(4);
    Bytes shortBlock = Banks[0][0].GetData();
    shortBlock.resize(200);
    Banks[0][0].SetData(shortBlock);
    const Bytes body = FormatZuziv();
    ASSERT_EQ(body.size(), 98304u);
    EXPECT_EQ(Bytes(body.begin() + 256, body.begin() + 512), Block(0, 1));
}

// Every factory program of both models: valid, in range, named and filed.
TEST_F(AllBanks, FactoryBanksHoldValidDistinctPrograms) {
    // Each resource is checked against the panel ranges of the model code paired with it.
    for (auto [name, model] : {std::pair{"ravezoridaRE", 0x25}, {"zuzivbanksKB", 0x27}}) {
        SCOPED_TRACE(name);
        const auto ranges = panelRanges(model);
        const auto resource = Resources::Get(name);
        ASSERT_EQ(resource.size(), 98330u);
        const auto view = AllBanksBodyOf(resource);
        const Bytes body(view.begin(), view.end());
        ASSERT_EQ(body.size(), 98304u);
        // Cutting by marker search gives the same body as the fixed-size cut only if no name in
        // the resource holds an end marker.
        EXPECT_EQ(MarkedBody(DataStart, DataEnd, resource), body) << "no name cuts the container";
        std::set<std::string> names;
        std::set<int> categories;
        for (std::size_t p = 0; p < 384; ++p) {
            const std::uint8_t* b = body.data() + 256 * p;
            SCOPED_TRACE(p);
            // The first bytes of each program are panel parameters and must lie in the model's
            // ranges.
            for (std::size_t i = 0; i < ranges.size(); ++i) {
                ASSERT_GE(b[i], ranges[i].min) << "parameter " << i;
                ASSERT_LE(b[i], ranges[i].max) << "parameter " << i;
            }
            // The bytes after the panel parameters have fixed limits. 111 to 116 are zero, 117 is
            // a category of at most 23 and 119 is at most 2. The steps at 120 to 183 are capped,
            // and 184 to 255, with the 16-byte name at 184, are printable.
            for (std::size_t i = 111; i <= 116; ++i) ASSERT_EQ(b[i], 0) << i;
            ASSERT_LE(b[117], 23);
            ASSERT_LE(b[118], 127);
            ASSERT_LE(b[119], 2);
            for (std::size_t i = 120; i < 136; ++i) ASSERT_LE(b[i], 127) << i;
            for (std::size_t i = 136; i < 184; ++i) ASSERT_LE(b[i], 126) << i;
            for (std::size_t i = 184; i < 256; ++i) {
                ASSERT_GE(b[i], 32) << i;
                ASSERT_LE(b[i], 127) << i;
            }
            const std::string programName(reinterpret_cast<const char*>(b + 184), 16);
            for (auto marker : {DataStart, DataEnd, LibrStart, LibrEnd})
                ASSERT_EQ(programName.find(marker), std::string::npos);
            // A name of 16 blanks counts as unnamed and is refused.
            ASSERT_NE(programName, std::string(16, ' '));
            names.insert(programName);
            categories.insert(b[117]);
        }
        EXPECT_EQ(names.size(), 384u) << "every name is distinct";
        // At least 20 of the 24 category values allowed by the check on byte 117 appear.
        EXPECT_GE(categories.size(), 20u) << "the banks cover the categories";
    }
}
