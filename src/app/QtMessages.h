#pragma once
// Notices and questions as Qt message boxes, their texts shown as plain text.
#include "core/Asker.h"

class QtMessages : public Asker {
public:
    void Notice(const std::string& text) override;
    // "&OK" 1, "&NO" 2, "&Cancel" (or the box closed) 0.
    int Ask(const std::string& text) override;
};
