/*
 * Turns an errno value into the C library's message text through strerror.
 */
#include "Systemfeil.h"

#include <cstring>

namespace lumo::platform {

std::string Systemfeiltekst(unsigned long kode) {
    return std::strerror(static_cast<int>(kode));
}

} // namespace lumo::platform
