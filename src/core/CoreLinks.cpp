/*
 * Each accessor returns the linked object, or a local default when the link is null, so callers
 * need no null check. Menus is the exception: it can return null.
 */
#include "core/CoreLinks.h"

namespace Program_Module {
namespace {
WindowOpener noWindows;
ProgramLists noLists;
BankReceiveWindow noReceive;
OfflineBankSource noOffline;
Links links;
}

// Replaces every link at once.
void SetLinks(const Links& newLinks) { links = newLinks; }
WindowOpener& Windows() { return links.windows ? *links.windows : noWindows; }
ProgramLists& Lists() { return links.lists ? *links.lists : noLists; }
BankReceiveWindow& ReceiveWindow() { return links.receive ? *links.receive : noReceive; }
OfflineBankSource& Offline() { return links.offline ? *links.offline : noOffline; }
MenuPresenter* Menus() { return links.menus; }
}
