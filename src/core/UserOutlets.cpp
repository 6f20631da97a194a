#include "core/Asker.h"
#include "core/StatusView.h"

namespace Outlets {
Outlet<Asker> Messages{"messages"};
Outlet<StatusView> Status{"status line"};
}
