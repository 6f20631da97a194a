/*
 * Gives each generator test a freshly reset shared state, random source and morphing state, with
 * the desktop model's labels and parameter catalogue published. Tests can switch models with
 * UseModel. The helpers read the published parameter ranges and build programs from one fill byte,
 * from a per-index function or from a given block. TearDown resets the random and morphing state
 * again before the base class tears down.
 */
#pragma once
// Shared state reset, and the parameter ranges and labels published the way
// start-up publishes them for one model.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/Random.h"
#include "core/Session.h"
#include "core/SharedState.h"
#include "core/Zuziv_program.h"
#include "generators/Morphing.h"
#include "model/ModelProfile.h"
#include "params/ParameterRouting.h"
#include "support/SharedState.h"

class GeneratorTest : public SharedStateTest {
protected:
    void SetUp() override {
        SharedStateTest::SetUp();
        Random::Reset();
        Morphing::Reset();
        // Loaded after the resets so each test starts on the desktop model whatever the previous
        // test chose.
        UseModel(InstrumentModel::ModelDesktop);
    }
    void TearDown() override {
        Random::Reset();
        Morphing::Reset();
        SharedStateTest::TearDown();
    }

    static void UseModel(int model) {
        // Set before LoadLabels, which takes no model argument, so the labels loaded next follow
        // this model.
        InstrumentModel::Current = model;
        Session::LoadLabels();
        Session::PublishCatalogue(ModelProfile::For(model)->catalogue);
    }

    static int Min(std::size_t i) { return SharedState::ParameterMin[i]; }
    static int Max(std::size_t i) { return SharedState::ParameterMax[i]; }

    // Indexes from first to last whose range satisfies the test.
    static std::vector<std::size_t> IndexesWhere(std::size_t first, std::size_t last,
                                                 const std::function<bool(int min, int max)>& wanted) {
        std::vector<std::size_t> found;
        // Both ends are inclusive: first 0 and last 2 test indexes 0, 1 and 2; first above last
        // returns an empty list.
        for (std::size_t i = first; i <= last; ++i)
            if (wanted(Min(i), Max(i))) found.push_back(i);
        return found;
    }

    static Zuziv_program Program(std::uint8_t fill) {
        Zuziv_program program;
        program.SetData(std::vector<std::uint8_t>(Zuziv_program::BlockSize, fill));
        return program;
    }
    // A whole program whose byte i holds byteOf(i).
    static Zuziv_program Program(const std::function<int(std::size_t)>& byteOf) {
        std::vector<std::uint8_t> block(Zuziv_program::BlockSize);
        // The cast keeps only the low 8 bits, so a byteOf result of 300 is stored as 44.
        for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<std::uint8_t>(byteOf(i));
        return Program(block);
    }
    static Zuziv_program Program(const std::vector<std::uint8_t>& block) {
        Zuziv_program program;
        program.SetData(block);
        return program;
    }
};
