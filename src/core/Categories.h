#pragma once
// The program categories' names, by the number a program keeps in its byte 117.
#include <array>
#include <string>

namespace ProgramLibrary {
// Names by category number 0-255; 0-23 are the ones the category menus show.
extern std::array<std::string, 256> CatLabel;

// The name of a category number; an empty text outside 0-255.
std::string CategoryName(int category);

void Reset();
}
