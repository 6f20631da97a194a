#pragma once
// "Select Zuziv Model" asked in its dialog.
#include "app/App.h"
#include "shell/SelectMO.h"

class SelectMOQuestion : public App::ModelAsker {
public:
    int SelectModel() override { return SelectMO::Ask(); }
};
