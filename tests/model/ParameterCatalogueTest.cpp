/*
 * Pins the Desktop and Keyboard parameter catalogues column by column against literal tables, then
 * checks the properties that routing relies on. Column projects one field of every row in row
 * order, and ExpectColumns compares eleven such projections with a Columns table, so a failure
 * names the column that drifted. The other tests check that each row's index equals its position,
 * the counts of laid-out control kinds, which rows stay silent, that change-proposing rows have
 * distinct NRPNs that each model's received-NRPN map inverts, and that each envelope's wiring
 * names the same NRPNs as its knob rows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/InstrumentModel.h"
#include "model/ModelProfile.h"
#include "model/ParameterCatalogue.h"

using namespace ParameterCatalogue;

namespace {
// Each column of a catalogue, control 0 to 110; an NRPN of -1 stands for none, and a
// control that is not laid out reads as empty, 0 and kind -1.
struct Columns {
    std::vector<std::string> caption;
    // Every vector holds one entry per control in index order, so entry i of each vector describes
    // control i. Each vector must have the catalogue's row count, or the whole-vector equality in
    // ExpectColumns fails even when the shared entries agree.
    std::vector<int> left, top, width, height, min, max, kind, captionKind, labelWidth, nrpn;
};

// Expected Desktop catalogue, built once on first call as a function-local static and returned by
// reference, so every test reads the same copy. Rows 109 and 110 are the only ones with NRPN -1.
// The two tables first part at row 16, where Desktop has Key Mode and Keyboard has Mix.
const Columns& DesktopColumns() {
    static const Columns columns{
        // caption
        {
            "Osc 1 Freq", "Fine", "Shape/PW", "Glide", "Keyboard", "Sub Osc 1", "Osc 2 Freq", "Fine", "Shape/PW",
            "Glide", "Keyboard", "Sub Osc 2", "Sync Osc 2->1", "Glide Mode", "Osc Slop", "Pitch Bend Range",
            "Key Mode", "Mix", "Noise", "Ext In Vol", "Frequency", "Resonance", "Key Amt", "Audio Mod", "4 Pole",
            "Amount", "Velocity", "Delay", "Attack", "Decay", "Sustain", "Release", "VCA Level", "Amount", "Velocity",
            "Delay", "Attack", "Decay", "Sustain", "Release", "Volume", "Frequency", "Shape", "Amount", "Destination",
            "Sync", "Frequency", "Shape", "Amount", "Destination", "Sync", "Frequency", "Shape", "Amount",
            "Destination", "Sync", "Frequency", "Shape", "Amount", "Destination", "Sync", "Destination", "Amount",
            "Velocity", "Delay", "Attack", "Decay", "Sustain", "Release", "Repeat Mode ", "Mod Source", "Amount",
            "Mod Dest", "Mod Source", "Amount", "Mod Dest", "Mod Source", "Amount", "Mod Dest", "Mod Source", "Amount",
            "Mod Dest", "Amount", "Mod Wheel Destination", "Amount", "Pressure Destination", "Amount",
            "Breath Destination", "Amount", "Velocity Destination", "Amount", "Foot Destination", "", "Note Vel",
            "Play Sw Mode", "Tempo", "Clock Divide", "Arpeggiator", "", "Sequencer Trigger", "Sequencer",
            "Sequence 1 Dest", "Sequence 2 Dest", "Sequence 3 Dest", "Sequence 4 Dest", "Knob 1", "Knob 2", "Knob 3",
            "Knob 4", "Rev", "Rev",
        },
        // left
        {
            20, 85, 150, 215, 345, 475, 20, 85, 150, 215, 345, 475, 125, 345, 410, 1017, 538, 280, 280, 539, 20, 85,
            285, 501, 20, 150, 215, 85, 150, 215, 280, 345, 20, 85, 150, 20, 85, 150, 215, 280, 500, 589, 594, 654,
            594, 646, 728, 732, 792, 732, 784, 865, 870, 930, 870, 922, 1003, 1008, 1068, 1008, 1060, 20, 150, 215,
            285, 85, 150, 215, 280, 20, 594, 713, 594, 594, 713, 594, 594, 713, 594, 594, 713, 594, 923, 804, 923, 804,
            923, 804, 923, 804, 923, 804, 1084, 1019, 1029, 1040, 1017, 921, 893, 893, 896, 1174, 1174, 1174, 1174,
            1017, 1017, 1017, 1017, -1017, -1017,
        },
        // top
        {
            42, 42, 42, 42, 66, 42, 106, 106, 106, 106, 126, 106, 25, 33, 106, 133, 115, 42, 106, 42, 205, 205, 205,
            269, 285, 205, 205, 269, 269, 269, 269, 269, 368, 368, 368, 432, 432, 432, 432, 432, 432, 531, 594, 531,
            625, 514, 531, 594, 531, 625, 514, 531, 594, 531, 625, 514, 531, 594, 531, 625, 514, 544, 531, 531, 531,
            595, 595, 595, 595, 606, 204, 205, 237, 280, 280, 312, 354, 354, 386, 428, 428, 460, 189, 212, 250, 274,
            311, 335, 372, 396, 433, 457, 214, 208, 275, 27, 92, 133, 134, 92, 72, -2000, -2000, -2000, -2000, 360,
            393, 426, 459, 426, 459,
        },
        // width
        {
            65, 65, 65, 65, 65, 65, 65, 65, 65, 65, 65, 65, 105, 100, 65, 110, 110, 65, 65, 65, 65, 65, 55, 65, 65, 65,
            65, 65, 65, 65, 65, 65, 65, 65, 65, 65, 65, 65, 65, 65, 65, 65, 120, 65, 120, 66, 65, 120, 65, 120, 65, 65,
            120, 65, 120, 65, 65, 120, 65, 120, 65, 120, 65, 65, 55, 65, 65, 65, 65, 68, 120, 60, 120, 120, 60, 120,
            120, 60, 120, 120, 60, 120, 60, 120, 60, 120, 60, 120, 60, 120, 60, 120, 45, 65, 95, 65, 110, 81, 28, 110,
            110, 110, 110, 110, 110, 110, 110, 110, 110, 110, 110,
        },
        // height
        {
            64, 64, 64, 64, 32, 64, 64, 64, 64, 64, 32, 64, 16, 32, 64, 32, 32, 64, 64, 64, 64, 64, 64, 64, 32, 64, 64,
            64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 32, 62, 32, 16, 64, 32, 62, 32, 16, 64, 32, 62,
            32, 16, 64, 32, 62, 32, 16, 32, 64, 64, 64, 64, 64, 64, 64, 45, 32, 64, 32, 32, 64, 32, 32, 64, 32, 32, 64,
            32, 62, 32, 62, 32, 62, 32, 62, 32, 62, 32, 32, 60, 32, 64, 32, 32, 16, 32, 16, 32, 32, 32, 32, 32, 32, 32,
            32, 32, 32,
        },
        // min
        {
            0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
            0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
            0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
            0, 0, 0, 0,
        },
        // max
        {
            120, 100, 103, 127, 1, 127, 120, 100, 103, 127, 1, 127, 1, 3, 5, 12, 5, 127, 127, 127, 164, 127, 127, 127,
            1, 254, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 166, 4, 127, 46, 1, 166,
            4, 127, 46, 1, 166, 4, 127, 46, 1, 166, 4, 127, 46, 1, 46, 254, 127, 127, 127, 127, 127, 127, 1, 22, 254,
            46, 22, 254, 46, 22, 254, 46, 22, 254, 46, 254, 46, 254, 46, 254, 46, 254, 46, 254, 46, 127, 127, 2, 250,
            12, 14, 1, 5, 1, 46, 47, 46, 47, 199, 199, 199, 199, 199, 199,
        },
        // kind
        {
            3, 3, 3, 3, 101, 3, 3, 3, 3, 3, 101, 3, 1, 0, 3, 0, 0, 3, 3, 3, 3, 3, 3, 3, 101, 3, 3, 3, 3, 3, 3, 3, 3, 3,
            3, 3, 3, 3, 3, 3, 3, 3, 0, 3, 0, 1, 3, 0, 3, 0, 1, 3, 0, 3, 0, 1, 3, 0, 3, 0, 1, 0, 3, 3, 3, 3, 3, 3, 3,
            101, 0, 3, 0, 0, 3, 0, 0, 3, 0, 0, 3, 0, 3, 0, 3, 0, 3, 0, 3, 0, 3, 0, 0, 3, 0, 3, 0, 0, 1, 0, 1, 0, 0, 0,
            0, 0, 0, 0, 0, 0, 0,
        },
        // captionKind
        {
            0, 1, 2, 3, 4, 114, 0, 1, 2, 3, 9, 115, 10, 11, 12, 93, 95, 13, 14, 116, 15, 16, 17, 18, 19, 20, 21, 22,
            23, 24, 25, 26, 27, 30, 31, 32, 33, 34, 35, 36, 29, 37, 38, 39, 40, 41, 37, 38, 39, 40, 46, 37, 38, 39, 40,
            51, 37, 38, 39, 40, 56, 40, 20, 59, 60, 61, 62, 63, 64, 98, 65, 20, 40, 65, 20, 40, 65, 20, 40, 65, 20, 40,
            20, 40, 20, 40, 20, 40, 20, 40, 20, 40, 111, 112, 113, 91, 92, 97, 101, 94, 102, 40, 40, 40, 40, 105, 105,
            105, 105, 105, 105,
        },
        // labelWidth
        {
            0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 120, 0, 110, 110, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
            0, 0, 0, 0, 0, 0, 0, 0, 120, 0, 120, 0, 0, 120, 0, 120, 0, 0, 120, 0, 120, 0, 0, 120, 0, 120, 0, 120, 0, 0,
            0, 0, 0, 0, 0, 120, 118, 0, 118, 118, 0, 118, 118, 0, 118, 118, 0, 118, 0, 118, 0, 118, 0, 118, 0, 118, 0,
            118, 45, 50, 95, 0, 102, 85, 120, 110, 110, 110, 110, 110, 110, 110, 110, 110, 110, 110, 110,
        },
        // nrpn
        {
            0, 1, 2, 3, 4, 114, 5, 6, 7, 8, 9, 115, 10, 11, 12, 93, 96, 13, 14, 116, 15, 16, 17, 18, 19, 20, 21, 22,
            23, 24, 25, 26, 27, 30, 31, 32, 33, 34, 35, 36, 29, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50,
            51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 98, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76,
            81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 111, 112, 113, 91, 92, 97, 100, 94, 101, 77, 78, 79, 80, 105, 106,
            107, 108, -1, -1,
        },
    };
    return columns;
}

// Expected Keyboard catalogue, built the same way. Row 40 is laid out at left 435 yet has kind -1.
// Rows 99 and 100 read as not laid out, with empty captions, zero geometry and kind -1, but they
// still name NRPNs 94 and 101, the same numbers that rows 105 and 106 carry.
const Columns& KeyboardColumns() {
    static const Columns columns{
        // caption
        {
            "Osc 1 Freq", "Fine", "Shape/PW", "Glide", "Keyboard", "Sub Osc 1", "Osc 2 Freq", "Fine", "Shape/PW",
            "Glide", "Keyboard", "Sub Osc 2", "Sync Osc 2->1", "Glide Mode", "Osc Slop", "Pitch Bend Range", "Mix",
            "Noise", "FeedBk Vol", "FeedBk Gain", "Frequency", "Resonance", "Key Amt", "Audio Mod", "4 Pole", "Amount",
            "Velocity", "Delay", "Attack", "Decay", "Sustain", "Release", "VCA Level", "Amount", "Velocity", "Delay",
            "Attack", "Decay", "Sustain", "Release", "Pan Spread", "Volume", "Frequency", "Shape", "Amount",
            "Destination", "Sync", "Frequency", "Shape", "Amount", "Destination", "Sync", "Frequency", "Shape",
            "Amount", "Destination", "Sync", "Frequency", "Shape", "Amount", "Destination", "Sync", "Destination",
            "Amount", "Velocity", "Delay", "Attack", "Decay", "Sustain", "Release", "Repeat Mode ", "Mod Source",
            "Amount", "Mod Dest", "Mod Source", "Amount", "Mod Dest", "Mod Source", "Amount", "Mod Dest", "Mod Source",
            "Amount", "Mod Dest", "Amount", "Mod Wheel Destination", "Amount", "Pressure Destination", "Amount",
            "Breath Destination", "Amount", "Velocity Destination", "Amount", "Foot Destination", "Mode", "Assign",
            "ON/OFF", "", "Note Vel", "Play Sw Mode", "", "", "Tempo", "Clock Divide", "Arpeggiator", "",
            "Sequencer Trigger", "Sequencer", "Sequence 1 Dest", "Sequence 2 Dest", "Sequence 3 Dest",
            "Sequence 4 Dest",
        },
        // left
        {
            20, 85, 150, 215, 345, 500, 20, 85, 150, 215, 345, 500, 125, 345, 410, 1017, 280, 280, 565, 565, 20, 85,
            285, 500, 20, 150, 215, 85, 150, 215, 280, 345, 20, 85, 150, 20, 85, 150, 215, 280, 435, 500, 589, 594,
            654, 594, 646, 727, 732, 792, 732, 784, 865, 870, 930, 870, 922, 1003, 1008, 1068, 1008, 1060, 20, 150,
            215, 285, 85, 150, 215, 280, 20, 594, 713, 594, 594, 713, 594, 594, 713, 594, 594, 713, 594, 923, 804, 923,
            804, 923, 804, 923, 804, 923, 804, 1017, 1017, 1017, 1084, 1019, 1029, 0, 0, 1040, 1017, 921, 893, 893,
            896, 1174, 1174, 1174, 1174,
        },
        // top
        {
            42, 42, 42, 42, 66, 42, 106, 106, 106, 106, 126, 106, 25, 33, 106, 133, 42, 106, 42, 106, 205, 205, 205,
            269, 285, 205, 205, 269, 269, 269, 269, 269, 368, 368, 368, 432, 432, 432, 432, 432, 432, 432, 531, 594,
            531, 625, 514, 531, 594, 531, 625, 514, 531, 594, 531, 625, 514, 531, 594, 531, 625, 514, 544, 531, 531,
            531, 595, 595, 595, 595, 606, 204, 205, 237, 280, 280, 312, 354, 354, 386, 428, 428, 460, 189, 212, 250,
            274, 311, 335, 372, 396, 433, 457, 426, 393, 360, 214, 208, 275, 0, 0, 27, 92, 133, 134, 92, 72, -2000,
            -2000, -2000, -2000,
        },
        // width
        {
            65, 65, 65, 65, 65, 65, 65, 65, 65, 65, 65, 65, 105, 100, 65, 110, 65, 65, 65, 65, 65, 65, 55, 65, 65, 65,
            65, 65, 65, 65, 65, 65, 65, 65, 65, 65, 65, 65, 65, 65, 65, 65, 65, 120, 65, 120, 66, 65, 120, 65, 120, 65,
            65, 120, 65, 120, 65, 65, 120, 65, 120, 65, 120, 65, 65, 55, 65, 65, 65, 65, 68, 120, 60, 120, 120, 60,
            120, 120, 60, 120, 120, 60, 120, 60, 120, 60, 120, 60, 120, 60, 120, 60, 120, 110, 110, 110, 45, 65, 95, 0,
            0, 65, 110, 81, 28, 110, 110, 110, 110, 110, 110,
        },
        // height
        {
            64, 64, 64, 64, 32, 64, 64, 64, 64, 64, 32, 64, 16, 32, 64, 32, 64, 64, 64, 64, 64, 64, 64, 64, 32, 64, 64,
            64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 64, 62, 32, 62, 32, 16, 62, 32, 62, 32, 16, 62, 32,
            62, 32, 16, 62, 32, 62, 32, 16, 32, 64, 64, 64, 64, 64, 64, 64, 45, 32, 64, 32, 32, 64, 32, 32, 64, 32, 32,
            64, 32, 62, 32, 62, 32, 62, 32, 62, 32, 62, 32, 32, 32, 32, 32, 60, 32, 0, 0, 64, 32, 32, 16, 32, 16, 32,
            32, 32, 32,
        },
        // min
        {
            0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
            0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
            0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 30, 0, 0, 0, 0, 0,
            0, 0, 0, 0,
        },
        // max
        {
            120, 100, 103, 127, 1, 127, 120, 100, 103, 127, 1, 127, 1, 3, 5, 12, 127, 127, 127, 127, 164, 127, 127,
            127, 1, 254, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 127, 166, 4, 127,
            47, 1, 166, 4, 127, 47, 1, 166, 4, 127, 47, 1, 166, 4, 127, 47, 1, 47, 254, 127, 127, 127, 127, 127, 127,
            1, 22, 254, 47, 22, 254, 47, 22, 254, 47, 22, 254, 47, 254, 47, 254, 47, 254, 47, 254, 47, 254, 47, 4, 5,
            1, 127, 127, 2, 0, 0, 250, 12, 14, 1, 5, 1, 47, 48, 47, 48,
        },
        // kind
        {
            3, 3, 3, 3, 101, 3, 3, 3, 3, 3, 101, 3, 1, 0, 3, 0, 3, 3, 3, 3, 3, 3, 3, 3, 101, 3, 3, 3, 3, 3, 3, 3, 3, 3,
            3, 3, 3, 3, 3, 3, -1, 3, 3, 0, 3, 0, 1, 3, 0, 3, 0, 1, 3, 0, 3, 0, 1, 3, 0, 3, 0, 1, 0, 3, 3, 3, 3, 3, 3,
            3, 101, 0, 3, 0, 0, 3, 0, 0, 3, 0, 0, 3, 0, 3, 0, 3, 0, 3, 0, 3, 0, 3, 0, 0, 0, 1, 0, 3, 0, -1, -1, 3, 0,
            0, 1, 0, 1, 0, 0, 0, 0,
        },
        // captionKind
        {
            0, 1, 2, 3, 4, 114, 0, 1, 2, 3, 9, 115, 10, 11, 12, 93, 13, 14, 222, 222, 15, 16, 17, 18, 19, 20, 21, 22,
            23, 24, 25, 26, 27, 30, 31, 32, 33, 34, 35, 36, 29, 29, 37, 38, 39, 400, 41, 37, 38, 39, 400, 46, 37, 38,
            39, 400, 51, 37, 38, 39, 400, 56, 400, 20, 59, 60, 61, 62, 63, 64, 98, 65, 20, 400, 65, 20, 400, 65, 20,
            400, 65, 20, 400, 20, 400, 20, 400, 20, 400, 20, 400, 20, 400, 500, 501, 105, 111, 112, 113, 0, 0, 91, 92,
            97, 101, 94, 102, 400, 401, 400, 403,
        },
        // labelWidth
        {
            0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 120, 0, 110, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
            0, 0, 0, 0, 0, 0, 0, 0, 0, 120, 0, 120, 0, 0, 120, 0, 120, 0, 0, 120, 0, 120, 0, 0, 120, 0, 120, 0, 120, 0,
            0, 0, 0, 0, 0, 0, 120, 118, 0, 118, 118, 0, 118, 118, 0, 118, 118, 0, 118, 0, 118, 0, 118, 0, 118, 0, 118,
            0, 118, 110, 110, 110, 45, 50, 95, 0, 0, 0, 102, 85, 120, 110, 110, 110, 110, 110, 110,
        },
        // nrpn
        {
            0, 1, 2, 3, 4, 114, 5, 6, 7, 8, 9, 115, 10, 11, 12, 93, 13, 14, 116, 110, 15, 16, 17, 18, 19, 20, 21, 22,
            23, 24, 25, 26, 27, 30, 31, 32, 33, 34, 35, 36, 28, 29, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49,
            50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 98, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75,
            76, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 95, 96, 99, 111, 112, 113, 94, 101, 91, 92, 97, 100, 94, 101,
            77, 78, 79, 80,
        },
    };
    return columns;
}

// Collects one projected field from every row in row order. The element type comes from decltype
// of project(rows[0]), which is unevaluated, so rows[0] is never read even for an empty catalogue.
// The projection must return by value, because a reference type would give a vector of references,
// which does not compile.
template <typename Project>
auto Column(const Catalogue& catalogue, Project project) {
    std::vector<decltype(project(catalogue.rows[0]))> column;
    for (const CatalogueRow& row : catalogue.rows) column.push_back(project(row));
    return column;
}

// Uses one EXPECT per column, so every column that differs is reported, not only the first.
// Captions are turned into std::string so they compare as text. An absent NRPN becomes -1 through
// value_or, which matches the convention the Columns tables use for none.
void ExpectColumns(const Catalogue& catalogue, const Columns& expected) {
    EXPECT_EQ(Column(catalogue, [](const CatalogueRow& r) { return std::string(r.caption); }), expected.caption);
    EXPECT_EQ(Column(catalogue, [](const CatalogueRow& r) { return r.left; }), expected.left);
    EXPECT_EQ(Column(catalogue, [](const CatalogueRow& r) { return r.top; }), expected.top);
    EXPECT_EQ(Column(catalogue, [](const CatalogueRow& r) { return r.width; }), expected.width);
    EXPECT_EQ(Column(catalogue, [](const CatalogueRow& r) { return r.height; }), expected.height);
    EXPECT_EQ(Column(catalogue, [](const CatalogueRow& r) { return r.min; }), expected.min);
    EXPECT_EQ(Column(catalogue, [](const CatalogueRow& r) { return r.max; }), expected.max);
    EXPECT_EQ(Column(catalogue, [](const CatalogueRow& r) { return r.kind; }), expected.kind);
    EXPECT_EQ(Column(catalogue, [](const CatalogueRow& r) { return r.captionKind; }), expected.captionKind);
    EXPECT_EQ(Column(catalogue, [](const CatalogueRow& r) { return r.labelWidth; }), expected.labelWidth);
    EXPECT_EQ(Column(catalogue, [](const CatalogueRow& r) { return r.nrpn.value_or(-1); }), expected.nrpn);
}

// Counts only laid-out rows, so Keyboard rows 99 and 100 are left out even though their kind reads
// -1. A kind that never occurs gets no key, which lets the result be compared with an exact
// expected map.
std::map<int, int> KindCounts(const Catalogue& catalogue) {
    std::map<int, int> counts;
    for (const CatalogueRow& row : catalogue.rows)
        if (row.laidOut) ++counts[row.kind];
    return counts;
}

// Returns the index field of each row that passes test, not its position; the two agree only
// because RowsAreIndexedByControl holds. Only captureless lambdas convert to this function-pointer
// parameter, so the predicates passed here must not capture.
std::vector<int> IndexesWhere(const Catalogue& catalogue, bool (*test)(const CatalogueRow&)) {
    std::vector<int> indexes;
    for (const CatalogueRow& row : catalogue.rows)
        if (test(row)) indexes.push_back(row.index);
    return indexes;
}
}

TEST(ParameterCatalogue, DesktopColumns) { ExpectColumns(Desktop(), DesktopColumns()); }

TEST(ParameterCatalogue, KeyboardColumns) { ExpectColumns(Keyboard(), KeyboardColumns()); }

// IndexesWhere and the envelope test look rows up by position and then report or check row.index,
// so both depend on row i carrying index i for every i below ControlCount, in both catalogues.
TEST(ParameterCatalogue, RowsAreIndexedByControl) {
    for (const Catalogue* catalogue : {&Desktop(), &Keyboard()})
        for (int i = 0; i < ControlCount; ++i) EXPECT_EQ(catalogue->rows[static_cast<std::size_t>(i)].index, i);
}

// The expected maps add up as follows: Desktop 40+7+60+4 = 111, so every Desktop row is laid out;
// Keyboard 1+35+8+61+4 = 109, which is its 111 rows less the unplaced 99 and 100. The single
// Keyboard entry of kind None is a row that is laid out.
TEST(ParameterCatalogue, KindCounts) {
    const std::map<int, int> desktop = {
        {ControlKind::ValueBox, 40}, {ControlKind::LedLeft, 7}, {ControlKind::Knob, 60}, {ControlKind::LedCentred, 4}};
    const std::map<int, int> keyboard = {{ControlKind::None, 1},
                                         {ControlKind::ValueBox, 35},
                                         {ControlKind::LedLeft, 8},
                                         {ControlKind::Knob, 61},
                                         {ControlKind::LedCentred, 4}};
    EXPECT_EQ(KindCounts(Desktop()), desktop);
    EXPECT_EQ(KindCounts(Keyboard()), keyboard);
}

// Controls that are placeholders must never send: Desktop 109 and 110 have no NRPN,
// Keyboard 99 and 100 are not on the panel although the table names NRPNs for them.
TEST(ParameterCatalogue, OnlyParameterControlsProposeChanges) {
    const auto silent = [](const CatalogueRow& row) { return !ProposesChanges(row); };
    const auto unplaced = [](const CatalogueRow& row) { return !row.laidOut; };
    // Desktop 109 and 110 are laid out, since the unplaced list below is empty, so their silence
    // comes from the missing NRPN alone.
    EXPECT_EQ(IndexesWhere(Desktop(), silent), (std::vector<int>{109, 110}));
    EXPECT_EQ(IndexesWhere(Desktop(), unplaced), std::vector<int>{});
    // On Keyboard the silent set and the unplaced set coincide, so a row that is not laid out
    // stays silent even though it names an NRPN.
    EXPECT_EQ(IndexesWhere(Keyboard(), silent), (std::vector<int>{99, 100}));
    EXPECT_EQ(IndexesWhere(Keyboard(), unplaced), (std::vector<int>{99, 100}));
}

// A received NRPN must lead back to one control: the NRPNs of the controls that
// propose changes are all different, so the received-NRPN table is their inverse.
TEST(ParameterCatalogue, NrpnsOfParameterControlsAreUnique) {
    for (const Catalogue* catalogue : {&Desktop(), &Keyboard()}) {
        std::map<int, int> indexOf;
        for (const CatalogueRow& row : catalogue->rows) {
            if (!ProposesChanges(row)) continue;
            // The dereference of row.nrpn happens only after ProposesChanges has passed, which
            // this test takes to mean an NRPN is present. Skipping silent rows matters on
            // Keyboard: rows 99 and 100 hold NRPNs 94 and 101, the same as rows 105 and 106, and
            // would otherwise be reported as duplicates.
            const auto [at, inserted] = indexOf.emplace(*row.nrpn, row.index);
            // at points to the row that claimed the NRPN first, so the message names both holders.
            EXPECT_TRUE(inserted) << "NRPN " << *row.nrpn << " on " << at->second << " and " << row.index;
        }
    }
}

// Each model's received-NRPN map is the inverse of the column; the NRPNs that
// differ between the models or sit on placeholders are the ones to get right.
TEST(ParameterCatalogue, ReceivedNrpnsLeadToTheirControls) {
    // Inverts the model's received-NRPN array. The array position is the NRPN and the entry is the
    // control index; entries equal to NoParameter are holes and are left out.
    const auto inverse = [](int model) {
        std::map<int, int> indexOf;
        const ModelProfile::NrpnMap& map = ModelProfile::For(model)->nrpnMap;
        for (std::size_t nrpn = 0; nrpn < map.size(); ++nrpn)
            if (map[nrpn] != ModelProfile::NoParameter) indexOf[static_cast<int>(nrpn)] = map[nrpn];
        return indexOf;
    };
    const auto desktop = inverse(InstrumentModel::ModelDesktop);
    const auto keyboard = inverse(InstrumentModel::ModelKeyboard);
    // Desktop cases include NRPN 96 leading to row 16, NRPN 114 to row 5, and NRPNs 94 and 101 to
    // rows 99 and 100, following the Desktop nrpn column.
    const std::map<int, int> desktopCases = {{0, 0},     {5, 6},    {29, 40},  {94, 99},  {96, 16},  {100, 98},
                                             {101, 100}, {108, 108}, {111, 92}, {114, 5}, {116, 19}};
    // On Keyboard, NRPNs 94 and 101 lead to rows 105 and 106, not to the unplaced rows 99 and 100
    // that share them. NRPN 28 lands on row 40 because Keyboard puts that row ahead of Volume,
    // which moves to row 41 under NRPN 29.
    const std::map<int, int> keyboardCases = {{28, 40}, {29, 41},  {94, 105}, {95, 93},  {96, 94},
                                              {99, 95}, {101, 106}, {110, 19}, {111, 96}, {116, 18}};
    for (const auto& [nrpn, index] : desktopCases) {
        // ASSERT ends the test before at() could throw on an NRPN missing from the map.
        ASSERT_TRUE(desktop.count(nrpn)) << "Desktop NRPN " << nrpn;
        EXPECT_EQ(desktop.at(nrpn), index) << "Desktop NRPN " << nrpn;
    }
    for (const auto& [nrpn, index] : keyboardCases) {
        ASSERT_TRUE(keyboard.count(nrpn)) << "Keyboard NRPN " << nrpn;
        EXPECT_EQ(keyboard.at(nrpn), index) << "Keyboard NRPN " << nrpn;
    }
    // 109 is the count of change-proposing rows in each catalogue: 111 rows less the two silent
    // ones.
    EXPECT_EQ(desktop.size(), 109u);
    EXPECT_EQ(keyboard.size(), 109u);
}

// Each envelope pairs four stage rows with four NRPNs; on Desktop the first envelope's rows 28 to
// 31 are captioned Attack to Release. The third envelope's rows are 65 to 68 on Desktop and 66 to
// 69 on Keyboard, while its NRPNs stay 61 to 64 on both, because Keyboard's row 40 pushes Volume
// and the rows after it down by one.
TEST(ParameterCatalogue, EnvelopeWiring) {
    const struct {
        const Catalogue& catalogue;
        std::array<EnvelopeWiring, 3> envelopes;
    } cases[] = {
        {Desktop(),
         {{{{28, 29, 30, 31}, {23, 24, 25, 26}},
           {{36, 37, 38, 39}, {33, 34, 35, 36}},
           {{65, 66, 67, 68}, {61, 62, 63, 64}}}}},
        {Keyboard(),
         {{{{28, 29, 30, 31}, {23, 24, 25, 26}},
           {{36, 37, 38, 39}, {33, 34, 35, 36}},
           {{66, 67, 68, 69}, {61, 62, 63, 64}}}}},
    };
    for (const auto& c : cases) {
        for (std::size_t e = 0; e < 3; ++e) {
            EXPECT_EQ(c.catalogue.envelopes[e].parameters, c.envelopes[e].parameters) << "Env" << e;
            EXPECT_EQ(c.catalogue.envelopes[e].nrpns, c.envelopes[e].nrpns) << "Env" << e;
            // The graph edits the same bytes, under the same NRPNs, as its section's knobs.
            for (std::size_t stage = 0; stage < 4; ++stage) {
                // Worked case: for Keyboard's third envelope, stage 0 looks up row 66, whose NRPN
                // column holds 61, the first NRPN of that envelope.
                const CatalogueRow& knob = c.catalogue.rows[static_cast<std::size_t>(c.envelopes[e].parameters[stage])];
                EXPECT_EQ(knob.nrpn, c.envelopes[e].nrpns[stage]) << "Env" << e << " stage " << stage;
            }
        }
    }
}

