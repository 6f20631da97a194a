#pragma once
// Messages to the user: modal notices, the questions of the shared message
// window with their answers, the yes/no question of the platform's standard
// box, and the notices and questions that what the instrument sends raises,
// which never wait for the user. Unwired, notices go nowhere and questions
// answer cancel (or no).
#include <functional>
#include <string>

#include "core/Outlet.h"

class Asker {
public:
    virtual ~Asker() = default;
    virtual void Notice(const std::string& /*text*/) {}
    // 1 OK or yes, 2 no, 0 cancel.
    virtual int Ask(const std::string& /*text*/) { return 0; }
    // Yes (true) or no, in the platform's standard box: the exit question.
    virtual bool Confirm(const std::string& /*text*/) { return false; }

    // Raised by what arrives from the instrument: shown, and the caller goes on
    // at once, so MIDI is taken in, stored and shown while the notice is up. At
    // most one is up: a notice while one is up is folded into it.
    virtual void NoticeWithoutWaiting(const std::string& text) { Notice(text); }
    // The shared message window's question, raised by what the instrument did
    // or failed to do: the caller goes on at once and answered gets 1, 2 or 0
    // once the user answered. Asked again while it is up, it answers all.
    virtual void AskWithoutWaiting(const std::string& text, std::function<void(int)> answered) {
        answered(Ask(text));
    }
};

namespace Outlets {
extern Outlet<Asker> Messages;
}
