#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// How the grade sheet names a grade kind's field and column: "F" followed by the grade kind's
// id. The field name is the only link between a column and its grade kind.
namespace lumo {

class BandKolonne;

// The columns of the student band come first in the grade sheet's column list; every later
// one with a field is a grade column. (A subject without grade kinds holds a column without a
// field, which only keeps its band on screen.)
inline constexpr int ForsteKarakterKolonne = 4;
bool ErKarakterKolonne(const BandKolonne* kolonne);

inline std::string KarakterFelt(int32_t karakterId) {
    return "F" + std::to_string(karakterId);
}

inline std::string KarakterFelt(std::string_view karakterId) {
    return "F" + std::string(karakterId);
}

// The grade kind's id as the field name writes it, after the "F".
inline std::string_view KarakterIdTekst(std::string_view felt) {
    return felt.empty() ? felt : felt.substr(1);
}

// The grade kind's id of a field name; 0 when the rest is not a number.
int32_t KarakterIdFraFelt(std::string_view felt);

// The grade kinds that take any text, with no pick list to check against: the language's
// name and the written assessments.
bool ErFritekstFelt(std::string_view felt);

// A pick-list text up to its first colon ("4: god" gives "4"); the whole text without one.
std::string TekstForKolon(std::string_view tekst);

} // namespace lumo
