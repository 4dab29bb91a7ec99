// The record filters of the data tables and the values that steer them.
//
// Three filters compare one integer field with a filter value: the students of a class, the
// grades of a student-year and the values of a pick list. They are answered from the table's
// index, so that re-applying one costs the records it lets through, not the whole table. Such a
// filter can only be bound once the table has its fields, which happens after the window is
// created; binding it applies it when filtering is on, so binding is also how it is re-applied.

#include "Filterverdier.h"
#include "Hoved.h"
#include "Rutiner.h"

namespace lumo {

int32_t FilterKlasseId = 0;
int32_t FilterFagId = 0;
int32_t FilterKarakterId = 0;
int32_t FilterElevArId = 0;
int32_t FilterListeId = 0;

void TskjHoved::KoblFiltre() {
    tabeller.memFagKarakter.SetFilterHandler(
        [this](const RadVisning& post) { return memFagKarakterFilterRecord(post); });
    for (MemTable* tabell : {&tabeller.memElev, &tabeller.memFagKarakter, &tabeller.memValgListe})
        tabell->SetFiltered(true);
}

// The grade kinds of one subject, or one grade kind when no subject is chosen.
bool TskjHoved::memFagKarakterFilterRecord(const RadVisning& post) const {
    if (FilterFagId > 0)
        return post.AsInteger("FagId") == FilterFagId;
    return post.AsInteger("Id") == FilterKarakterId;
}

void TskjHoved::FiltrerElev() {
    tabeller.memElev.SetFilterKey("KlasseId", [] { return FilterKlasseId; });
}

void TskjHoved::FiltrerFagKarakter() {
    tabeller.memFagKarakter.Refilter();
}

void TskjHoved::FiltrerElevKarakter() {
    tabeller.memElevKarakter.SetFilterKey("ElevArId", [] { return FilterElevArId; });
}

void TskjHoved::FiltrerElevAr() {
    tabeller.memElevAr.SetFilterKey("KlasseId", [] { return FilterKlasseId; });
}

void TskjHoved::FiltrerVitnemalMerknad() {
    MemTable& merknader = tabeller.memElevVitnemalMerknad;
    if (ValgtElevArId > 0)
        merknader.SetFilterKey("ElevArId", [] { return ValgtElevArId; });
    else
        merknader.SetFilterHandler([](const RadVisning&) { return true; });
}

void TskjHoved::FiltrerValgListe() {
    tabeller.memValgListe.SetFilterKey("ListeId", [] { return FilterListeId; });
}

void TskjHoved::VelgValgliste(int32_t karakterId) {
    MemTable& art = tabeller.memFagKarakter;
    FilterFagId = 0;
    FilterKarakterId = karakterId;
    FiltrerFagKarakter();
    art.First();
    FilterListeId = art.Eof() ? 0 : art.AsInteger("ValglisteID");
    FiltrerValgListe();
}

} // namespace lumo
