#pragma once
// The editor's web address: the About window shows it, its link and "Help On
// Line" open its page, and the Cubase export names it as the script's creator.
// A reserved example domain of our own, never anybody else's site.
#include <string>

#include "core/Outlet.h"

namespace WebSite {
inline constexpr const char* WebAddress = "www.zuziv.example";
// The page the help links open.
inline std::string WebPage() { return std::string("https://") + WebAddress + "/"; }
}

// The user's web browser. Unwired, nothing opens.
class WebBrowser {
public:
    virtual ~WebBrowser() = default;
    virtual void Open(const std::string& /*url*/) {}
};

namespace Outlets {
extern Outlet<WebBrowser> Browser;
}
