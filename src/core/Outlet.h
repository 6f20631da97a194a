#pragma once
// An outlet is how a lower floor reaches something built above it: a window, a
// timer, a dialog, a store. Each outlet holds one interface whose default does
// nothing; the composition point sets the real one, one outlet at a time, and
// setting one never touches another. Tests put every outlet back at once.
//
//   Outlets::StatusLine->Show("...");   // reach it
//   Outlets::StatusLine.Set(&window);   // wire it (composition point only)
#include <string>
#include <vector>

class OutletBase {
public:
    explicit OutletBase(const char* name);
    OutletBase(const OutletBase&) = delete;
    OutletBase& operator=(const OutletBase&) = delete;

    const char* Name() const { return name_; }
    virtual bool IsSet() const = 0;
    virtual void Clear() = 0;

protected:
    ~OutletBase() = default;

private:
    const char* name_;
};

// Interface is reached; Default (a do-nothing implementation of it, by default
// the interface itself) answers while nothing is set.
template <class Interface, class Default = Interface>
class Outlet final : public OutletBase {
public:
    explicit Outlet(const char* name) : OutletBase(name) {}

    void Set(Interface* real) { real_ = real; }
    // Clears the outlet only while it still holds this object: an owner going
    // away never unwires its successor.
    void Release(const Interface* real) {
        if (real_ == real) real_ = nullptr;
    }
    bool IsSet() const override { return real_ != nullptr; }
    void Clear() override { real_ = nullptr; }

    Interface& Get() const { return real_ ? *real_ : fallback(); }
    Interface* operator->() const { return &Get(); }

private:
    static Interface& fallback() {
        static Default none;
        return none;
    }
    Interface* real_ = nullptr;
};

namespace Outlets {
// Every outlet back to its do-nothing default.
void ClearAll();
// The names of the outlets nothing is wired to, in the order they were made.
std::vector<std::string> Unwired();
}
