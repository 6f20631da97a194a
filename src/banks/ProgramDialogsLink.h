#pragma once
// The shared category menu's choice for the rename ("RN") and write ("WR")
// dialogs reaches whichever of them exists.
#include "shell/ShellOutlets.h"

class ProgramDialogsLink : public PanelCommands::ProgramDialogs {
public:
    static ProgramDialogsLink& Get();

    void SetRenameCategory(int category) override;
    void SetWriteCategory(int category) override;
};
