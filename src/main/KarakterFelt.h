#pragma once

#include "Karaktertabell.h"

#include <cstdint>
#include <string>
#include <string_view>

// The grade sheet's columns and their fields (named as Karaktertabell.h says).
namespace lumo {

class BandKolonne;

// The columns of the student band come first in the grade sheet's column list; every later
// one with a field is a grade column. (A subject without grade kinds holds a column without a
// field, which only keeps its band on screen.)
inline constexpr int ForsteKarakterKolonne = 4;
bool ErKarakterKolonne(const BandKolonne* kolonne);

// The grade kind's id of a field name; 0 when the rest is not a number.
int32_t KarakterIdFraFelt(std::string_view felt);

// The grade kinds that take any text, with no pick list to check against: the language's
// name and the written assessments.
bool ErFritekstFelt(std::string_view felt);

// A pick-list text up to its first colon ("4: god" gives "4"); the whole text without one.
std::string TekstForKolon(std::string_view tekst);

} // namespace lumo
