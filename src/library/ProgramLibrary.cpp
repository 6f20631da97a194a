/*
 * Keeps the program library in memory as one vector of programs per store category, and reports
 * changes to the bank manager window through the LibraryWindow outlet. Additions go through
 * Append, which folds out-of-range categories into 0 and stores a copy tagged with its category.
 * Deletions remove programs by index. After a change, Refresh redraws the whole list if the
 * category is shown, or only its count label otherwise. ShownCategory, SelectedBankSlot,
 * SelectedEntry and DragPosition are shared positions used by the drag and menu code. LibraryFiles
 * lets file loading append silently between BeginAdding and EndAdding, which redraws once.
 */
#include "library/ProgramLibrary.h"

#include <algorithm>

#include "core/Asker.h"
#include "core/Categories.h"
#include "core/SharedState.h"
#include "files/FileTypes.h"
#include "files/UserFiles.h"

namespace Outlets {
Outlet<ProgramLibrary::LibraryView> LibraryWindow{"bank manager window"};
}

namespace ProgramLibrary {
std::array<std::vector<Zuziv_program>, StoreCategories> CategoryPrograms;
int ShownCategory = 0;
int SelectedBankSlot = 0;
int SelectedEntry = 0;
int DragPosition = 0;

namespace {
// The list is 16 pixels a row plus 18. For example, 22 rows give 370, which stays unscrolled,
// while 23 rows give 386, which is capped at 376 with scrolling.
constexpr int RowHeight = 16;
constexpr int EmptyListHeight = 18;
constexpr int MaxListHeight = 376;


// StoreCategories bounds what can be held; UsedCategories bounds what has a label and can be
// shown.
bool InStore(int category) { return category >= 0 && category < StoreCategories; }
bool InUse(int category) { return category >= 0 && category < UsedCategories; }

// There is no bounds check here; each caller checks the category first.
std::vector<Zuziv_program>& Category(int category) { return CategoryPrograms[static_cast<std::size_t>(category)]; }

// Where a program for this category goes: above 23 (a file's category byte can
// hold anything) is "- Not Assigned -"; -1 for no place.
int PlaceFor(int category) {
    // For example, 5 stays 5, 30 goes to 0, and -2 gives -1.
    if (category < 0) return -1;
    return InUse(category) ? category : 0;
}

// After one category changed: the whole list when it is shown, else its count.
void Refresh(int category) {
    // A store category past UsedCategories has no count label, so its change shows nothing.
    if (category == ShownCategory)
        Libra_DisplayCat(category);
    else if (InUse(category))
        Outlets::LibraryWindow->ShowCount(category, CountLabel(CategorySizes(category)));
}

// Appends and answers the category it went to, or -1.
int Append(const Zuziv_program& program, int category) {
    const int place = PlaceFor(category);
    // A program whose OK() fails is refused, and nothing is appended.
    if (place < 0 || !program.OK()) return -1;
    Zuziv_program& copy = Category(place).emplace_back();
    copy.CopyFrom(program);
    copy.SetCat(place);
    return place;
}

bool Remove(int entry, int category) {
    // Entry's range check keeps erase from running on a bad index.
    if (!Entry(category, entry)) return false;
    auto& programs = Category(category);
    programs.erase(programs.begin() + entry);
    return true;
}
}

int CategorySizes(int category) { return InStore(category) ? static_cast<int>(Category(category).size()) : 0; }

const Zuziv_program* Entry(int category, int entry) { return MutableEntry(category, entry); }

Zuziv_program* MutableEntry(int category, int entry) {
    // CategorySizes answers 0 for a category outside the store, so every entry there gives null.
    if (entry < 0 || entry >= CategorySizes(category)) return nullptr;
    return &Category(category)[static_cast<std::size_t>(entry)];
}

std::vector<LibraryRow> Rows(int category) {
    std::vector<LibraryRow> rows;
    const int count = CategorySizes(category);
    rows.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        std::string number = std::to_string(i + 1);
        // Numbers are padded to three digits: 7 gives "007" and 1000 stays "1000". Each row shows
        // its number counted from 1 and carries its index counted from 0 as text.
        if (number.size() < 3) number.insert(0, 3 - number.size(), '0');
        rows.push_back({std::move(number), Category(category)[static_cast<std::size_t>(i)].Name(), std::to_string(i)});
    }
    return rows;
}

// A count of 0 gives "-" and a count of 5 gives "(5)".
std::string CountLabel(int count) { return count <= 0 ? "-" : "(" + std::to_string(count) + ")"; }

ListHeight LbGridHeight(int rows) {
    // The height is computed in long long, so a huge row count cannot overflow before the cap.
    const long long height = static_cast<long long>(std::max(rows, 0)) * RowHeight + EmptyListHeight;
    if (height < MaxListHeight) return {static_cast<int>(height), false};
    return {MaxListHeight, true};
}

