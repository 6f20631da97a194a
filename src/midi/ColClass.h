#pragma once
// First-in first-out queue of received (parameter, value) pairs: the MIDI input
// adds, the drain takes the oldest. It grows as needed.
#include <deque>

class ColClass {
public:
    void Add(int parameter, int value);
    // Drops the oldest pair; nothing on an empty queue.
    void Remove();

    int Count() const { return static_cast<int>(pairs_.size()); }
    // Parameter and value of pair k, 0 the oldest; 0 when k is not 0 .. Count() - 1.
    int A(int k) const { return has(k) ? pairs_[static_cast<std::size_t>(k)].parameter : 0; }
    int B(int k) const { return has(k) ? pairs_[static_cast<std::size_t>(k)].value : 0; }

private:
    bool has(int k) const { return k >= 0 && k < Count(); }

    struct Pair {
        int parameter;
        int value;
    };
    std::deque<Pair> pairs_;
};
