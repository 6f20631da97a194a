#pragma once
// Modal messages to the user: notices, the questions of the shared message
// window with its answers, and the yes/no question of the platform's standard
// box. Unwired, notices go nowhere and questions answer cancel (or no).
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
};

namespace Outlets {
extern Outlet<Asker> Messages;
}
