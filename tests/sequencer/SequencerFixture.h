/*
 * Test fixture for the sequencer: every test gets fresh step-function, template and random state,
 * the desktop model with its labels and catalogue published, an edit buffer filled from Pattern,
 * and a WireRecorder in place of the NRPN output. SetUp runs the shared-state setup first and
 * TearDown runs it last, so the module resets happen inside it.
 */
#pragma once
// The edit buffer with a known sequence, the step ranges published the way
// start-up publishes them, and the wire recorded.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/Random.h"
#include "core/Session.h"
#include "core/SharedState.h"
#include "model/ModelProfile.h"
#include "params/ParameterRouting.h"
#include "sequencer/SequenceTemplates.h"
#include "sequencer/StepFunctions.h"
#include "support/SharedState.h"

class WireRecorder final : public ParameterRouting::NrpnSink {
public:
    // Holds every Send_NRPN call as a (parameter, value) pair in call order; tests clear it before
    // the calls they check.
    std::vector<std::pair<int, int>> sent;
    void Send_NRPN(int parameter, int value) override { sent.emplace_back(parameter, value); }
};

class SeqTest : public SharedStateTest {
protected:
    WireRecorder wire;

    void SetUp() override {
        SharedStateTest::SetUp();
        ResetModules();
        UseModel(InstrumentModel::ModelDesktop);
        std::vector<std::uint8_t> block(256);
        for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<std::uint8_t>(Pattern(i));
        SharedState::EditBuffer.SetData(block);
        Outlets::Wire.Set(&wire);
    }
    void TearDown() override {
        ResetModules();
        SharedStateTest::TearDown();
    }

    static void ResetModules() {
        StepFunctions::Reset();
        SequenceTemplates::ResetTemplates();
        Random::Reset();
    }

    // Model switches go through here, so the current model, its labels and its catalogue change in
    // one step.
    void UseModel(int model) {
        InstrumentModel::Current = model;
        Session::LoadLabels();
        Session::PublishCatalogue(ModelProfile::For(model)->catalogue);
    }

    // The edit buffer's starting bytes; steps of track t start at 10 x (t + 1).
    static int Pattern(std::size_t i) {
        // Steps run 10 to 25 in track 0 and 20 to 35 in track 1, up to 40 to 55 in track 3; for
        // example, offset 136 is track 1's first step and gives 20. Other bytes are (5i + 3) mod
        // 128, so offset 0 holds 3.
        if (i >= 120 && i < 184) return static_cast<int>(10 * ((i - 120) / 16 + 1) + (i - 120) % 16);
        return static_cast<int>((i * 5 + 3) % 128);
    }

    static std::array<int, 16> Track(int track) {
        std::array<int, 16> values{};
        // Reads steps through StepValue, so track t covers step numbers 16t to 16t + 15.
        for (int s = 0; s < 16; ++s) values[static_cast<std::size_t>(s)] = StepFunctions::StepValue(16 * track + s);
        return values;
    }
    static void SetTrack(int track, const std::array<int, 16>& values) {
        for (int s = 0; s < 16; ++s)
            SharedState::EditBuffer.SetByte(static_cast<std::size_t>(120 + 16 * track + s),
                                                 static_cast<std::uint8_t>(values[static_cast<std::size_t>(s)]));
    }
    static void UseRange(int track, int from, int to) {
        StepFunctions::FunctionTrack = track;
        StepFunctions::RangeFrom = from;
        StepFunctions::RangeTo = to;
    }
};
