#include "midi/ReceivedChanges.h"

ReceivedChanges::ReceivedChanges() : ring_(Capacity), keep_(Capacity) { marked_.reserve(Capacity); }

void ReceivedChanges::push(const Entry& entry) {
    if (!MakeRoom()) Remove();
    ring_[static_cast<std::size_t>(slot(count_))] = entry;
    ++count_;
    ++sinceMerge_;
}

void ReceivedChanges::Add(int parameter, int value) { push({parameter, value, false}); }

void ReceivedChanges::AddProgramChange(int bank, int program) { push({bank, program, true}); }

void ReceivedChanges::Remove() {
    if (count_ == 0) return;
    head_ = (head_ + 1) % Capacity;
    --count_;
}

bool ReceivedChanges::MakeRoom() {
    if (count_ < Capacity) return true;
    // A merge frees at most as many entries as came since the last one: a queue
    // that did not merge is not read through again for every entry.
    if (sinceMerge_ >= MergeAfter) Merge();
    return count_ < Capacity;
}

void ReceivedChanges::Merge() {
    sinceMerge_ = 0;
    // From the newest back: the first pair met of a parameter is its last.
    // A program change starts another run, where every parameter counts anew.
    const auto forget = [this] {
        for (const int number : marked_) seen_.reset(static_cast<std::size_t>(number));
        marked_.clear();
    };
    for (int k = count_ - 1; k >= 0; --k) {
        const Entry& entry = at(k);
        keep_[static_cast<std::size_t>(k)] = true;
        if (entry.programChange) {
            forget();
            continue;
        }
        if (entry.a < 0 || entry.a >= MergedNumbers) continue;
        const auto number = static_cast<std::size_t>(entry.a);
        if (seen_.test(number)) {
            keep_[static_cast<std::size_t>(k)] = false;
        } else {
            seen_.set(number);
            marked_.push_back(entry.a);
        }
    }
    forget();
    // Close the gaps, oldest first: an entry only ever moves toward the head.
    int kept = 0;
    for (int k = 0; k < count_; ++k)
        if (keep_[static_cast<std::size_t>(k)]) at(kept++) = at(k);
    count_ = kept;
}
