#include "core/Outlet.h"

namespace {
// A function-local list, so outlets made during static initialisation in any
// order find it ready.
std::vector<OutletBase*>& all() {
    static std::vector<OutletBase*> outlets;
    return outlets;
}
}

OutletBase::OutletBase(const char* name) : name_(name) { all().push_back(this); }

namespace Outlets {
void ClearAll() {
    for (OutletBase* outlet : all()) outlet->Clear();
}

std::vector<std::string> Unwired() {
    std::vector<std::string> names;
    for (const OutletBase* outlet : all())
        if (!outlet->IsSet()) names.emplace_back(outlet->Name());
    return names;
}
}
