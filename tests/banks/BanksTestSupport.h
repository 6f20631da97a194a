#pragma once
// The banks' windows as the logic reaches them: the three bank lists as a real
// list reports selections (a selection made by code comes back as a change),
// the snapshots list, status line and timer, and the library's name row.
#include <array>
#include <string>
#include <vector>

#include "banks/ProgramBanks.h"
#include "banks/RenameEdit.h"
#include "banks/Snapshots.h"
#include "commands/CommandsTestSupport.h"

// Bank lists whose selection, like a list box's, reports itself as a change
// when it moves.
class ReportingBankLists : public ToolWindows::BankLists {
public:
    void SelectBankRow(int bank, int row) override {
        selections.push_back(std::to_string(bank) + ":" + std::to_string(row));
        int& selected = selectedRows.at(static_cast<std::size_t>(bank));
        if (selected == row) return;
        selected = row;
        ProgramBanks::PrgGrd_Change(bank, row);
    }
    void WriteBankRow(int bank, int row, const std::string& name, const std::string& category) override {
        rows.push_back(std::to_string(bank) + ":" + std::to_string(row) + " " + name + "|" + category);
    }
    std::vector<std::string> selections;
    std::vector<std::string> rows;
    std::array<int, 3> selectedRows{-1, -1, -1};
};

class RecordingSnapshotsView : public Snapshots::SnapshotsView, public LibraryNameRow {
public:
    void AddRow(const Snapshots::SnapRow& row) override { rows.push_back(row); }
    void WriteRow(int index, const Snapshots::SnapRow& row) override {
        written.push_back(index);
        rows.at(static_cast<std::size_t>(index)) = row;
    }
    void ClearRows() override { rows.clear(); }
    void ShowStatus(const std::string& text) override { status.push_back(text); }
    void StartStatusTimer(int milliseconds) override { timers.push_back(milliseconds); }
    void Beep() override { ++beeps; }
    void ShowSelectedName(const std::string& name) override { libraryRow.push_back(name); }

    std::vector<Snapshots::SnapRow> rows;
    std::vector<int> written;
    std::vector<std::string> status;
    std::vector<int> timers;
    std::vector<std::string> libraryRow;
    int beeps = 0;
};

class BanksTest : public CommandsTest {
protected:
    void SetUp() override {
        CommandsTest::SetUp();
        Outlets::SnapshotsWindow.Set(&view);
        Outlets::RenamedLibraryRow.Set(&view);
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
