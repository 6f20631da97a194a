/*
 * Builds the texts the Patch View window shows and its layout numbers. Bank listings come from
 * ProgramBanks rows, and export texts come from PatchNameExports, trimmed by Shown. The text
 * field's area and the window's least size follow from fixed margins.
 */
#include "banks/PatchViewText.h"

#include <algorithm>

#include "banks/ProgramBanks.h"
#include "core/Session.h"
#include "core/SharedState.h"
#include "files/PatchNameExports.h"

namespace PatchViewText {
namespace {
// As laid out in the 501 x 332 window.
constexpr int TextLeft = 170;
constexpr int TextTop = 0;
constexpr int RightMargin = 11;
constexpr int BottomMargin = 14;
constexpr int LeastTextWidth = 120;
constexpr int LeastTextHeight = 60;
// Buttons 0 and 1, for banks A and B.
constexpr int ListedBanks = 2;
}

std::optional<Listing> BankListing(int button) {
    if (button < 0 || button >= ListedBanks) return std::nullopt;
    // Button 1 gives 'B', so the title becomes "Patch View - Bank B".
    const std::string caption = std::string("Bank ") + static_cast<char>('A' + button);
    const std::string& nl = Session::LineBreak;
    Listing listing{"Patch View - " + caption, caption + nl + nl};
    for (const ProgramBanks::BankRow& row : ProgramBanks::Rows(button)) listing.text += row.number + "  " + row.name + nl;
    return listing;
}

std::optional<std::string> CubaseExport() {
    if (SharedState::CubasePatchFileName.empty()) return std::nullopt;
    std::string text;
    PatchNameExports::WriteCubaseFile(text, true);
    return Shown(text);
}

std::optional<std::string> CakewalkExport() {
    if (SharedState::CakePatchFileName.empty()) return std::nullopt;
    return Shown(PatchNameExports::WriteCakewalkFile());
}

std::string Shown(std::string_view exported) {
    if (exported.size() <= ShownBytes) return std::string(exported);
    // A 40000-byte export shows its first 32000 bytes, a line break and the cut line; one of
    // exactly 32000 bytes is shown whole.
    return std::string(exported.substr(0, ShownBytes)) + Session::LineBreak + "--------------Cut--------------";
}

Area TextArea(int windowWidth, int windowHeight) {
    // In the 501 x 332 window this gives left 170, top 0, a width of 320 and a height of 318.
    return {TextLeft, TextTop, std::max(windowWidth - TextLeft - RightMargin, 1),
            std::max(windowHeight - TextTop - BottomMargin, 1)};
}

Size MinimumSize(int buttonsBottom) {
    // With the buttons ending at 185 the least window is 301 x 199; a shorter button column still
    // leaves 60 pixels of text height.
    return {TextLeft + LeastTextWidth + RightMargin, std::max(buttonsBottom, TextTop + LeastTextHeight) + BottomMargin};
}
}
