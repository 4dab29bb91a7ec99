// A value quoted in a message: the characters that would break the message, or end it early,
// are shown by name, and a long value only by its beginning. A message box lays out what it is
// given; a value of a megabyte held the start-up window for many seconds, and nobody reads it.

#include "Rutiner.h"

namespace lumo {

std::string Sitat(std::string_view verdi) {
    const bool kuttet = verdi.size() > SitatLengde;
    if (kuttet)
        verdi = verdi.substr(0, SitatLengde);
    std::string ut;
    ut.reserve(verdi.size() + 8);
    for (char c : verdi) {
        switch (c) {
        case '\r':
            ut += "<CR>";
            break;
        case '\n':
            ut += "<LF>";
            break;
        case '\0':
            ut += "<NUL>";
            break;
        default:
            ut += c;
        }
    }
    if (kuttet)
        ut += '\x85'; // the ellipsis of Windows-1252
    return ut;
}

} // namespace lumo
