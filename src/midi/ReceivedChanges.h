#pragma once
// First-in first-out queue of what the instrument reported, for the drain:
// received (parameter, value) pairs and program changes, in arrival order, so
// that a program change never overtakes or is overtaken by a parameter change.
// The MIDI input adds, the drain takes the oldest.
//
// Its room is fixed when it is made, so a flood can never grow it. Repeats of a
// parameter between two program changes can be merged into the last one, which
// changes nothing the drain leaves behind and lets a burst fit.
#include <bitset>
#include <cstdint>
#include <vector>

class ReceivedChanges {
public:
    // Entries held at most.
    static constexpr int Capacity = 4096;

    ReceivedChanges();

    // A received NRPN pair. A full queue first merges repeats; when that frees
    // nothing, the oldest entry is dropped (the input drains a full queue before
    // it comes to that, see MidiMessages::QueuePair).
    void Add(int parameter, int value);
    // A received program change, with the bank and program it selected.
    void AddProgramChange(int bank, int program);
    // Drops the oldest entry; nothing on an empty queue.
    void Remove();

    int Count() const { return count_; }
    // Entry k, 0 the oldest: parameter and value of a pair, bank and program of
    // a program change; 0 when k is not 0 .. Count() - 1.
    int A(int k) const { return has(k) ? at(k).a : 0; }
    int B(int k) const { return has(k) ? at(k).b : 0; }
    bool IsProgramChange(int k) const { return has(k) && at(k).programChange; }

    // Keeps, of the pairs of one parameter between two program changes, only the
    // last, in its own place. Applied in order, what is left ends on the same
    // values as the whole run did, the status line on the same last pair. No pair
    // crosses a program change.
    void Merge();
    // True when one more entry fits, after merging a full queue (when enough
    // came since the last merge for it to free anything worth the while).
    bool MakeRoom();

private:
    struct Entry {
        int a = 0;
        int b = 0;
        bool programChange = false;
    };
    // Parameter numbers a merge recognises: the two 8-bit halves the parser may
    // hold. Numbers outside are never merged.
    static constexpr int MergedNumbers = 1 << 16;
    static constexpr int MergeAfter = Capacity / 16;

    bool has(int k) const { return k >= 0 && k < count_; }
    int slot(int k) const { return (head_ + k) % Capacity; }
    const Entry& at(int k) const { return ring_[static_cast<std::size_t>(slot(k))]; }
    Entry& at(int k) { return ring_[static_cast<std::size_t>(slot(k))]; }
    void push(const Entry& entry);

    std::vector<Entry> ring_;
    int head_ = 0;
    int count_ = 0;
    int sinceMerge_ = 0;
    // Scratch of Merge, kept so merging allocates nothing.
    std::bitset<MergedNumbers> seen_;
    std::vector<int> marked_;
    std::vector<bool> keep_;
};
