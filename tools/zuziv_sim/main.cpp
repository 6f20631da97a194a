// zuziv-sim: a simulated Zuziv instrument on real MIDI ports, for testing the
// editor by hand or from tests. It publishes "<name> in" and "<name> out".
//   zuziv-sim [--model desktop|keyboard] [--api alsa|jack] [--name zuziv-sim]
// The API defaults as the editor's does (ZUZIV_MIDI_API, else ALSA on Linux).
// Runs until SIGINT or SIGTERM.
#include <atomic>
#include <csignal>
#include <iostream>
#include <string>

#include "midi/Poster.h"
#include "midi/RtMidiPortService.h"
#include "zuziv_sim/SimPorts.h"

namespace {
std::atomic<bool> stopping{false};
void stop(int) { stopping = true; }

int usage() {
    std::cerr << "usage: zuziv-sim [--model desktop|keyboard] [--api alsa|jack] [--name NAME]\n";
    return 2;
}
}

int main(int argc, char* argv[]) {
    int model = 0x25;
    RtMidi::Api api = RtMidiPortService::ApiFromEnvironment();
    std::string name = "zuziv-sim";
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc) return usage();
        const std::string value = argv[++i];
        if (option == "--model" && (value == "desktop" || value == "keyboard")) model = value == "desktop" ? 0x25 : 0x27;
        else if (option == "--api" && RtMidi::getCompiledApiByName(value) != RtMidi::UNSPECIFIED)
            api = RtMidi::getCompiledApiByName(value);
        else if (option == "--name") name = value;
        else return usage();
    }

    std::signal(SIGINT, stop);
    std::signal(SIGTERM, stop);
    try {
        QueuedPoster poster;
        ZuzivSim::Instrument instrument(model);
        ZuzivSim::RtMidiPorts ports(instrument, poster, api, name);
        std::cout << "ready" << std::endl;
        while (!stopping) poster.RunUntil([] { return stopping.load(); }, std::chrono::milliseconds(100));
    } catch (const std::exception& error) {
        std::cerr << "zuziv-sim: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
