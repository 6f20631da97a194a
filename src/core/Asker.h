#pragma once
// Modal messages to the user: notices, and the questions of the shared message
// window with its answers. Unwired, notices go nowhere and questions answer cancel.
#include <string>

#include "core/Outlet.h"

class Asker {
public:
    virtual ~Asker() = default;
    virtual void Notice(const std::string& /*text*/) {}
    // 1 OK or yes, 2 no, 0 cancel.
    virtual int Ask(const std::string& /*text*/) { return 0; }
};

namespace Outlets {
extern Outlet<Asker> Messages;
}
