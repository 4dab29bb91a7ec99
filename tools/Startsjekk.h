#pragma once

#include "Rutiner.h"

#include <string>
#include <vector>

namespace lumo {

// What the program checks of a loaded data file before the teacher may work in it: the version
// the file asks for, that the grade sheet can be built, and that every class's grades can be
// shown on it. One line per failure, in Windows-1252; none for a file the program opens
// without a message. The tables' filters and cursors are left as the checks need them.
std::vector<std::string> Startsjekk(Tabeller& t);

} // namespace lumo
