#pragma once
// The developer trace: while Session::TraceOn is set, the edit-buffer dump
// builder and the instrument's input filter hand each message to this outlet,
// which the trace window lists. Unwired, the lines go nowhere.
#include <cstdint>
#include <span>

#include "core/Outlet.h"

class TraceView {
public:
    virtual ~TraceView() = default;
    // One message, listed as a "TRN" line.
    virtual void SentLine(std::span<const std::uint8_t> /*message*/) {}
};

namespace Outlets {
extern Outlet<TraceView> Trace;
}
