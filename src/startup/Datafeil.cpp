/*
 * Builds one line from the data file's name and ends it, by ikkeDatafil, with a full stop or the
 * not-a-data-file clause, then adds CRLF and the error text.
 */
#include "Datafeil.h"

#include "Rutiner.h"

namespace lumo {

std::string Datafeilmelding(const std::string& feiltekst, bool ikkeDatafil) {
    std::string linje =
        std::string("Datafilen \"") + DataFilNavn + "\" i programmets mappe kan ikke brukes";
    linje += ikkeDatafil ? ": den ser ikke ut som en datafil for Lumo i det hele tatt." : ".";
    return linje + "\r\n" + feiltekst;
}

} // namespace lumo
