#pragma once

// The three sections that a save writes back: their tables and the fixed columns of their rows.
// Loading holds their field-name lines to the same columns, so that what a save writes is read
// back into the fields it came from.

#include "Tabeller.h"

#include <array>
#include <span>
#include <string_view>

namespace lumo {

struct Radfelt {
    const char* felt;
    bool merket; // CR LF is carried as "|"
};

struct OmskrevetSeksjon {
    const char* seksjonslinje;
    MemTable Tabeller::*tabell;
    std::span<const Radfelt> kolonner; // in the order of the row
    const char* elevFelt;              // the field holding the student-year id
};

extern const std::array<OmskrevetSeksjon, 3> OmskrevneSeksjoner;

// The entry of the section line (letter case ignored); null for the other sections.
const OmskrevetSeksjon* FinnOmskrevet(std::string_view seksjonslinje);

} // namespace lumo
