/*
 * Keeps one panel pointer per role, indexed by the enum's value. Of hands back a static panel that
 * does nothing when a role is closed, so callers need no null check.
 */
#include "params/PanelView.h"

namespace ParameterRouting::Panels {
namespace {
constexpr std::size_t Roles = 4;
std::array<PanelView*, Roles> open{};

std::size_t Slot(Panel role) { return static_cast<std::size_t>(role); }
}

void Open(Panel role, PanelView& panel) { open[Slot(role)] = &panel; }

void Close(Panel role, const PanelView& panel) {
    // A panel that has lost its role to a newer one cannot unregister the newer one.
    if (open[Slot(role)] == &panel) open[Slot(role)] = nullptr;
}

bool IsOpen(Panel role) { return open[Slot(role)] != nullptr; }

PanelView& Of(Panel role) {
    static PanelView none;
    PanelView* panel = open[Slot(role)];
    return panel ? *panel : none;
}

void CloseAll() { open.fill(nullptr); }
}
