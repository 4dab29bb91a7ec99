/*
 * Appends the section and line of a LumoFeil to its text, in parentheses, for callers that show
 * where the error arose.
 */
#include "Feil.h"

namespace lumo {

std::string LumoFeil::MedSted() const {
    std::string t = what();
    if (!seksjon.empty() || linje > 0) {
        t += " (";
        if (!seksjon.empty())
            t += "section " + seksjon;
        if (!seksjon.empty() && linje > 0)
            t += ", ";
        if (linje > 0)
            t += "line " + std::to_string(linje);
        t += ")";
    }
    return t;
}

} // namespace lumo
