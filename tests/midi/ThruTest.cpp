// The controller keyboard and the virtual input are forwarded to the
// instrument, each message with its own length.
#include <gtest/gtest.h>

#include "MidiTestSupport.h"
#include "midi/MIDI_Input.h"

namespace {
using Thru = MidiTest;

TEST_F(Thru, KeyboardMessagesAreForwardedWholeAndEchoed) {
    const Bytes sysex = SysexOfLength(40);
    MIDIInPortKbdClass keyboard;
    keyboard.Event_Read({{0x90, 60, 100, 0xC0, 7}, {0xD0, 30}, Bytes(sysex.begin(), sysex.begin() + 10)});
    keyboard.Event_Read({Bytes(sysex.begin() + 10, sysex.end()), {0xE0, 0, 64}});
    Advance(milliseconds(60));
    const std::vector<Bytes> wire{{0x90, 60, 100}, {0xC0, 7}, {0xD0, 30}, sysex, {0xE0, 0, 64}};
    EXPECT_EQ(port.ToInstrument(), wire);
    // System Exclusive is copied only while VsysexOn.
    EXPECT_EQ(port.ToVirtualSource(), (std::vector<Bytes>{{0x90, 60, 100}, {0xC0, 7}, {0xD0, 30}, {0xE0, 0, 64}}));
}

TEST_F(Thru, KeyboardNotesAlsoLightThePiano) {
    host.pianoOpened = true;
    MIDIInPortKbdClass keyboard;
    keyboard.Event_Read({{0x90, 60, 100}, {0x90, 60, 0}, {0x81, 62, 0}});
    EXPECT_EQ(host.piano, (std::vector<std::string>{"on 60", "off 60"}));
    EXPECT_EQ(port.ToInstrument().size(), 3u);
}

TEST_F(Thru, SystemMessagesPassOnlyWithClockOn) {
    for (const bool clockOn : {false, true}) {
        port.sent.clear();
        MIDI_Module::ClockOn = clockOn;
        MIDIInPortKbdClass keyboard;
        MIDIInVirtual virtualInput;
        keyboard.Event_Read({{0xF8}, {0xF2, 1, 2}});
        virtualInput.Event_Read({{0xFA}, {0xF3, 4}});
        const std::vector<Bytes> expected =
            clockOn ? std::vector<Bytes>{{0xF8}, {0xF2, 1, 2}, {0xFA}, {0xF3, 4}} : std::vector<Bytes>{};
        EXPECT_EQ(port.ToInstrument(), expected) << clockOn;
    }
}

TEST_F(Thru, VirtualInputIsNeverEchoedAndForwardsSysexOnlyWithVsysexOn) {
    const Bytes sysex = SysexOfLength(300);
    for (const bool vsysex : {false, true}) {
        port.sent.clear();
        MIDI_Module::VsysexOn = vsysex;
        MIDIInVirtual virtualInput;
        virtualInput.Event_Read({{0xB0, 7, 100}, Bytes(sysex.begin(), sysex.begin() + 128)});
        virtualInput.Event_Read({Bytes(sysex.begin() + 128, sysex.end()), {0x80, 60, 0}, {0x91, 1, 1}});
        Advance(milliseconds(100));
        std::vector<Bytes> expected{{0xB0, 7, 100}};
        if (vsysex) {  // paced like any System Exclusive send
            expected.emplace_back(sysex.begin(), sysex.begin() + 256);
            expected.emplace_back(sysex.begin() + 256, sysex.end());
        }
        expected.push_back({0x80, 60, 0});
        expected.push_back({0x91, 1, 1});
        EXPECT_EQ(port.ToInstrument(), expected) << vsysex;
        EXPECT_TRUE(port.ToVirtualSource().empty()) << vsysex;
    }
}

TEST_F(Thru, BrokenMessagesAreDropped) {
    MIDIInPortKbdClass keyboard;
    keyboard.Event_Read({{0x90, 60}, {0x05, 0x06}, {0xB0, 0x90, 60, 1}, {0xF7}});
    EXPECT_EQ(port.ToInstrument(), (std::vector<Bytes>{{0x90, 60, 1}}));
}
}
