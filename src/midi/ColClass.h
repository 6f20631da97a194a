#pragma once
// First-in first-out queue of what the instrument reported, for the drain:
// received (parameter, value) pairs and program changes, in arrival order, so
// that a program change never overtakes or is overtaken by a parameter change.
// The MIDI input adds, the drain takes the oldest. It grows as needed.
#include <deque>

class ColClass {
public:
    // A received NRPN pair.
    void Add(int parameter, int value);
    // A received program change, with the bank and program it selected.
    void AddProgramChange(int bank, int program);
    // Drops the oldest entry; nothing on an empty queue.
    void Remove();

    int Count() const { return static_cast<int>(entries_.size()); }
    // Entry k, 0 the oldest: parameter and value of a pair, bank and program of
    // a program change; 0 when k is not 0 .. Count() - 1.
    int A(int k) const { return has(k) ? at(k).a : 0; }
    int B(int k) const { return has(k) ? at(k).b : 0; }
    bool IsProgramChange(int k) const { return has(k) && at(k).programChange; }

private:
    struct Entry {
        int a;
        int b;
        bool programChange;
    };
    bool has(int k) const { return k >= 0 && k < Count(); }
    const Entry& at(int k) const { return entries_[static_cast<std::size_t>(k)]; }

    std::deque<Entry> entries_;
};
