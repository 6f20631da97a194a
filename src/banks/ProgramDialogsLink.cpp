#include "banks/ProgramDialogsLink.h"

#include "banks/renwin.h"
#include "banks/writesnd.h"

ProgramDialogsLink& ProgramDialogsLink::Get() {
    static ProgramDialogsLink link;
    return link;
}

void ProgramDialogsLink::SetRenameCategory(int category) {
    if (renwin* dialog = renwin::Find()) dialog->SetCategory(category);
}

void ProgramDialogsLink::SetWriteCategory(int category) {
    if (writesnd* dialog = writesnd::Find()) dialog->SetCategory(category);
}
