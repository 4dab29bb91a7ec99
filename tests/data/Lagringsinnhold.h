#pragma once

#include "Rutiner.h"

#include <string>

namespace lumo::test {

// One of two large contents of a data file (`hvilken` 0 or 1), of different lengths and
// different bytes all through, so that any mix of the two, or any cut of one, is seen.
inline Linjer Lagringsinnhold(int hvilken) {
    Linjer linjer;
    const int antall = hvilken == 0 ? 20000 : 22000;
    linjer.reserve(static_cast<size_t>(antall));
    for (int i = 0; i < antall; ++i)
        linjer.push_back(std::to_string(i) + (hvilken == 0 ? ";gammel;" : ";ny;ny;") +
                         std::string(140, static_cast<char>('a' + (i + hvilken) % 26)));
    return linjer;
}

} // namespace lumo::test
