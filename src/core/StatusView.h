#pragma once
// The main window's status line: what was last sent or received.
#include <string>

#include "core/Outlet.h"

class StatusView {
public:
    virtual ~StatusView() = default;
    virtual void Show(const std::string& /*text*/) {}
};

namespace Outlets {
extern Outlet<StatusView> Status;
}
