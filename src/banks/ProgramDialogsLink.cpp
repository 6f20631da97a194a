/*
 * Passes a category chosen in the shared menu to the rename or write dialog when one exists, and
 * otherwise drops it; Get hands out one static instance.
 */
#include "banks/ProgramDialogsLink.h"

#include "banks/RenameDialog.h"
#include "banks/WriteProgramDialog.h"

ProgramDialogsLink& ProgramDialogsLink::Get() {
    static ProgramDialogsLink link;
    return link;
}

void ProgramDialogsLink::SetRenameCategory(int category) {
    if (RenameDialog* dialog = RenameDialog::Find()) dialog->SetCategory(category);
}

void ProgramDialogsLink::SetWriteCategory(int category) {
    if (WriteProgramDialog* dialog = WriteProgramDialog::Find()) dialog->SetCategory(category);
}
