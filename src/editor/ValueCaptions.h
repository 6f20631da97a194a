#pragma once
// Value captions: the text a musician reads for a parameter value, by caption kind.
// Every integer gives a text; nothing is cached or shared.
#include <string>

namespace ValueCaptions {
// The caption of every list (closed lists, destinations, parameter names, clock
// modes) for a value it has no entry for; value menus skip it.
inline constexpr const char* NoEntry = "*/*";

// The caption of value under caption kind; a kind without a routine shows the number.
std::string SndValDes(int kind, int value);

// The value captioned "0" under a kind whose captions are signed (Fine, the
// modulation amounts); -1 for a kind whose captions are not.
int SignedCentre(int kind);

// Note name and octave, 12 notes to the octave: 0 "C0", 60 "C5", -1 "B-1".
std::string KeyListCol(int note);
// Sequencer step as a note, 24 half semitones to the octave: 1 "C+0", 24 "C1".
std::string KeyListCap(int step);
// Kind 999: the clock modes; any other kind: the decimal text of the value.
std::string MainParDes(int kind, int value);

std::string SndParDes2(int value);    // oscillator shape and pulse width
std::string SndParDes11(int value);   // glide mode
std::string SndParDes37(int value);   // LFO frequency
std::string SndParDes38(int value);   // LFO shape
std::string SndParDes40(int value);   // modulation destination
std::string SndParDes65(int value);   // modulation source
std::string SndParDes92(int value);   // clock divide
std::string SndParDes93(int value);   // pitch-bend range
std::string SndParDes94(int value);   // sequencer trigger
std::string SndParDes95(int value);   // key mode
std::string SndParDes96(int value);   // voice mode
std::string SndParDes97(int value);   // arpeggiator mode
std::string SndParDes105(int value);  // parameter name by parameter index
std::string SndParDes113(int value);  // play switch mode
std::string SndParDes119(int value);  // voice mode, stack and split
std::string SndParDes401(int value);  // destinations, 48 = track 1 slew
std::string SndParDes403(int value);  // destinations, 48 = track 3 slew
std::string SndParDes441(int value);  // destinations, 47 and 48 = track 1 slew
std::string SndParDes442(int value);  // destinations, 47 and 48 = track 3 slew
std::string SndParDes500(int value);  // unison mode
std::string SndParDes501(int value);  // key assign mode
}
