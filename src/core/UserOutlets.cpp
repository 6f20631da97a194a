/*
 * Defines the message, status-line, trace and web-browser outlets that the core's headers declare,
 * each with its name.
 */
#include "core/Asker.h"
#include "core/StatusView.h"
#include "core/Trace.h"
#include "core/WebSite.h"

namespace Outlets {
Outlet<Asker> Messages{"messages"};
Outlet<StatusView> Status{"status line"};
Outlet<TraceView> Trace{"trace"};
Outlet<WebBrowser> Browser{"web browser"};
}
