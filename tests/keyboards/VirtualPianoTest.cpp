/*
 * Drives the virtual piano's keys, wheels and text boxes, and compares the bytes sent to the
 * instrument. Wire checks that each message also reached the virtual source.
 */
#include <gtest/gtest.h>

#include "../midi/MidiTestSupport.h"
#include "keyboards/NoteVelocity.h"
#include "keyboards/VirtualPiano.h"
#include "midi/Channel.h"

using namespace VirtualPiano;

namespace {
class Piano : public MidiTest {
protected:
    // Returns what went to the instrument and empties the port, so each check sees only the
    // messages since the last one.
    std::vector<Bytes> Wire() {
        auto sent = port.ToInstrument();
        EXPECT_EQ(port.ToVirtualSource(), sent) << "every message is echoed";
        port.sent.clear();
        return sent;
    }
};
}

TEST_F(Piano, KeysPlayTheirNoteFromTheTransposition) {
    PlayedNotes::MidiChannel = 0;
    // Key 0 plus StartTransp gives note 36, named C3 and sent as 0x90 36 100.
    EXPECT_EQ(KeyOn(0, StartTransp), "Play Chn: 1 Key: C3 Vel: 100");
    KeyOff(0, StartTransp);
    EXPECT_EQ(Wire(), (std::vector<Bytes>{{0x90, 36, 100}, {0x80, 36, 0}}));

    PlayedNotes::MidiChannel = 15;
    PlayedNotes::Velocity = 0;
    // 55 plus 72 gives 127, named G10. Channel 15 puts 0x9F in the status byte.
    EXPECT_EQ(KeyOn(55, 72), "Play Chn: 16 Key: G10 Vel: 0");
    KeyOff(55, 72);
    EXPECT_EQ(Wire(), (std::vector<Bytes>{{0x9F, 127, 0}, {0x8F, 127, 0}}));
}

TEST_F(Piano, ANoteAbove127SendsNothing) {
    EXPECT_EQ(KeyOn(56, 72), std::nullopt);
    KeyOff(56, 72);
    FirePiano(128, 100);
    EXPECT_EQ(Wire(), std::vector<Bytes>{});
}

TEST_F(Piano, WheelsSendControllerOneAndPitchBendOnTheEditorsChannel) {
    PlayedNotes::MidiChannel = 3;
    EXPECT_EQ(Modulation(90), "Modul: 90");
    EXPECT_EQ(Pitch(20), "Pitch: 20");
    PitchReleased();
    // Pitch 20 goes in the second data byte, and release sends 0x40.
    EXPECT_EQ(Wire(), (std::vector<Bytes>{{0xB3, 0x01, 90}, {0xE3, 0x00, 20}, {0xE3, 0x00, 0x40}}));
}

TEST_F(Piano, BoxTexts) {
    PlayedNotes::MidiChannel = 9;
    PlayedNotes::Velocity = 100;
    EXPECT_EQ(ChannelText(), "Chn. 10");
    EXPECT_EQ(VelocityText(), "Vel.100");
    EXPECT_EQ(OctaveText(36), " Oct + 3");
    EXPECT_EQ(OctaveText(0), " Oct + 0");
}
