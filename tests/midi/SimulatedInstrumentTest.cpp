// The simulated instrument answers as the real one does; later tests lean on it.
#include <gtest/gtest.h>

#include "core/Packing.h"
#include "zuziv_sim/Instrument.h"

namespace {
using Bytes = std::vector<std::uint8_t>;

// Installs an output that collects each message the instrument sends, then passes in one request;
// only replies sent before Receive returns are counted.
std::vector<Bytes> answers(ZuzivSim::Instrument& instrument, const Bytes& request) {
    std::vector<Bytes> sent;
    instrument.SetOutput([&](const Bytes& message) { sent.push_back(message); });
    instrument.Receive(request);
    return sent;
}

TEST(SimulatedInstrument, AnswersRequestsForItsOwnModelOnly) {
    ZuzivSim::Instrument keyboard(0x27);
    const struct {
        const char* name;
        Bytes request;
        std::size_t length;  // of the one answer; 0 for none
        Bytes head;
    } cases[] = {
        {"device inquiry", {0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7}, 15, {0xF0, 0x7E, 0x00, 0x06, 0x02, 0x01, 0x27}},
        {"program", {0xF0, 0x01, 0x27, 0x05, 0x02, 0x7F, 0xF7}, 300, {0xF0, 0x01, 0x27, 0x02, 0x02, 0x7F}},
        {"edit buffer", {0xF0, 0x01, 0x27, 0x06, 0xF7}, 298, {0xF0, 0x01, 0x27, 0x03}},
        {"globals", {0xF0, 0x01, 0x27, 0x0E, 0xF7}, 39, {0xF0, 0x01, 0x27, 0x0F}},
        {"another model", {0xF0, 0x01, 0x25, 0x06, 0xF7}, 0, {}},
        {"bank outside the store", {0xF0, 0x01, 0x27, 0x05, 0x03, 0x00, 0xF7}, 0, {}},
    };
    // An instrument made with code 0x27 must answer only requests carrying 0x27, and must not
    // answer a request for bank 3. Each answer is checked by its length, its leading bytes and a
    // final 0xF7.
    for (const auto& c : cases) {
        const auto sent = answers(keyboard, c.request);
        if (c.length == 0) {
            EXPECT_TRUE(sent.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(sent.size(), 1u) << c.name;
        EXPECT_EQ(sent[0].size(), c.length) << c.name;
        EXPECT_EQ(Bytes(sent[0].begin(), sent[0].begin() + static_cast<std::ptrdiff_t>(c.head.size())), c.head)
            << c.name;
        EXPECT_EQ(sent[0].back(), 0xF7) << c.name;
    }
}

TEST(SimulatedInstrument, GlobalDumpCarriesSeventeenValuesLowNibbleFirst) {
    ZuzivSim::Instrument desktop(0x25);
    // The value 0xA7 for global 2 appears at bytes 8 and 9 as 0x07 and then 0x0A. Value n
    // therefore sits at bytes 4+2n and 5+2n, so value 16 ends at byte 37 and the 0xF7 at byte 38
    // makes 39 bytes.
    desktop.SetGlobal(2, 0xA7);
    const Bytes dump = desktop.GlobalDump();
    ASSERT_EQ(dump.size(), 39u);
    EXPECT_EQ(dump[8], 0x07);
    EXPECT_EQ(dump[9], 0x0A);
    EXPECT_EQ(dump[36], 0x00);  // value 16 = 0x10, the last one
    EXPECT_EQ(dump[37], 0x01);
}

TEST(SimulatedInstrument, StoresReceivedDumpsAndParameterChangesInAnyPacketSize) {
    ZuzivSim::Instrument desktop(0x25);
    Bytes block(256);
    for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<std::uint8_t>(255 - i);
    Bytes dump{0xF0, 0x01, 0x25, 0x02, 0x01, 0x09};
    const Bytes packed = Packing::PackData(block);
    dump.insert(dump.end(), packed.begin(), packed.end());
    dump.push_back(0xF7);
    // The dump is fed in 17-byte slices with a shorter last slice, so the instrument must join a
    // message split over several packets.
    for (std::size_t at = 0; at < dump.size(); at += 17)
        desktop.Receive(std::span(dump).subspan(at, std::min<std::size_t>(17, dump.size() - at)));
    EXPECT_EQ(desktop.Program(1, 9), block);

    desktop.Receive(Bytes{0xB3, 99, 0, 0xB3, 98, 40, 0xB3, 6, 0, 0xB3, 38, 99});
    // This sets NRPN 3*128+1 = 385 to the value 1*128+2 = 130, which must land in Globals()[1];
    // the first sequence sets NRPN 40 to 0*128+99.
    desktop.Receive(Bytes{0xB3, 99, 3, 0xB3, 98, 1, 0xB3, 6, 1, 0xB3, 38, 2});
    EXPECT_EQ(desktop.EditBuffer()[44], 99);  // the Desktop's NRPN 40 is parameter 44
    EXPECT_EQ(desktop.Globals()[1], 130);
}

// Tempo and clock divide are NRPN 91 and 92 but live at other program bytes;
// the steps' numbers are their own bytes.
TEST(SimulatedInstrument, ReceivedNrpnsLandInTheBytesOfTheModelsNrpnMap) {
    struct Case {
        int model, nrpn, byte;
    };
    // Each case sends the NRPN as a high part (nrpn >> 7) and a low part (nrpn & 0x7F) with the
    // value 77. Only the mapped byte may change; for example, model 0x25's NRPN 15 lands at byte
    // 20.
    for (const Case c : {Case{0x25, 91, 95}, Case{0x25, 92, 96}, Case{0x27, 91, 101}, Case{0x27, 92, 102},
                         Case{0x25, 150, 150}, Case{0x27, 183, 183}, Case{0x25, 15, 20}}) {
        ZuzivSim::Instrument instrument(c.model);
        const Bytes before = instrument.EditBuffer();
        instrument.Receive(Bytes{0xB0, 99, static_cast<std::uint8_t>(c.nrpn >> 7), 0xB0, 98,
                                 static_cast<std::uint8_t>(c.nrpn & 0x7F), 0xB0, 6, 0, 0xB0, 38, 77});
        Bytes expected = before;
        expected[static_cast<std::size_t>(c.byte)] = 77;
        EXPECT_EQ(instrument.EditBuffer(), expected) << "model " << c.model << ", NRPN " << c.nrpn;
    }
}
}
