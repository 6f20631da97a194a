#pragma once
// The user's web browser, through the desktop's URL handler.
#include "core/WebSite.h"

class QtBrowser : public WebBrowser {
public:
    void Open(const std::string& url) override;
};
