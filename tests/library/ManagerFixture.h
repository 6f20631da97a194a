#pragma once
// The bank manager's operations on a recording port: a window that records what
// it is told, scripted questions and dialogs, the three banks and a library
// filled with programs of their own.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "commands/CommandsTestSupport.h"
#include "core/Categories.h"
#include "core/SentDumps.h"
#include "files/FileFakes.h"
#include "library/BankManager.h"
#include "library/ProgramLibrary.h"

class RecordingManager : public BankManager::BankManagerView, public ProgramLibrary::LibraryView {
public:
    void ShowBankRows(const std::vector<BankManager::BankRow>& shown) override {
        rows = shown;
        journal.push_back("bank rows " + std::to_string(shown.size()));
    }
    void SetMenuCaption(const std::string& item, const std::string& caption) override { captions[item] = caption; }
    void EditCategoryName(int category) override { journal.push_back("edit category " + std::to_string(category)); }
    void ShowTransferStatus(const std::string& text) override { journal.push_back("status " + text); }
    void CloseTransferStatus() override { journal.push_back("status closed"); }
    void SelectAllLibraryRows() override { journal.push_back("select all"); }
    void Close() override { journal.push_back("close"); }
    void OpenHelpPage() override { journal.push_back("help page"); }

    void ShowCategory(int category, const std::vector<ProgramLibrary::LibraryRow>& shown) override {
        journal.push_back("show category " + std::to_string(category) + " (" + std::to_string(shown.size()) + ")");
    }
    void ShowCount(int category, const std::string& text) override {
        journal.push_back("count " + std::to_string(category) + " " + text);
    }
    void BeginAdding() override { journal.push_back("begin adding"); }
    void EndAdding() override { journal.push_back("end adding"); }

    std::vector<BankManager::BankRow> rows;
    std::map<std::string, std::string> captions;
    std::vector<std::string> journal;
};

// Questions answered from a script (nothing left: cancel), notices kept.
class ScriptedAsker : public Asker {
public:
    void Notice(const std::string& text) override { notices.push_back(text); }
    int Ask(const std::string& text) override {
        questions.push_back(text);
        if (answers.empty()) return 0;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<int> answers;
    std::vector<std::string> questions;
    std::vector<std::string> notices;
};

class ManagerTest : public CommandsTest {
protected:
    void SetUp() override {
        CommandsTest::SetUp();
        Outlets::ManagerWindow.Set(&manager);
        Outlets::LibraryWindow.Set(&manager);
        Outlets::Messages.Set(&asker);
        Outlets::FileDialogs.Set(&dialogs);
        Outlets::Library.Set(&libraryFiles);
        SharedState::BankManagerOpen = 1;
        SharedState::ShowSentProgram = true;
        for (int category = 0; category < 24; ++category)
            ProgramLibrary::CatLabel[static_cast<std::size_t>(category)] = "Cat " + std::to_string(category);
        FillBanks();
    }

    // A program of the library's own, named after its seed.
    static Zuziv_program LibraryProgram(int seed) { return Pattern(1000 + seed, "Lib " + std::to_string(seed)); }
    static void FillCategory(int category, int count) {
        for (int i = 0; i < count; ++i) ProgramLibrary::AddToCategory(LibraryProgram(category * 100 + i), category);
    }
    static std::vector<std::string> Names(int category) {
        std::vector<std::string> names;
        for (int i = 0; i < ProgramLibrary::CategorySizes(category); ++i) {
            std::string name = ProgramLibrary::Entry(category, i)->Name();
            names.push_back(name.erase(name.find_last_not_of(' ') + 1));
        }
        return names;
    }
    static std::string Trimmed(const Zuziv_program& program) {
        std::string name = program.Name();
        return name.erase(name.find_last_not_of(' ') + 1);
    }

    // The lists as the window would report them: every bank row, the category
    // shown, and these rows selected (the first one as the list's own).
    static BankManager::ManagerView View(std::vector<int> bankRows, std::vector<int> libraryRows) {
        BankManager::ManagerView view;
        view.bank = {128, bankRows.empty() ? -1 : bankRows.front(), bankRows};
        view.library = {ProgramLibrary::CategorySizes(ProgramLibrary::ShownCategory),
                        libraryRows.empty() ? -1 : libraryRows.front(), libraryRows};
        return view;
    }

    // The messages sent since the last look, the queue drained.
    std::vector<Bytes> Sent() {
        std::vector<Bytes> messages = Wire();
        port.sent.clear();
        return messages;
    }

    // (bank, slot) of every program dump sent, and the number of edit-buffer dumps.
    struct Dumps {
        std::vector<std::pair<int, int>> program;
        int editBuffer = 0;
        std::size_t others = 0;
    };
    Dumps SentDumps() {
        Dumps dumps;
        for (const Bytes& message : Sent()) {
            if (message.size() == 300 && message[3] == 0x02) dumps.program.emplace_back(message[4], message[5]);
            else if (message.size() == 298 && message[3] == 0x03) ++dumps.editBuffer;
            else ++dumps.others;
        }
        return dumps;
    }

    RecordingManager manager;
    ScriptedAsker asker;
    FakeDialogs dialogs;
    ProgramLibrary::LibraryFiles libraryFiles;
};
