#pragma once
// "Select Zuziv Model" asked in its dialog.
#include "app/Lifecycle.h"
#include "shell/ModelDialog.h"

class ModelDialogQuestion : public Lifecycle::ModelAsker {
public:
    int SelectModel() override { return ModelDialog::Ask(); }
};
