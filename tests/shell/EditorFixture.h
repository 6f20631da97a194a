#pragma once
// The state a main window needs, set up as the start-up leaves it, for one
// model; and a wire that records the NRPNs the routing sends.
#include <memory>
#include <utility>
#include <vector>

#include "core/Declaration_Module.h"
#include "core/Declarations.h"
#include "params/MapModule.h"
#include "params/ModuleNew.h"
#include "shell/EditX.h"
#include "support/SharedState.h"

class RecordingWire : public ModuleNew::NrpnSink {
public:
    void Send_NRPN(int parameter, int value) override { sent.emplace_back(parameter, value); }
    std::vector<std::pair<int, int>> sent;
};

inline void PrepareModel(int model) {
    ResetSharedState();
    ModuleNew::ZUZIV_MODEL = model;
    Declarations::BuildQHEAD(model);
    Declarations::LoadLabels();
    Declaration_Module::EVL_EDIT.INITIALIZE();
    if (model == ModuleNew::ModelDesktop) MapModule::ZuzPamDK();
    else MapModule::ZuzPamKB();
}

class EditorTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        PrepareModel(GetParam());
        window = std::make_unique<EditX>(&wire);
        window->SetExitQuestion([] { return true; });
    }
    void TearDown() override {
        window.reset();
        ResetSharedState();
    }

    RecordingWire wire;
    std::unique_ptr<EditX> window;
};
