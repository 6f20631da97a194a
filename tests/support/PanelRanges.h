#pragma once
// Min and Max of every panel parameter (0-110) of each model, from its catalogue.
#include <initializer_list>
#include <vector>

struct Range {
    int min;
    int max;
};

// Model 0x25 (Desktop) or 0x27 (Keyboard).
inline std::vector<Range> panelRanges(int model) {
    std::vector<Range> r(111, Range{0, 127});
    auto set = [&](std::initializer_list<int> indexes, Range range) {
        for (int i : indexes) r[static_cast<std::size_t>(i)] = range;
    };
    set({0, 6}, {0, 120});
    set({1, 7}, {0, 100});
    set({2, 8}, {0, 103});
    set({4, 10, 12, 24}, {0, 1});
    set({13}, {0, 3});
    set({14}, {0, 5});
    set({15}, {0, 12});
    set({20}, {0, 164});
    set({25}, {0, 254});
    if (model == 0x25) {
        set({16}, {0, 5});
        set({41, 46, 51, 56}, {0, 166});
        set({42, 47, 52, 57}, {0, 4});
        set({44, 49, 54, 59, 61, 72, 75, 78, 81, 83, 85, 87, 89, 91, 101, 103}, {0, 46});
        set({102, 104}, {0, 47});
        set({45, 50, 55, 60, 69, 98, 100}, {0, 1});
        set({62, 71, 74, 77, 80, 82, 84, 86, 88, 90}, {0, 254});
        set({70, 73, 76, 79}, {0, 22});
        set({94}, {0, 2});
        set({95}, {30, 250});
        set({96}, {0, 12});
        set({97}, {0, 14});
        set({99}, {0, 5});
        set({105, 106, 107, 108}, {0, 199});
        set({109, 110}, {0, 0});
    } else {
        set({42, 47, 52, 57}, {0, 166});
        set({43, 48, 53, 58}, {0, 4});
        set({45, 50, 55, 60, 62, 73, 76, 79, 82, 84, 86, 88, 90, 92, 107, 109}, {0, 47});
        set({108, 110}, {0, 48});
        set({46, 51, 56, 61, 70, 95, 104, 106}, {0, 1});
        set({63, 72, 75, 78, 81, 83, 85, 87, 89, 91}, {0, 254});
        set({71, 74, 77, 80}, {0, 22});
        set({93}, {0, 4});
        set({94}, {0, 5});
        set({98}, {0, 2});
        set({99, 100}, {0, 0});
        set({101}, {30, 250});
        set({102}, {0, 12});
        set({103}, {0, 14});
        set({105}, {0, 5});
    }
    return r;
}
