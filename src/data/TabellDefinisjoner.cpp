// The fields of the ten data tables, in the order the tables hold them.

#include "Rutiner.h"

namespace lumo {

// Only text fields carry a length; any other type gets 0, whatever size is given. So "KlasseNavn"
// gets 20, while "Merknad" (Memo) gets 0.
void LeggTilFelt(MemTable& tabell, std::string navn, FeltType type, int storrelse) {
    tabell.AddField(std::move(navn), type, type == FeltType::Tekst ? storrelse : 0);
}

void OpprettTabeller(Tabeller& t) {
    constexpr auto T = FeltType::Tekst;
    constexpr auto I = FeltType::Heltall;
    constexpr auto B = FeltType::Boolsk;
    constexpr auto M = FeltType::Memo;

    // Pairs a table, by reference, with its field list, so a single loop can fill all ten tables.
    struct Def {
        MemTable& tabell;
        std::initializer_list<FeltDef> felter;
    };
    // Each table receives its fields in the order listed, which is the column order the tables
    // hold. There is one entry for each of the ten members of Tabeller.
    const Def defs[] = {
        {t.memKlasse,
         {{"Id", I}, {"KlasseTrinn", I}, {"KlasseNavn", T, 20}, {"L\xE6replan", T, 10}}},
        {t.memElev,
         {{"Id", I},
          {"Nr", I},
          {"Navn", T, 40},
          {"KlasseId", I},
          {"Merknad", M},
          {"TermMerknad", M},
          {"TermFravTimer", I},
          {"TermFravDager", I},
          {"Permisjon", I}}},
        {t.memElevAr,
         {{"Id", I},
          {"KlasseId", I},
          {"Merknad", M},
          {"TermMerknad", M},
          {"TermFravTimer", I},
          {"TermFravDager", I},
          {"Permisjon", I},
          {"ProsjektOverordnet", T, 100},
          {"ProsjektDeltema", T, 200}}},
        {t.memFag, {{"Id", I}, {"Navn", T, 40}, {"Sortering", I}, {"L\xE6replan", T, 10}}},
        {t.memFagKarakter,
         {{"Id", I},
          {"FagId", I},
          {"Sortering", I},
          {"BareAvgang", B},
          {"TillatMerknad", B},
          {"FeltType", T, 15},
          {"FeltStorrelse", I},
          {"BreddeSkjerm", I},
          {"TekstJustering", T, 1},
          {"EditType", T, 10},
          {"ValgListeId", I},
          {"Navn", T, 40}}},
        {t.memValgListe, {{"ListeId", I}, {"Verdi", T, 40}, {"Tekst", T, 50}, {"Sortering", I}}},
        {t.memElevKarakter,
         {{"KarakterId", I},
          {"ElevArId", I},
          {"Karakter", T, 40},
          {"Merknad", T, 30},
          {"MerknadKode", T, 30},
          {"LererMerknad", M}}},
        {t.memKlasseFag, {{"KlasseId", I}, {"FagIdListe", M}}},
        {t.memElevVitnemalMerknad, {{"Id", I}, {"ElevArId", I}, {"Kode", T, 30}, {"Merknad", M}}},
        {t.memVitnemalmerknad, {{"Id", I}, {"Kode", T, 30}, {"MerknadBM", M}, {"MerknadNN", M}}},
    };
    for (const auto& d : defs) {
        // The table is closed before its fields are added, so the fields go into a table that is
        // not open.
        d.tabell.Close();
        for (const auto& f : d.felter)
            LeggTilFelt(d.tabell, f.navn, f.type, f.storrelse);
    }
}

} // namespace lumo