// This adds without redrawing anything, for batch loading through LibraryFiles.
void AddToCategory(const Zuziv_program& program, int category) { Append(program, category); }

void Libra_AddItem(const Zuziv_program& program, int category) {
    const int place = Append(program, category);
    if (place >= 0) Refresh(place);
}

void Libra_AddCurrent() { Libra_AddItem(SharedState::EditBuffer, ShownCategory); }

// This removes without redrawing anything, unlike Libra_DeleteItem.
void Libra_DeleteItemS(int entry, int category) { Remove(entry, category); }

void Libra_DeleteItem(int entry, int category) {
    if (Remove(entry, category)) Refresh(category);
}

void Libra_DeleteItems(std::vector<int> entries, int category) {
    if (!InStore(category)) return;
    // From the last entry down, so that each index still names the program it named.
    std::sort(entries.begin(), entries.end());
    // Duplicates are dropped so that a repeated index does not remove the program that moved into
    // its place.
    entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
    bool removed = false;
    // Remove is called before the ||, so a true from an earlier removal cannot skip it.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) removed = Remove(*it, category) || removed;
    if (removed) Refresh(category);
}

void Libra_ClearCat(int category) {
    if (!InStore(category)) return;
    Category(category).clear();
    Refresh(category);
}

// Only used categories are searched; an empty library shows a notice and answers false.
bool Libra_CheckYes() {
    for (int category = 0; category < UsedCategories; ++category)
        if (CategorySizes(category) > 0) return true;
    Outlets::Messages->Notice("Nothing in the Library!");
    return false;
}

void Libra_NewLibrary() {
    if (Libra_CheckYes()) {
        // An answer of 0 cancels, 1 saves first, and any other answer goes on without saving. An
        // empty library skips the question.
        switch (Outlets::Messages->Ask("Would you like to save changes to the library?")) {
        case 0: return;
        case 1:
            // Nothing is thrown away that the user wanted kept: no file, no new library.
            if (!UserFiles::Save(UserFiles::KindLibrarySave, "", 0)) return;
            break;
        default: break;
        }
    }
    // Only used categories are cleared; programs in store categories past UsedCategories stay.
    for (int category = 0; category < UsedCategories; ++category) Category(category).clear();
    Outlets::LibraryWindow->ShowCategory(ShownCategory, {});
    Libra_DispNumsInCat();
}

void Libra_DisplayCat(int category) {
    // ShownCategory changes only for a category that has a label.
    if (!InUse(category)) return;
    ShownCategory = category;
    Outlets::LibraryWindow->ShowCategory(category, Rows(category));
    Outlets::LibraryWindow->ShowCount(category, CountLabel(CategorySizes(category)));
}

void Libra_DispNumsInCat() {
    for (int category = 0; category < UsedCategories; ++category)
        Outlets::LibraryWindow->ShowCount(category, CountLabel(CategorySizes(category)));
}

void SetCatLabel(int category, std::string_view name) {
    if (category < 0 || category >= static_cast<int>(CatLabel.size())) return;
    std::string kept;
    kept.reserve(name.size());
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        // Control bytes below 0x20 and 0x7F are dropped, and bytes from 0x80 up are kept. For
        // example, "Pad\tA" becomes "PadA".
        if (byte >= 0x20 && byte != 0x7F) kept.push_back(c);
    }
    CatLabel[static_cast<std::size_t>(category)] = std::move(kept);
}

int LibraryFiles::Size(int category) const { return CategorySizes(category); }

const Zuziv_program& LibraryFiles::Program(int category, int entry) const {
    // A missing entry answers a shared default program instead of failing.
    static const Zuziv_program none;
    const Zuziv_program* program = Entry(category, entry);
    return program ? *program : none;
}

int LibraryFiles::CurrentCategory() const { return ShownCategory; }

void LibraryFiles::Append(int category, const Zuziv_program& program) { AddToCategory(program, category); }

void LibraryFiles::BeginAdding() { Outlets::LibraryWindow->BeginAdding(); }

void LibraryFiles::EndAdding() {
    // All counts are refreshed and the shown list is redrawn once, after the silent appends.
    Libra_DispNumsInCat();
    Libra_DisplayCat(ShownCategory);
    Outlets::LibraryWindow->EndAdding();
}

// Every store category is emptied and the shared positions return to 0, without telling the
// window.
void ResetLibrary() {
    for (auto& category : CategoryPrograms) category.clear();
    ShownCategory = 0;
    SelectedBankSlot = 0;
    SelectedEntry = 0;
    DragPosition = 0;
}
}
