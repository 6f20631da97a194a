#pragma once
// What the "Patch View" window shows: a bank's program names as plain text,
// one line a program, and the instrument definitions it exports (the Cubase
// patch-name script and the Cakewalk .ins file of banks A-C).
#include <optional>
#include <string>
#include <string_view>

namespace PatchViewText {
// An exported text is shown up to this many bytes, then cut.
inline constexpr std::size_t ShownBytes = 32000;

struct Listing {
    std::string title;
    std::string text;
};
// The listing of button 0 ("Bank A") or 1 ("Bank B"): the caption, an empty
// line, then "A001", two blanks and the 16 name bytes as stored, for all 128
// slots; every line ends with Session::LineBreak. Nothing for another button.
std::optional<Listing> BankListing(int button);

// Writes the Cubase script to its path (reporting the outcome) and gives the
// text to show; nothing when no path is set.
std::optional<std::string> CubaseExport();
// Writes the Cakewalk file to its path (reporting the outcome) and gives the
// text to show, empty when the path is too short to write; nothing when no
// path is set.
std::optional<std::string> CakewalkExport();
// An exported text as the window shows it: past ShownBytes it is cut there
// and a line "--------------Cut--------------" follows.
std::string Shown(std::string_view exported);

// The text field's place in a window of that size: it keeps its left and top
// edges and the margins it was laid out with, and is never less than 1 x 1.
struct Area {
    int left;
    int top;
    int width;
    int height;
};
Area TextArea(int windowWidth, int windowHeight);
// The smallest window: its buttons, the lowest ending at buttonsBottom, and
// beside them a text area of a few short lines.
struct Size {
    int width;
    int height;
};
Size MinimumSize(int buttonsBottom);
}
