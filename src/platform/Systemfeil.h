#pragma once

#include <string>

namespace lumo::platform {

// The system's own wording of an error number (errno on POSIX, GetLastError on Windows), without
// a line break at the end.
std::string Systemfeiltekst(unsigned long kode);

} // namespace lumo::platform
