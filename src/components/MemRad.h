#pragma once

// One record of a MemTable. Internal to the table and its index.

#include "MemTable.h"

#include <cstdint>
#include <vector>

namespace lumo {

struct MemRad {
    std::vector<Verdi> verdier;
    uint64_t orden = 0;   // grows along the table order
    uint64_t innsatt = 0; // when the record was first posted; breaks ties when sorting
    int plass = -1;       // last known position among the visible records (see MemTable)
    bool synlig = false;  // a member of the visible set
};

} // namespace lumo
