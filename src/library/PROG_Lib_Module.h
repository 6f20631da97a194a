#pragma once
// The program library store: category names and programs by category.
#include <array>
#include <string>

namespace PROG_Lib_Module {
// Category names by the number in program byte 117; 0-23 are the ones menus show.
extern std::array<std::string, 256> CatLabel;

void Reset();
}
