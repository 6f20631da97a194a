/*
 * Defines the one instance of each outlet declared in the header, each labelled with a display
 * name; Ports names NoPorts as its second type.
 */
#include "midi/MidiOutlets.h"

namespace Outlets {
Outlet<MidiPorts::PortService, MidiPorts::NoPorts> Ports{"MIDI ports"};
Outlet<PianoLights> Piano{"virtual piano"};
Outlet<MidiSetupView> MidiSetup{"MIDI Setup window"};
Outlet<DrainTimer> ReceiveDrain{"received-parameter drain timer"};
Outlet<ProgramChangeSink> ProgramChanges{"received program changes"};
Outlet<DumpSink> ProgramDumps{"program dump intake"};
Outlet<DumpSink> GlobalDump{"global dump intake"};
}
