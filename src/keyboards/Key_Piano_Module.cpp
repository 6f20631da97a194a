/*
 * Holds the editor's note-on velocity, which Reset puts back to 100.
 */
#include "keyboards/Key_Piano_Module.h"

namespace Key_Piano_Module {
int MIDIVolume = 100;

void Reset() { MIDIVolume = 100; }
}
