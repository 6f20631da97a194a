#pragma once
// A generator whose draws a test scripts, and that records every range asked for.
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "core/Random.h"

class ScriptedRandom final : public Random::Generator {
public:
    // Answers in order; once they run out, the low end of the range.
    std::vector<int> answers;
    std::vector<std::pair<int, int>> asked;

    int InRange(int low, int high) override {
        asked.emplace_back(low, high);
        return next_ < answers.size() ? answers[next_++] : low;
    }

    // Puts a new scripted generator in place and returns it for the test to use.
    static ScriptedRandom& Install(std::vector<int> answers = {}) {
        auto generator = std::make_unique<ScriptedRandom>();
        generator->answers = std::move(answers);
        ScriptedRandom& installed = *generator;
        Random::SetCurrent(std::move(generator));
        return installed;
    }

private:
    std::size_t next_ = 0;
};
