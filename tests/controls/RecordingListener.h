#pragma once
// A listener that records what the controls send, and can play the routing by
// calling a control back with the value it was offered.
#include <functional>
#include <vector>

#include "controls/ControlListener.h"

struct Proposal {
    int kind, index, param, nrpn, value;
    bool flag;
    bool operator==(const Proposal&) const = default;
};

struct Message {
    int index, code, x, y;
    bool operator==(const Message&) const = default;
};

class RecordingListener : public ControlListener {
public:
    void SendParamChange(int kind, int index, int param, int nrpn, int value, bool flag) override {
        proposals.push_back({kind, index, param, nrpn, value, flag});
        if (callBack && kind == 1) callBack(index, value);
    }
    void SendChangeMessage(int index, int kind, int x, int y) override { changes.push_back({index, kind, x, y}); }
    void SendCommandMessage(int index, int code, int x, int value) override {
        commands.push_back({index, code, x, value});
    }

    std::vector<int> Values() const {
        std::vector<int> values;
        for (const auto& p : proposals) values.push_back(p.value);
        return values;
    }

    std::vector<Proposal> proposals;
    std::vector<Message> changes;
    std::vector<Message> commands;
    // Called for every value proposal, as the routing calls the control back.
    std::function<void(int index, int value)> callBack;
};
