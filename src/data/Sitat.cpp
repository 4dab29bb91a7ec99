// A value quoted in a message: the characters that would break the message, or end it early,
// are shown by name.

#include "Rutiner.h"

namespace lumo {

std::string Sitat(std::string_view verdi) {
    std::string ut;
    ut.reserve(verdi.size());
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
    return ut;
}

} // namespace lumo
