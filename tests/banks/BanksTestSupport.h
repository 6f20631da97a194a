#pragma once
// The banks' windows as the logic reaches them: the snapshots list, status
// line and timer.
#include <string>
#include <vector>

#include "banks/QSnapShots.h"
#include "commands/CommandsTestSupport.h"

class RecordingSnapshotsView : public QSnapShots::SnapshotsView {
public:
    void AddRow(const QSnapShots::SnapRow& row) override { rows.push_back(row); }
    void WriteRow(int index, const QSnapShots::SnapRow& row) override {
        written.push_back(index);
        rows.at(static_cast<std::size_t>(index)) = row;
    }
    void ClearRows() override { rows.clear(); }
    void ShowStatus(const std::string& text) override { status.push_back(text); }
    void StartStatusTimer(int milliseconds) override { timers.push_back(milliseconds); }
    void Beep() override { ++beeps; }

    std::vector<QSnapShots::SnapRow> rows;
    std::vector<int> written;
    std::vector<std::string> status;
    std::vector<int> timers;
    int beeps = 0;
};

class BanksTest : public CommandsTest {
protected:
    void SetUp() override {
        CommandsTest::SetUp();
        Outlets::SnapshotsWindow.Set(&view);
    }

    // All Notes Off on the 16 channels, as the wire carries it.
    static std::vector<Bytes> AllNotesOff() {
        std::vector<Bytes> messages;
        for (int channel = 0; channel < 16; ++channel)
            messages.push_back({static_cast<std::uint8_t>(0xB0 + channel), 0x7B, 0x00});
        return messages;
    }

    RecordingSnapshotsView view;
};
