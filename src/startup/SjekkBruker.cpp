/*
 * Compares the typed name, upper-cased, with FilInfo's upper-cased BrukerNavn, then the password
 * byte for byte.
 */
#include "SjekkBruker.h"

#include "Rutiner.h"
#include "Tegnsett.h"

namespace lumo {

bool SjekkBruker(const std::string& brukernavn, const std::string& passord) {
    if (platform::StoreBokstaver(brukernavn) != platform::StoreBokstaver(FilInfo.BrukerNavn))
        return false;
    return passord == FilInfo.BrukerPassord;
}

} // namespace lumo
