/*
 * Defines the 256 category names and empties every one of them on Reset.
 */
#include "library/PROG_Lib_Module.h"

namespace PROG_Lib_Module {
std::array<std::string, 256> CatLabel;

void Reset() { CatLabel.fill({}); }
}
