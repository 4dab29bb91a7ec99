#pragma once

#include <string>

namespace lumo::platform {

// True when a file (not a folder) of that name exists.
bool FilFinnes(const std::string& sti);

// Removes the file; a file that is gone already, or that cannot be removed, is no error.
// Never removes a folder.
void SlettFil(const std::string& sti);

} // namespace lumo::platform
