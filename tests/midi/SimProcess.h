#pragma once
// The zuziv-sim program in a process of its own on JACK, for the tests that
// drive real ports, and whether a JACK server answers at all.
#include <csignal>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "midi/Poster.h"
#include "midi/RtMidiPortService.h"

extern char** environ;

inline bool JackServerRuns() {
    QueuedPoster poster;
    RtMidiPortService probe(poster, RtMidi::UNIX_JACK, "zuziv-probe-" + std::to_string(::getpid()));
    return probe.CreateClient();
}

// Started with its ports "<name> in" and "<name> out"; stopped by its id when
// the object goes away.
class SimProcess {
public:
    SimProcess(const std::string& path, const std::string& name) {
        std::vector<std::string> args{path, "--api", "jack", "--name", name};
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, path.c_str(), nullptr, nullptr, argv.data(), environ) != 0) pid_ = 0;
    }
    ~SimProcess() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        for (int waited = 0; waited < 30; ++waited) {
            if (waitpid(pid_, nullptr, WNOHANG) == pid_) return;
            usleep(100000);
        }
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;
    bool Started() const { return pid_ > 0; }

private:
    pid_t pid_ = 0;
};
