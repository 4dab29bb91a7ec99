/*
 * Holds the three sections a save writes back, each with its section line, a member pointer to its
 * table, its fixed columns in row order with the CR LF marking of each, and the field that gives
 * the record's student-year id; FinnOmskrevet finds an entry by its section line, ignoring letter
 * case.
 */
#include "Omskrevne.h"

#include "Tegnsett.h"

namespace lumo {

namespace {

constexpr Radfelt kElevKarakter[] = {
    {"KarakterId", false}, {"ElevArId", false},   {"Karakter", false},
    {"Merknad", true},     {"MerknadKode", true}, {"LererMerknad", true},
};

constexpr Radfelt kElevAr[] = {
    {"Id", false},         {"KlasseId", false},           {"Merknad", true},
    {"TermMerknad", true}, {"TermFravTimer", false},      {"TermFravDager", false},
    {"Permisjon", false},  {"ProsjektOverordnet", false}, {"ProsjektDeltema", false},
};

constexpr Radfelt kElevVitnemalMerknad[] = {
    {"Id", false},
    {"ElevArId", false},
    {"Kode", false},
    {"Merknad", true},
};

} // namespace

// For [ElevAr] the student-year id is the row's own Id; the other two sections point to it through
// ElevArId.
const std::array<OmskrevetSeksjon, 3> OmskrevneSeksjoner = {{
    {"[ElevKarakter]", &Tabeller::memElevKarakter, kElevKarakter, "ElevArId"},
    {"[ElevAr]", &Tabeller::memElevAr, kElevAr, "Id"},
    {"[ElevVitnemalMerknad]", &Tabeller::memElevVitnemalMerknad, kElevVitnemalMerknad, "ElevArId"},
}};

const OmskrevetSeksjon* FinnOmskrevet(std::string_view seksjonslinje) {
    for (const auto& s : OmskrevneSeksjoner)
        if (platform::LikUtenomStorSma(seksjonslinje, s.seksjonslinje))
            return &s;
    return nullptr;
}

} // namespace lumo
