/*
 * Key presses and releases from the computer keyboard are checked as the note bytes they send,
 * each echoed to the virtual source, and as the lights and pop-ups they show on a recording view.
 * The fixture puts a RecordingView behind both outlets and resets the played-note state before and
 * after each test, so octave, velocity and held notes start fresh. Wire hands back only what went
 * out since its last call. The tests cover the twelve note keys, repeats, held notes across
 * changes, focus loss, the space key's silence, octave and velocity bounds, and byte masking.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../midi/MidiTestSupport.h"
#include "keyboards/KeyNotes.h"

using namespace PlayedNotes;

namespace {
// Stands in for both the piano and the pop-up. Piano calls are recorded whenever they arrive, and
// the key code decides to light only while opened is set.
class RecordingView : public PianoLights, public NotePopupView {
public:
    bool PianoOpened() const override { return opened; }
    void PianoNoteOn(int note) override { piano.push_back("on " + std::to_string(note)); }
    void PianoNoteOff(int note) override { piano.push_back("off " + std::to_string(note)); }
    void ShowNotePopup(const std::string& text) override { popups.push_back(text); }

    bool opened = false;
    std::vector<std::string> piano;
    std::vector<std::string> popups;
};

class KeyNotes : public MidiTest {
protected:
    void SetUp() override {
        MidiTest::SetUp();
        ResetKeyNotes();
        Outlets::Piano.Set(&view);
        Outlets::NotePopup.Set(&view);
    }
    void TearDown() override {
        ResetKeyNotes();
        MidiTest::TearDown();
    }
    // A key's identity here is the character it types without Shift.
    static void Press(char key, bool repeat = false) { KeyPressed(key, std::string(1, key), repeat); }
    static void Release(char key, bool repeat = false) { KeyReleased(key, repeat); }
    // Checks that the echo matches what went to the instrument, then clears, so each call returns
    // only the messages since the previous call.
    std::vector<Bytes> Wire() {
        auto sent = port.ToInstrument();
        EXPECT_EQ(port.ToVirtualSource(), sent) << "every message is echoed";
        port.sent.clear();
        return sent;
    }

    RecordingView view;
};
}

// The twelve keys play semitones 0 to 11 up from octave 36, so 'v' gives 41. Statuses 0x95 and
// 0x85 carry channel 5, and the note off carries the velocity too.
TEST_F(KeyNotes, EachNoteKeyPlaysItsSemitone) {
    MidiChannel = 5;
    Velocity = 90;
    const std::string keys = "zsxdcvgbhnjm";
    for (std::size_t s = 0; s < keys.size(); ++s) {
        Press(keys[s]);
        Release(keys[s]);
        const auto note = static_cast<std::uint8_t>(36 + s);
        EXPECT_EQ(Wire(), (std::vector<Bytes>{{0x95, note, 90}, {0x85, note, 90}})) << keys[s];
    }
}

// Uppercase, digits, other letters, tab, empty text and multi-byte text play nothing. None of them
// changes octave or velocity or shows a pop-up.
TEST_F(KeyNotes, OtherKeysPlayNothing) {
    for (const char* text : {"Z", "M", "1", "a", "q", "\t", "", "\xC3\xA9"}) {
        KeyPressed(1, text, false);
        KeyReleased(1, false);
        EXPECT_EQ(Wire(), std::vector<Bytes>{}) << text;
    }
    EXPECT_EQ(octave, 36);
    EXPECT_EQ(Velocity, 100);
    EXPECT_TRUE(view.popups.empty());
}

// The system repeats a held key as release-and-press pairs marked as repeats.
TEST_F(KeyNotes, AutoRepeatSendsOnce) {
    Press('z');
    for (int i = 0; i < 5; ++i) {
        Release('z', true);
        Press('z', true);
    }
    Release('z');
    EXPECT_EQ(Wire(), (std::vector<Bytes>{{0x90, 36, 100}, {0x80, 36, 100}}));
    // The held count for 'z' is back to 0; it is 1 while the key is held, as a later test shows.
    EXPECT_EQ(notes['z'], 0);
}

// A note off reuses the note and channel of its press, even after the octave or channel has
// changed. It takes the velocity current at release, though: after 'u' lowers it by 5, the off
// carries 95.
TEST_F(KeyNotes, HeldKeyReleasesItsOwnNoteAcrossChanges) {
    struct Case {
        const char* name;
        void (*change)();
        Bytes off;
    };
    const std::vector<Case> cases = {
        {"octave up", [] { PlayNoteON("p"); }, {0x80, 36, 100}},
        {"octave down", [] { PlayNoteON("o"); }, {0x80, 36, 100}},
        {"channel", [] { MidiChannel = 9; }, {0x80, 36, 100}},
        {"velocity", [] { PlayNoteON("u"); }, {0x80, 36, 95}},
    };
    for (const auto& c : cases) {
        // Reset for each case so the previous case's octave or velocity does not carry over.
        ResetKeyNotes();
        MidiChannel = 0;
        Velocity = 100;
        Press('z');
        c.change();
        Release('z');
        EXPECT_EQ(Wire(), (std::vector<Bytes>{{0x90, 36, 100}, c.off})) << c.name;
    }
}

// Focus loss sends offs for every held note in reverse order of pressing (47, 38, 36) and turns
// the lights off in the same order. The octave step 'p' made meanwhile then makes the next 'z'
// play 48.
TEST_F(KeyNotes, FocusLostReleasesEveryHeldNote) {
    view.opened = true;
    Press('z');
    Press('x');
    Press('m');
    PlayNoteON("p");
    AllKeysReleased();
    EXPECT_EQ(Wire(), (std::vector<Bytes>{{0x90, 36, 100},
                                          {0x90, 38, 100},
                                          {0x90, 47, 100},
                                          {0x80, 47, 100},
                                          {0x80, 38, 100},
                                          {0x80, 36, 100}}));
    EXPECT_EQ(view.piano, (std::vector<std::string>{"on 36", "on 38", "on 47", "off 47", "off 38", "off 36"}));
    // The keys let go later release nothing more; pressed again they play.
    Release('z');
    Release('x');
    EXPECT_EQ(Wire(), std::vector<Bytes>{});
    Press('z');
    EXPECT_EQ(Wire(), (std::vector<Bytes>{{0x90, 48, 100}}));
}

// Nothing is sent for releasing an unheld key, a key that is not a note key, or the out-of-range
// codes -1 and 1000. Releasing 'x' leaves 'z' held.
TEST_F(KeyNotes, ReleaseOfAKeyThatHoldsNothingSendsNothing) {
    Release('z');
    PlayNoteOff('z');
    PlayNoteOff('q');
    PlayNoteOff(-1);
    PlayNoteOff(1000);
    Press('z');
    Release('x');  // another key
    EXPECT_EQ(Wire(), (std::vector<Bytes>{{0x90, 36, 100}}));
    EXPECT_EQ(notes['z'], 1);
}

// Space sends controller 0x7B with value 0 on all 16 channels but forgets no held note, so 'z'
// still gets its own off afterwards.
TEST_F(KeyNotes, SpaceSilencesEveryChannelAndKeepsTheHeldNote) {
    Press('z');
    // Discards the note on, so only the space key's bytes are compared.
    Wire();
    Press(' ');
    Release(' ');
    std::vector<Bytes> silence;
    for (std::uint8_t c = 0; c < 16; ++c) silence.push_back({static_cast<std::uint8_t>(0xB0 + c), 0x7B, 0x00});
    EXPECT_EQ(Wire(), silence);
    Release('z');
    EXPECT_EQ(Wire(), (std::vector<Bytes>{{0x80, 36, 100}}));
}

// 'p' and 'o' step the octave by 12 within 0 to 120, and 'u' and 'i' step the velocity by 5 within
// 0 to 125. Every press shows a pop-up, even at a bound. The octave pop-up shows octave / 12 - 2:
// 48 gives 2, 0 gives -2, and 120 gives 8.
TEST_F(KeyNotes, OctaveAndVelocityStepsStopAtTheirBounds) {
    struct Case {
        int startOctave;
        int startVelocity;
        const char* keys;
        int octave;
        int velocity;
        const char* lastPopup;
    };
    const std::vector<Case> cases = {
        {36, 100, "p", 48, 100, "Octave 2"},
        {0, 100, "o", 0, 100, "Octave -2"},
        {108, 100, "p", 120, 100, "Octave 8"},
        {120, 100, "p", 120, 100, "Octave 8"},
        {36, 100, "uuuuuuuuuuuuuuuuuuuu", 36, 0, "Note Velocity: 0"},
        {36, 100, "uuuuuuuuuuuuuuuuuuuuuu", 36, 0, "Note Velocity: 0"},
        {36, 120, "i", 36, 125, "Note Velocity: 125"},
        {36, 125, "i", 36, 125, "Note Velocity: 125"},
    };
    for (const auto& c : cases) {
        octave = c.startOctave;
        Velocity = c.startVelocity;
        view.popups.clear();
        // Only the first press is not a repeat, so these steps keep stepping while held, unlike
        // notes.
        for (const char* k = c.keys; *k; ++k) Press(*k, k != c.keys);  // held: the rest repeat
        EXPECT_EQ(octave, c.octave) << c.keys;
        EXPECT_EQ(Velocity, c.velocity) << c.keys;
        EXPECT_EQ(view.popups.size(), std::string(c.keys).size()) << c.keys;
        ASSERT_FALSE(view.popups.empty());
        EXPECT_EQ(view.popups.back(), c.lastPopup) << c.keys;
    }
    EXPECT_EQ(Wire(), std::vector<Bytes>{});
}

// From octave 120 the first eight keys play notes 120 to 127; the four keys above 127 send
// nothing.
TEST_F(KeyNotes, TopOctavePlaysUpToNote127) {
    octave = 120;
    for (char key : std::string("zsxdcvgbhnjm")) {
        Press(key);
        Release(key);
    }
    std::vector<Bytes> expected;
    for (std::uint8_t note = 120; note <= 127; ++note) {
        expected.push_back({0x90, note, 100});
        expected.push_back({0x80, note, 100});
    }
    EXPECT_EQ(Wire(), expected);
}

// 'c' is semitone 4, note 40; nothing is lit until the view reports the piano open.
TEST_F(KeyNotes, VirtualPianoShowsNotesOnceOpened) {
    Press('c');
    Release('c');
    EXPECT_TRUE(view.piano.empty());
    view.opened = true;
    Press('c');
    Release('c');
    EXPECT_EQ(view.piano, (std::vector<std::string>{"on 40", "off 40"}));
}

// Channel and velocity beyond their ranges (the settings file does not limit
// them) are masked where the bytes are built.
TEST_F(KeyNotes, ChannelAndVelocityAreMasked) {
    // 17 keeps its low four bits, giving channel 1 in 0x91. 200 keeps its low seven bits, 200 -
    // 128 = 72.
    MidiChannel = 17;
    Velocity = 200;
    Press('z');
    Release('z');
    EXPECT_EQ(Wire(), (std::vector<Bytes>{{0x91, 36, 72}, {0x81, 36, 72}}));
}
