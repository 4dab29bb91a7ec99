#pragma once

#include "Rutiner.h"

#include <QColor>

#include <initializer_list>

namespace lumo {

class BandGrid;

QColor TilFarge(const Farge& farge);

// The student band that every sheet begins with: band 0, captioned "Elev" and fixed at the
// left, holding the sheet's hidden fields (the student-year's Id first) and the student's
// number and name, read-only in the student colour and passed over by Tab. Removes the grid's
// columns first.
struct Elevbredder {
    int nr, nrMin, navn, navnMin;
};
void ByggElevband(BandGrid& grid, const Elevbredder& bredder,
                  std::initializer_list<const char*> skjulteFelt);

} // namespace lumo
