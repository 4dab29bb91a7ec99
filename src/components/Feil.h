#pragma once

#include <stdexcept>
#include <string>

namespace lumo {

// The one error type of the program. what() is the text the user sees, exactly as worded for
// the case. Where the error comes from a line of the data file, the loader adds the section
// and the 1-based line number so that tools and the start-up can point at the culprit; the
// text itself stays unchanged.
class LumoFeil : public std::runtime_error {
public:
    explicit LumoFeil(const std::string& tekst) : std::runtime_error(tekst) {}

    std::string seksjon; // e.g. "[Klasse]"; empty when unknown
    int linje = 0;       // 1-based line in the decoded data file; 0 when unknown

    // The text with the section and line appended where known, for places that can afford
    // the extra detail (lumo-dat check, the start-up's message on a bad file).
    std::string MedSted() const;
};

// A file could not be read or written. Kept apart from LumoFeil so that callers can tell a
// failed disk operation from bad data.
class IOFeil : public LumoFeil {
public:
    using LumoFeil::LumoFeil;
};

} // namespace lumo
